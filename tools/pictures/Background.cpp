// The window's background: the wooden title strip with the faces of the menu, minimise and
// close buttons, a calm felt middle on which the ivory tiles stand out, and the bottom strip
// with the tableau number's panel, the engraved groove of the clock bar and the hints' recess.
#include <cmath>
#include <string>

#include "game/Geometry.h"
#include "tools/pictures/MenuTexts.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"
#include "tools/pictures/TileFaces.h"

namespace kestrano::pictures {

namespace {

using namespace geometry;
using namespace style;

constexpr int kBottomStripTop = 575;

void drawWoodStrip(cairo_t* cr, double top, double height) {
  cairo_pattern_t* wood = cairo_pattern_create_linear(0, top, 0, top + height);
  cairo_pattern_add_color_stop_rgb(wood, 0, kWoodLight.r, kWoodLight.g, kWoodLight.b);
  cairo_pattern_add_color_stop_rgb(wood, 0.45, kWood.r, kWood.g, kWood.b);
  cairo_pattern_add_color_stop_rgb(wood, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b);
  cairo_set_source(cr, wood);
  cairo_rectangle(cr, 0, top, kWindowWidth, height);
  cairo_fill(cr);
  cairo_pattern_destroy(wood);
  // Fine grain lines, fixed, so the strip reads as wood without any randomness.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 5; ++i) {
    double y = top + 3.5 + i * (height - 6) / 4;
    setColour(cr, kWoodDark, 0.18);
    cairo_move_to(cr, 0, y);
    for (int x = 0; x <= kWindowWidth; x += 20) {
      cairo_line_to(cr, x, y + 0.8 * sin(x * 0.013 + i * 1.7));
    }
    cairo_stroke(cr);
  }
}

// A raised button face of the title strip.
void drawChromeButton(cairo_t* cr, Box b, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  frameRect(cr, b.x, b.y, b.w, b.h, kWoodDark);
  setColour(cr, kBeigeLight, 0.35);
  cairo_rectangle(cr, b.x + 1, b.y + 1, b.w - 2, 1);
  cairo_fill(cr);
}

// A menu button's word stays on the button's face, inside its frame.
void drawMenuButtonWord(cairo_t* cr, Words& words, const Lettering& style, const char* french,
                        Box b) {
  const std::string text = words(french);
  words.place(cr, std::string("menu button \"") + french + "\"", text,
              {b.x + 2, b.y + 2, b.w - 4, b.h - 4},
              [&](cairo_t* c) { drawTextCentred(c, style, text, b.x + b.w / 2.0, b.h / 2.0); });
}

void drawTitleStrip(cairo_t* cr, const Fonts& fonts, Words& words) {
  drawWoodStrip(cr, 0, kTitleStripHeight);
  Lettering menu{fonts.sansBold(), 14, kGold, 1.6, kWoodDark};
  for (Box b : {kMnuJeu, kMnuPropos}) {
    drawChromeButton(cr, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}, kWoodLight, kWoodDark);
  }
  drawMenuButtonWord(cr, words, menu, kJeuButton, kMnuJeu);
  drawMenuButtonWord(cr, words, menu, kProposButton, kMnuPropos);

  Lettering title{fonts.serifBold(), 17, kGold, 2.2, kWoodDark};
  double cx = kImgMove.x + kImgMove.w / 2.0;
  drawTextCentred(cr, title, kGameName, cx, kTitleStripHeight / 2.0);
  double half = textWidth(cr, title, kGameName) / 2;
  drawYinYang(cr, cx - half - 14, 12, 7, kWoodDark, kGold, kWoodDark);
  drawYinYang(cr, cx + half + 14, 12, 7, kWoodDark, kGold, kWoodDark);

  for (Box b : {kMnuResize, kMnuFermer}) drawChromeButton(cr, b, kGold, kGoldDeep);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kMnuResize.x + 4.5, kMnuResize.y + 12.5);
  cairo_line_to(cr, kMnuResize.x + 12.5, kMnuResize.y + 12.5);
  cairo_move_to(cr, kMnuFermer.x + 4.5, kMnuFermer.y + 4.5);
  cairo_line_to(cr, kMnuFermer.x + 12.5, kMnuFermer.y + 12.5);
  cairo_move_to(cr, kMnuFermer.x + 12.5, kMnuFermer.y + 4.5);
  cairo_line_to(cr, kMnuFermer.x + 4.5, kMnuFermer.y + 12.5);
  cairo_stroke(cr);
}

void drawMiddle(cairo_t* cr) {
  double top = kTitleStripHeight, bottom = kBottomStripTop;
  cairo_pattern_t* felt =
      cairo_pattern_create_radial(kWindowWidth / 2.0, 300, 60, kWindowWidth / 2.0, 300, 520);
  cairo_pattern_add_color_stop_rgb(felt, 0, kFelt.r, kFelt.g, kFelt.b);
  cairo_pattern_add_color_stop_rgb(felt, 1, kFeltDark.r, kFeltDark.g, kFeltDark.b);
  cairo_set_source(cr, felt);
  cairo_rectangle(cr, 0, top, kWindowWidth, bottom - top);
  cairo_fill(cr);
  cairo_pattern_destroy(felt);
  // A faint great yin-yang in the middle: decoration that stays behind the tiles.
  cairo_push_group(cr);
  drawYinYang(cr, kWindowWidth / 2.0, 300, 190, kFeltDark, mix(kFelt, kBeige, 0.25), kFeltDark);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.22);
  // A thin gold line where the felt meets the wood.
  setColour(cr, kGoldDeep, 0.8);
  cairo_rectangle(cr, 0, top, kWindowWidth, 1);
  cairo_rectangle(cr, 0, bottom - 1, kWindowWidth, 1);
  cairo_fill(cr);
}

void drawBottomStrip(cairo_t* cr, const Fonts& fonts) {
  drawWoodStrip(cr, kBottomStripTop, kWindowHeight - kBottomStripTop);
  // The tableau number's panel, showing 000 until the game draws over it.
  frameRect(cr, kTableauDigitLefts[0] - 2, kTableauDigitTop - 2, 3 * kDigitWidth + 4,
            kDigitHeight + 4, kGoldDeep);
  for (int x : kTableauDigitLefts) drawDigit(cr, fonts, 0, x, kTableauDigitTop);
  // The engraved groove that holds the clock bar: dark inside, lit on its lower edge.
  int grooveTop = kClockBarTop - 1, grooveHeight = kClockBarHeight + 2;
  fillRect(cr, kGrooveLeft - 1, grooveTop - 1, kGrooveRight - kGrooveLeft + 2, 1, kWoodDark);
  fillRect(cr, kGrooveLeft - 1, grooveTop, 1, grooveHeight, kWoodDark);
  fillRect(cr, kGrooveLeft, grooveTop + grooveHeight, kGrooveRight - kGrooveLeft + 1, 1,
           kWoodLight);
  fillRect(cr, kGrooveRight, grooveTop, 1, grooveHeight, kWoodLight);
  fillRect(cr, kGrooveLeft, grooveTop, kGrooveRight - kGrooveLeft, grooveHeight, rgb(30, 20, 12));
  // The recess of the hint symbols.
  fillRect(cr, kImgAide.x - 1, kImgAide.y - 1, kImgAide.w + 2, kImgAide.h + 2, kWoodDark);
}

}  // namespace

std::unique_ptr<Picture> drawBackground(const Fonts& fonts, Words& words, int scale) {
  auto picture = std::make_unique<Picture>(kWindowWidth, kWindowHeight, scale);
  cairo_t* cr = picture->cr();
  drawMiddle(cr);
  drawTitleStrip(cr, fonts, words);
  drawBottomStrip(cr, fonts);
  return picture;
}

}  // namespace kestrano::pictures
