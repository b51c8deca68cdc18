// Loading the game's pictures and drawing from them, with plain stand-ins for missing ones.
#include "GameArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <string>

#include "game/AssetNames.h"
#include "tools/pictures/WebpFile.h"

namespace kestrano::help {

namespace {

// The sheet has 20 cells per row. Code n is at column n % 20 and row n / 20. For example, code 43
// is at column 3, row 2, which is source pixel (120, 120) with 40 by 60 cells.
constexpr int kSheetColumns = 20;
// The obstacle code is read from its own fixed cell on the sheet rather than through the column
// rule.
constexpr int kObstacleCode = 198;
constexpr int kObstacleSheetX = 720;  // the obstacle's cell on the sheet, column 18 of row 9
constexpr int kObstacleSheetY = 540;
// Digit d is at x = 16 * d on the row starting at y 490. For example, digit 7 is copied from (112,
// 490).
constexpr int kDigitStripY = 490;
constexpr int kDigitWidth = 16;
constexpr int kDigitHeight = 20;
constexpr int kBallSize = 20;
constexpr int kHintSize = 20;
// The strip is copied out of the background picture from this row down, across the full window
// width.
constexpr int kStripTop = 575;  // the window's bottom strip starts here
constexpr int kStripHeight = 25;
constexpr int kWindowWidth = 800;
// The single pixel read by drawFelt to get the felt colour.
constexpr int kFeltSourceX = 60;  // a pixel of plain felt, left of the window's central ornament
constexpr int kFeltSourceY = 300;

// Builds a closed path from four quarter arcs, going clockwise from the top-right corner.
// cairo_arc joins each arc to the previous one with a straight line, which forms the sides.
// new_sub_path keeps the first arc from being joined to an earlier current point. The caller fills
// or strokes the path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
}

// A plain tile: ivory with a disc whose colour tells the codes apart.
void drawPlainTile(cairo_t* cr, int code, double x, double y) {
  // The tile is inset by one pixel so that borders of neighbouring tiles do not overlap.
  // fill_preserve keeps the path so the same outline can then be stroked.
  roundedRect(cr, x + 1, y + 1, kCellWidth - 2, kCellHeight - 2, 4);
  cairo_set_source_rgb(cr, 0.96, 0.93, 0.84);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.45, 0.40, 0.30);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Multiplying the code by 0.618034 and keeping the fraction spreads nearby codes around the
  // circle. For example, code 1 gives 0.618 and code 2 gives 0.236. The three channels are cosines
  // about 120 degrees apart, each within 0.1..0.9.
  const double hue = std::fmod(code * 0.618034, 1.0) * 2 * std::numbers::pi;
  cairo_set_source_rgb(cr, 0.5 + 0.4 * std::cos(hue), 0.5 + 0.4 * std::cos(hue + 2.1),
                       0.5 + 0.4 * std::cos(hue + 4.2));
  cairo_arc(cr, x + kCellWidth / 2.0, y + kCellHeight / 2.0, 11, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

// A panel with the items of a menu written on it, when the menu picture is missing.
void drawPlainMenu(cairo_t* cr, double width, std::initializer_list<const char*> items) {
  // Each item gets a 26-pixel band. The baseline starts at 18 and steps 26, so five items need 130
  // pixels.
  const double height = 26.0 * static_cast<double>(items.size());
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_set_source_rgb(cr, 0.30, 0.20, 0.12);
  cairo_fill(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 14);
  cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
  double y = 18;
  for (const char* item : items) {
    cairo_move_to(cr, 10, y);
    cairo_show_text(cr, item);
    y += 26;
  }
}

}  // namespace

// The source surface is placed so that its point (sx, sy) falls on (dx, dy). The rectangle then
// limits the fill to w by h. save and restore keep this source from staying set on the caller's
// context.
void copyRect(cairo_t* cr, cairo_surface_t* source, double sx, double sy, double w, double h,
              double dx, double dy) {
  cairo_save(cr);
  cairo_set_source_surface(cr, source, dx - sx, dy - sy);
  cairo_rectangle(cr, dx, dy, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

GameArt::GameArt(const std::string& pictureFolder) : GameArt(pictureFolder, pictureFolder) {}

GameArt::GameArt(const std::string& languageFolder, const std::string& pictureFolder) {
  // Tries the language folder first and falls back to the picture folder only when the first read
  // gives null. The name is joined to the folder by plain concatenation, with no separator added.
  auto load = [&](const char* name) {
    cairo_surface_t* s = pictures::readWebpSurface(languageFolder + name);
    return s != nullptr ? s : pictures::readWebpSurface(pictureFolder + name);
  };
  sheet_ = load(assets::kSheet);
  background_ = load(assets::kBackground);
  ball_ = load(assets::kBall);
  clockBar_ = load(assets::kClockBar);
  hints_ = load(assets::kHintSymbols);
  gameMenu_ = load(assets::kMnuJeuBase1);
  aboutMenu_ = load(assets::kMnuPropBase);
}

// Destroys each surface that was loaded. Copying is deleted, so no two objects hold and destroy
// the same surfaces.
GameArt::~GameArt() {
  for (cairo_surface_t* s :
       {sheet_, background_, ball_, clockBar_, hints_, gameMenu_, aboutMenu_}) {
    if (s != nullptr) cairo_surface_destroy(s);
  }
}

void GameArt::drawTile(cairo_t* cr, int code, double x, double y) const {
  // Without a sheet, every code, including the obstacle, becomes a plain ivory tile with a
  // coloured disc.
  if (sheet_ == nullptr) return drawPlainTile(cr, code, x, y);
  const bool obstacle = code == kObstacleCode;
  const double sx = obstacle ? kObstacleSheetX : kCellWidth * (code % kSheetColumns);
  const double sy = obstacle ? kObstacleSheetY : kCellHeight * (code / kSheetColumns);
  copyRect(cr, sheet_, sx, sy, kCellWidth, kCellHeight, x, y);
}

void GameArt::drawDigit(cairo_t* cr, int digit, double x, double y) const {
  if (sheet_ != nullptr) {
    // The digit is not range-checked. The source x is simply 16 times the digit.
    copyRect(cr, sheet_, kDigitWidth * digit, kDigitStripY, kDigitWidth, kDigitHeight, x, y);
    return;
  }
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 16);
  cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
  cairo_move_to(cr, x + 3, y + 16);
  const char text[2] = {static_cast<char>('0' + digit), '\0'};
  cairo_show_text(cr, text);
}

void GameArt::drawBall(cairo_t* cr, double cx, double cy) const {
  if (ball_ != nullptr) {
    // The copy's top-left corner is moved back by half the ball size so that the ball is centred
    // on (cx, cy). The fallback disc has radius 8.
    copyRect(cr, ball_, 0, 0, kBallSize, kBallSize, cx - kBallSize / 2.0, cy - kBallSize / 2.0);
    return;
  }
  cairo_arc(cr, cx, cy, kBallSize / 2.0 - 2, 0, 2 * std::numbers::pi);
  cairo_set_source_rgb(cr, 0.95, 0.75, 0.20);
  cairo_fill(cr);
}

void GameArt::drawFelt(cairo_t* cr, double width, double height) const {
  double red = 0.08, green = 0.30, blue = 0.26;
  // The default values give a dark green felt when the background is missing.
  if (background_ != nullptr) {
    // The colour of the window's felt, taken beside its central ornament so that the small
    // boards stay quiet.
    cairo_surface_flush(background_);
    const unsigned char* data = cairo_image_surface_get_data(background_);
    const int stride = cairo_image_surface_get_stride(background_);
    std::uint32_t word = 0;  // cairo keeps a pixel as one native-endian 32-bit word, 0xAARRGGBB
    // The byte offset is row 300 times the stride, plus 4 bytes per pixel times column 60. The
    // alpha byte is ignored.
    std::memcpy(&word, data + kFeltSourceY * stride + 4 * kFeltSourceX, sizeof word);
    red = ((word >> 16) & 0xFF) / 255.0;
    green = ((word >> 8) & 0xFF) / 255.0;
    blue = (word & 0xFF) / 255.0;
  }
  // The radial gradient is centred on the picture. Its radius is 0.7 of the longer side, so a 320
  // by 360 board reaches 252, just past its corners at about 241. The centre is 12% brighter than
  // the felt and the edge is 15% darker.
  cairo_pattern_t* glow = cairo_pattern_create_radial(width / 2, height / 2, 0, width / 2,
                                                      height / 2, std::max(width, height) * 0.7);
  cairo_pattern_add_color_stop_rgb(glow, 0, red * 1.12, green * 1.12, blue * 1.12);
  cairo_pattern_add_color_stop_rgb(glow, 1, red * 0.85, green * 0.85, blue * 0.85);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void GameArt::drawBottomStrip(cairo_t* cr, double y) const {
  // Copies the 800 by 25 band starting at y 575 of the background, with no scaling. The fallback
  // is a flat brown band.
  if (background_ != nullptr) {
    copyRect(cr, background_, 0, kStripTop, kWindowWidth, kStripHeight, 0, y);
    return;
  }
  cairo_rectangle(cr, 0, y, kWindowWidth, kStripHeight);
  cairo_set_source_rgb(cr, 0.30, 0.20, 0.12);
  cairo_fill(cr);
}

void GameArt::drawClockBar(cairo_t* cr, double x, double y, double width) const {
  // save comes before the rectangle, so restore later undoes the clip, the translation and the
  // scale. In the fallback branch, the same rectangle is filled in flat yellow.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, width, 10);
  if (clockBar_ != nullptr) {
    // Stretched sideways only, as the game stretches it.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    // Only x is scaled, by the target width over the picture's width. For example, a 360-wide bar
    // from a 720-wide picture scales by 0.5. The height stays one to one, and bilinear filtering
    // smooths the stretch.
    cairo_scale(cr, width / cairo_image_surface_get_width(clockBar_), 1.0);
    cairo_set_source_surface(cr, clockBar_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
  } else {
    cairo_set_source_rgb(cr, 0.98, 0.82, 0.20);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void GameArt::drawHints(cairo_t* cr, int count, double x, double y) const {
  for (int i = 0; i < count; ++i) {
    if (hints_ != nullptr) {
      // Symbol i is taken from x = 20 * i of the hint picture and drawn at the same offset from x,
      // so symbols sit side by side. The fallback disc is radius 8, centred in each 20-pixel cell.
      copyRect(cr, hints_, kHintSize * i, 0, kHintSize, kHintSize, x + kHintSize * i, y);
    } else {
      cairo_arc(cr, x + kHintSize * i + 10, y + 10, 8, 0, 2 * std::numbers::pi);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.90);
      cairo_fill(cr);
    }
  }
}

void GameArt::drawGameMenu(cairo_t* cr) const {
  // Copies only the top-left 192 by 125 of the menu picture. The plain panel lists five items.
  if (gameMenu_ != nullptr) return copyRect(cr, gameMenu_, 0, 0, 192, 125, 0, 0);
  drawPlainMenu(cr, 192, {"Jouer", "Pause", "Abandon", "Meilleurs temps", "Quitter"});
}

void GameArt::drawAboutMenu(cairo_t* cr) const {
  if (aboutMenu_ != nullptr) return copyRect(cr, aboutMenu_, 0, 0, 224, 100, 0, 0);
  drawPlainMenu(cr, 224, {"Aide", "Catalogue"});
}

}  // namespace kestrano::help
