// The menu state pictures: columns of whole menu images, one per state, from which the game
// copies the state it needs. Greyed items are set in a faded ink with a light emboss; the
// highlighted item sits on a gold bar.
#include <cmath>
#include <string>

#include "game/MenuLayout.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"

namespace kestrano::pictures {

namespace {

using namespace geometry;
using namespace style;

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

// An item's words stay inside its row, within the menu's frame and the highlight's rim.
constexpr int kItemInset = 3;

// A line of lettering set glyph by glyph, each glyph's origin on a whole game pixel: where cairo
// puts it at 1x, which rounds each origin to the nearest pixel, so that at 2x and 3x every letter
// stands where it stands at 1x rather than up to half a game pixel aside.
void showTextOnGamePixels(cairo_t* cr, double x, double y, const std::string& text) {
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), x, y, text.data(),
                                       static_cast<int>(text.size()), &glyphs, &count, nullptr,
                                       nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  for (int i = 0; i < count; ++i) {
    glyphs[i].x = std::floor(glyphs[i].x + 0.5);
    glyphs[i].y = std::floor(glyphs[i].y + 0.5);
  }
  cairo_show_glyphs(cr, glyphs, count);
  cairo_glyph_free(glyphs);
}

void drawItem(cairo_t* cr, const Fonts& fonts, Words& words, const std::string& place,
              const menus::MenuRow& row, double y0, bool greyed) {
  const double left = 14;
  const std::string text = words(row.text);
  const double y = y0 + row.place.y, h = row.place.h;
  const Box area{row.place.x + kItemInset, static_cast<int>(y), row.place.w - 2 * kItemInset,
                 row.place.h};
  words.place(cr, place, text, area, [&](cairo_t* c) {
    cairo_set_font_face(c, fonts.sansBold());
    cairo_set_font_size(c, 14);
    double baseline = y + h / 2 + 5;
    if (greyed) {
      // Embossed and faded: plainly there, plainly not available.
      setColour(c, kBeigeLight);
      showTextOnGamePixels(c, left + 1, baseline + 1, text);
      setColour(c, kGreyedInk);
    } else {
      setColour(c, kInk);
    }
    showTextOnGamePixels(c, left, baseline, text);
  });
}

void drawSeparator(cairo_t* cr, double y, double w) {
  fillRect(cr, 6, y, w - 12, 1, kBeigeDark);
  fillRect(cr, 6, y + 1, w - 12, 1, kBeigeLight);
}

// The catalogue panel: an open book and the invitation to see the other games. Its two lines
// stay between the book and the panel's gold line, the title in the upper half, the invitation
// in the lower.
constexpr int kPanelTextLeft = 52;
constexpr int kPanelTextRightMargin = 7;
constexpr int kPanelTitleTop = 4, kPanelTitleHeight = 34;
constexpr int kPanelLineTop = 38, kPanelLineHeight = 20;

void drawCataloguePanel(cairo_t* cr, const Fonts& fonts, Words& words, const std::string& place,
                        const menus::MenuRow& row, double y0) {
  Box p = row.place;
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
  const int left = p.x + kPanelTextLeft, width = p.w - kPanelTextLeft - kPanelTextRightMargin;
  const int top = static_cast<int>(py);
  const std::string titleText = words(row.text), lineText = words(row.subText);
  Lettering title{fonts.serifBold(), 20, kGold, 2.2, kWoodDark};
  words.place(cr, place + " title", titleText,
              {left, top + kPanelTitleTop, width, kPanelTitleHeight},
              [&](cairo_t* c) { drawTextCentred(c, title, titleText, 136, py + 24); });
  Lettering line{fonts.sansBold(), 11, kBeigeLight};
  words.place(cr, place + " line", lineText, {left, top + kPanelLineTop, width, kPanelLineHeight},
              [&](cairo_t* c) { drawTextCentred(c, line, lineText, 136, py + 47); });
}

// One state of a menu at y0: its rows, greyed where the column does not offer them, and the
// state's highlighted row.
void drawState(cairo_t* cr, const Fonts& fonts, Words& words, menus::Column column, int state) {
  const menus::Menu menu = menus::columnLayout(column).menu;
  const double w = menus::dropDown(menu).w;
  const double y0 = state * menus::stateHeight(column);
  const int highlighted = menus::highlightedRow(column, state);
  drawMenuPanel(cr, y0, w, menus::stateHeight(column));
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    const menus::MenuRow& row = menus::kMenuRows[i];
    if (row.menu != menu) continue;
    if (row.lineAbove != menus::kNoLine) drawSeparator(cr, y0 + row.lineAbove, w);
    const double y = y0 + row.place.y;
    // A row is named by its French words, as the menu table writes them.
    const std::string place =
        "state " + std::to_string(state) + ", row \"" + std::string(row.text) + "\"";
    if (i == highlighted) drawHighlight(cr, y, w, row.place.h);
    switch (row.face) {
      case menus::Face::Item:
        drawItem(cr, fonts, words, place, row, y0, !menus::offeredIn(row, column));
        break;
      case menus::Face::CataloguePanel: drawCataloguePanel(cr, fonts, words, place, row, y0); break;
    }
  }
}

}  // namespace

std::unique_ptr<Picture> drawMenu(const Fonts& fonts, Words& words, menus::Column column,
                                  int scale) {
  const menus::Menu menu = menus::columnLayout(column).menu;
  auto picture =
      std::make_unique<Picture>(menus::dropDown(menu).w, menus::columnHeight(column), scale);
  for (int s = 0; s < menus::stateCount(column); ++s) {
    drawState(picture->cr(), fonts, words, column, s);
  }
  return picture;
}

}  // namespace kestrano::pictures
