// The tiles of the picture sheet: an ivory face with a light bevel over a jade back, the symbol
// of the face, and the family sign that tells apart faces sharing a symbol.
#include "tools/pictures/TileFaces.h"

#include <cmath>

#include "tools/pictures/Motifs.h"

namespace kestrano::pictures {

namespace {

constexpr Rgb kIvory = rgb(250, 244, 226);
constexpr Rgb kIvoryShade = rgb(226, 214, 184);
constexpr Rgb kJade = rgb(46, 128, 100);
constexpr Rgb kJadeDark = rgb(22, 70, 54);
constexpr Rgb kGap = rgb(24, 38, 32);
constexpr Rgb kSlate = rgb(112, 116, 124);
constexpr Rgb kSlateLight = rgb(150, 154, 162);
constexpr Rgb kSlateDark = rgb(58, 60, 68);
constexpr Rgb kLetterRed = rgb(178, 28, 30);
constexpr Rgb kLetterInk = rgb(70, 8, 8);
constexpr Rgb kDigitPanel = rgb(34, 26, 18);
constexpr Rgb kDigitGold = rgb(250, 214, 110);

constexpr double kFaceWidth = 36;  // the ivory face; the rest of the cell is the tile's side
constexpr double kFaceHeight = 55;
constexpr double kSignY = 50;  // centre of the family sign

// The tile's body in a 40 by 60 cell: a dark gap on the right and bottom edges that keeps
// neighbouring tiles apart, the back showing as the tile's thickness, and the face with a bevel.
void drawTileBody(cairo_t* cr, Rgb face, Rgb faceShade) {
  fillRect(cr, 0, 0, 40, 60, kGap);
  setColour(cr, kJade);
  roundedRect(cr, 1, 1, 38, 58, 4);
  cairo_fill(cr);
  setColour(cr, kJadeDark);
  roundedRect(cr, 3, 4, 36, 55, 4);
  cairo_fill(cr);
  cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, kFaceWidth, kFaceHeight);
  cairo_pattern_add_color_stop_rgb(bevel, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(bevel, 0.25, face.r, face.g, face.b);
  cairo_pattern_add_color_stop_rgb(bevel, 1, faceShade.r, faceShade.g, faceShade.b);
  cairo_set_source(cr, bevel);
  roundedRect(cr, 0.5, 0.5, kFaceWidth, kFaceHeight, 4);
  cairo_fill(cr);
  cairo_pattern_destroy(bevel);
  setColour(cr, face);
  roundedRect(cr, 2.5, 2.5, kFaceWidth - 4, kFaceHeight - 4, 3);
  cairo_fill(cr);
}

}  // namespace

FaceKind faceKind(int code) {
  // Codes 1..108: the three suits, nine ranks, four colour families.
  if (code >= 1 && code <= 108) {
    int i = code - 1;
    Motif suit = i < 36 ? Motif::Circles : i < 72 ? Motif::Bamboo : Motif::Characters;
    i %= 36;
    return {suit, i % 9 + 1, i / 9};
  }
  int i = code - 109;
  if (i < 12) return {Motif::Wind, i % 4, i / 4};  // 109..120
  i -= 12;
  if (i < 9) return {Motif::Dragon, i % 3, i / 3 + 1};  // 121..129
  i -= 9;
  if (i < 16) return {Motif::Flower, i % 8, i < 8 ? 1 : 3};  // 130..145
  i -= 16;
  if (i < 12) return {Motif::YinYang, i % 3 + 1, i / 3};  // 146..157
  if (code == 158) return {Motif::Coin, 0, 3};
  return {Motif::Knot, 0, 0};
}

void drawFace(cairo_t* cr, const Fonts& fonts, int code, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  drawTileBody(cr, kIvory, kIvoryShade);
  FaceKind k = faceKind(code);
  Family f = family(k.family);
  switch (k.motif) {
    case Motif::Circles: drawCircles(cr, k.rank, f); break;
    case Motif::Bamboo: drawBamboo(cr, k.rank, f); break;
    case Motif::Characters: drawCharacters(cr, k.rank, f); break;
    case Motif::Wind: drawWind(cr, fonts, k.rank, f); break;
    case Motif::Dragon: drawDragon(cr, k.rank, f); break;
    case Motif::Flower: drawFlower(cr, k.rank, f); break;
    case Motif::YinYang: drawYinYangs(cr, k.rank, f); break;
    case Motif::Coin: drawCoin(cr, f); break;
    case Motif::Knot: drawKnot(cr, f); break;
  }
  drawFamilySign(cr, k.family, kFaceWidth / 2 + 0.5, kSignY);
  cairo_restore(cr);
}

void drawBlankTile(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  drawTileBody(cr, rgb(70, 160, 128), rgb(40, 110, 86));
  // A faint lattice on the back, so a face-down tile reads as a tile and not as a hole.
  setColour(cr, rgb(255, 255, 255), 0.18);
  cairo_set_line_width(cr, 1);
  for (int i = -60; i < 60; i += 8) {
    cairo_move_to(cr, 4 + i, 4);
    cairo_line_to(cr, 4 + i + 48, 52);
    cairo_move_to(cr, 33 - i, 4);
    cairo_line_to(cr, 33 - i - 48, 52);
  }
  cairo_rectangle(cr, 3, 3, kFaceWidth - 5, kFaceHeight - 5);
  cairo_clip(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawOutlineTile(cairo_t* cr, int design, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  drawTileBody(cr, kSlate, kSlateDark);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double cx = kFaceWidth / 2 + 0.5, cy = 28;
  auto star = [&](double r) {
    for (int i = 0; i < 10; ++i) {
      double a = -kPi / 2 + i * kPi / 5;
      double rr = i % 2 == 0 ? r : r * 0.42;
      if (i == 0)
        cairo_move_to(cr, cx + rr * cos(a), cy + rr * sin(a));
      else
        cairo_line_to(cr, cx + rr * cos(a), cy + rr * sin(a));
    }
    cairo_close_path(cr);
  };
  for (int pass = 0; pass < 2; ++pass) {
    // An engraved line: a light line offset below a dark one.
    cairo_save(cr);
    if (pass == 0) {
      cairo_translate(cr, 0.8, 0.8);
      setColour(cr, kSlateLight);
    } else {
      setColour(cr, kSlateDark);
    }
    cairo_new_path(cr);
    switch (design) {
      case 0: star(14); break;
      case 1: cairo_arc(cr, cx, cy, 13, 0, 2 * kPi); break;
      case 2:
        cairo_arc(cr, cx, cy, 13, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 7, 0, 2 * kPi);
        break;
      default:
        star(10);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 14, 0, 2 * kPi);
        break;
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void drawLetterTileBody(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  drawTileBody(cr, kIvory, kIvoryShade);
  cairo_restore(cr);
}

void drawTileLetter(cairo_t* cr, const Fonts& fonts, std::string_view letter, bool upsideDown,
                    double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (upsideDown) {
    cairo_translate(cr, kFaceWidth + 1, kFaceHeight);
    cairo_rotate(cr, kPi);
  }
  Lettering style{fonts.serifBold(), 30, kLetterRed, 2.0, kLetterInk};
  drawTextCentred(cr, style, letter, kFaceWidth / 2 + 0.5, kFaceHeight / 2);
  cairo_restore(cr);
}

geometry::Box letterArea(int x, int y) {
  return {x, y, static_cast<int>(kFaceWidth) + 1, static_cast<int>(kFaceHeight) + 1};
}

void drawDigit(cairo_t* cr, const Fonts& fonts, int digit, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  fillRect(cr, 0, 0, 16, 20, kDigitPanel);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, 0, 0, 20);
  cairo_pattern_add_color_stop_rgba(glass, 0, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(glass, 0.5, 1, 1, 1, 0.0);
  cairo_set_source(cr, glass);
  cairo_rectangle(cr, 1, 1, 14, 18);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  Lettering style{fonts.sansBold(), 17, kDigitGold};
  char text[2] = {static_cast<char>('0' + digit), 0};
  drawTextCentred(cr, style, text, 8, 10);
  cairo_restore(cr);
}

}  // namespace kestrano::pictures
