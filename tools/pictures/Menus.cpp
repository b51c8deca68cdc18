// The menu state pictures: columns of whole menu images, one per state, from which the game
// copies the state it needs. Greyed items are set in a faded ink with a light emboss; the
// highlighted item sits on a gold bar.
#include <array>

#include "game/Geometry.h"
#include "tools/pictures/MenuTexts.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"

namespace kestrano::pictures {

namespace {

using namespace geometry;
using namespace style;

constexpr int kNone = -1;

void drawMenuPanel(cairo_t* cr, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kBeigeLight.r, kBeigeLight.g, kBeigeLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kBeige.r, kBeige.g, kBeige.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  frameRect(cr, 0, static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), kWoodDark);
}

void drawHighlight(cairo_t* cr, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, g);
  roundedRect(cr, 2, y + 1, w - 4, h - 2, 3);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 1);
  roundedRect(cr, 2.5, y + 1.5, w - 5, h - 3, 3);
  cairo_stroke(cr);
}

void drawItem(cairo_t* cr, const Fonts& fonts, const char* text, double y, double h, bool greyed) {
  const double left = 14;
  cairo_set_font_face(cr, fonts.sansBold());
  cairo_set_font_size(cr, 14);
  double baseline = y + h / 2 + 5;
  if (greyed) {
    // Embossed and faded: plainly there, plainly not available.
    setColour(cr, kBeigeLight);
    cairo_move_to(cr, left + 1, baseline + 1);
    cairo_show_text(cr, text);
    setColour(cr, kGreyedInk);
  } else {
    setColour(cr, kInk);
  }
  cairo_move_to(cr, left, baseline);
  cairo_show_text(cr, text);
}

void drawSeparator(cairo_t* cr, double y, double w) {
  fillRect(cr, 6, y, w - 12, 1, kBeigeDark);
  fillRect(cr, 6, y + 1, w - 12, 1, kBeigeLight);
}

// One state of the "Jeu" menu at y0: the five items, the greyed ones and the highlighted one.
void drawJeuState(cairo_t* cr, const Fonts& fonts, double y0, const std::array<bool, 5>& greyed,
                  int highlighted) {
  const double w = kPctMnuJeu.w;
  drawMenuPanel(cr, y0, w, kMnuJeuStateHeight);
  drawSeparator(cr, y0 + kMnuJeuRowTops[3] - 2, w);
  drawSeparator(cr, y0 + kMnuJeuRowTops[4] - 2, w);
  for (int i = 0; i < 5; ++i) {
    double y = y0 + kMnuJeuRowTops[i];
    if (i == highlighted) drawHighlight(cr, y, w, kMnuJeuRowHeight);
    drawItem(cr, fonts, kJeuItems[i], y, kMnuJeuRowHeight, greyed[i]);
  }
}

}  // namespace

std::unique_ptr<Picture> drawMenuJeu(const Fonts& fonts, bool tableauInPlay) {
  auto picture = std::make_unique<Picture>(kPctMnuJeu.w,
                                           tableauInPlay ? kMnuJeuBase2Height : kMnuJeuBase1Height);
  cairo_t* cr = picture->cr();
  if (tableauInPlay) {
    // No highlight, then "Pause", "Abandon", "Meilleurs temps", "Quitter"; "Jouer" greyed.
    const std::array<bool, 5> greyed = {true, false, false, false, false};
    const int highlights[] = {kNone, 1, 2, 3, 4};
    for (int s = 0; s < 5; ++s) {
      drawJeuState(cr, fonts, s * kMnuJeuStateHeight, greyed, highlights[s]);
    }
  } else {
    // No highlight, then "Jouer", "Meilleurs temps", "Quitter"; "Pause" and "Abandon" greyed.
    const std::array<bool, 5> greyed = {false, true, true, false, false};
    const int highlights[] = {kNone, 0, 3, 4};
    for (int s = 0; s < 4; ++s) {
      drawJeuState(cr, fonts, s * kMnuJeuStateHeight, greyed, highlights[s]);
    }
  }
  return picture;
}

std::unique_ptr<Picture> drawMenuPropos(const Fonts& fonts) {
  auto picture = std::make_unique<Picture>(kPctMnuProp.w, kMnuPropBaseHeight);
  cairo_t* cr = picture->cr();
  const double w = kPctMnuProp.w;
  for (int s = 0; s < 2; ++s) {
    double y0 = s * kMnuPropStateHeight;
    drawMenuPanel(cr, y0, w, kMnuPropStateHeight);
    if (s == 1) drawHighlight(cr, y0 + kMnuPropAideRow.y, w, kMnuPropAideRow.h);
    drawItem(cr, fonts, kAideItem, y0 + kMnuPropAideRow.y, kMnuPropAideRow.h, false);
    drawSeparator(cr, y0 + kMnuPropAideRow.h + 2, w);

    // The catalogue panel: an open book and the invitation to see the other games.
    Box p = kMnuPropCataloguePanel;
    double py = y0 + p.y;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + p.h);
    cairo_pattern_add_color_stop_rgb(g, 0, kWoodLight.r, kWoodLight.g, kWoodLight.b);
    cairo_pattern_add_color_stop_rgb(g, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b);
    cairo_set_source(cr, g);
    roundedRect(cr, p.x + 4, py + 1, p.w - 8, p.h - 3, 5);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColour(cr, kGoldDeep);
    cairo_set_line_width(cr, 1);
    roundedRect(cr, p.x + 5.5, py + 2.5, p.w - 11, p.h - 6, 4);
    cairo_stroke(cr);
    drawYinYang(cr, p.x + 32, py + p.h / 2.0, 18, kWoodDark, kGold, kWoodDark);
    Lettering title{fonts.serifBold(), 20, kGold, 2.2, kWoodDark};
    drawTextCentred(cr, title, kCatalogueTitle, 136, py + 24);
    Lettering line{fonts.sansBold(), 11, kBeigeLight};
    drawTextCentred(cr, line, kCatalogueLine, 136, py + 47);
  }
  return picture;
}

}  // namespace kestrano::pictures
