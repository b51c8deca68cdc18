// The small pictures of the main window: clock bar, hint symbols, path ball, selection mark,
// window icon and the hand pointer of the catalogue panel.
#include <cmath>

#include "game/Geometry.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"
#include "tools/pictures/TileFaces.h"

namespace kestrano::pictures {

using namespace geometry;
using namespace style;

std::unique_ptr<Picture> drawClockBar(int scale) {
  // Stretched sideways to the time left, so only its vertical shading matters.
  auto picture = std::make_unique<Picture>(kClockGradientWidth, kClockGradientHeight, scale);
  cairo_t* cr = picture->cr();
  // The gradient runs from y 0 down to the bar's height only, so every column gets the same
  // colours: pale at the top, brightest at 0.35 of the height, deep amber at the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kClockGradientHeight);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.70);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 1.0, 0.86, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.55, 0.05);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  return picture;
}

std::unique_ptr<Picture> drawHintSymbols(int scale) {
  auto picture = std::make_unique<Picture>(kHintSymbolsWidth, kHintSymbolsHeight, scale);
  cairo_t* cr = picture->cr();
  fillRect(cr, 0, 0, kHintSymbolsWidth, kHintSymbolsHeight, kWoodDark);
  for (int i = 0; i < 3; ++i) {
    // Symbol i sits in its own slot of width kHintSymbolWidth, centred 10 units into the slot and
    // 10 down. A radius of 8.5 keeps it within that distance of its centre.
    drawYinYang(cr, kHintSymbolWidth * i + 10, 10, 8.5, kWoodDark, kGold, rgb(0, 0, 0));
  }
  return picture;
}

std::unique_ptr<Picture> drawBall(int scale) {
  auto picture = std::make_unique<Picture>(kBallSize, kBallSize, scale);
  cairo_t* cr = picture->cr();
  const double c = kBallSize / 2.0;
  // The inner circle sits 3 units up and left of the centre, so the highlight falls on the upper
  // left. The colour then darkens out to radius c - 1.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - 3, c - 3, 1, c, c, c - 1);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 1.0, 0.78, 0.15);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.30, 0.02);
  cairo_set_source(cr, g);
  // With radius c - 1.5 and a stroke 1 wide, the outline reaches out to c - 1.5 + 0.5 = c - 1, one
  // unit inside the picture's edge.
  cairo_arc(cr, c, c, c - 1.5, 0, 2 * kPi);
  // The path is kept so that the outline can be stroked around the filled disc.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  return picture;
}

std::unique_ptr<Picture> drawMark(int scale) {
  // A frame only: the picked tile stays visible through the transparent inside.
  auto picture = std::make_unique<Picture>(kMarkWidth, kMarkHeight, scale);
  cairo_t* cr = picture->cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColour(cr, rgb(120, 30, 0));
  cairo_set_line_width(cr, 5);
  // Inset by 2.5 with a stroke 5 wide, the frame's outer edge reaches exactly 0 and kMarkWidth, so
  // nothing is cut off at the picture's edge.
  roundedRect(cr, 2.5, 2.5, kMarkWidth - 5, kMarkHeight - 5, 4);
  cairo_stroke(cr);
  // A 3-wide orange stroke on the same path leaves (5 - 3) / 2 = 1 unit of the dark brown showing
  // on each side.
  setColour(cr, rgb(255, 140, 20));
  cairo_set_line_width(cr, 3);
  roundedRect(cr, 2.5, 2.5, kMarkWidth - 5, kMarkHeight - 5, 4);
  cairo_stroke(cr);
  return picture;
}

void paintIcon(cairo_t* cr) {
  setColour(cr, kWoodDark);
  roundedRect(cr, 0, 0, kIconSize, kIconSize, 6);
  cairo_fill(cr);
  drawYinYang(cr, kIconSize / 2.0, kIconSize / 2.0, 13, kWoodDark, kGold, rgb(0, 0, 0));
}

std::unique_ptr<Picture> drawIcon(int scale) {
  auto picture = std::make_unique<Picture>(kIconSize, kIconSize, scale);
  // Reusing paintIcon keeps this picture identical to the desktop icons drawn from the same
  // shapes.
  paintIcon(picture->cr());
  return picture;
}

std::unique_ptr<Picture> drawHandPointer(int scale) {
  // A pointing hand, fingertip at (10, 1); transparent around it.
  auto picture = std::make_unique<Picture>(kIconSize, kIconSize, scale);
  cairo_t* cr = picture->cr();
  cairo_new_path(cr);
  // The outline starts at the base of the index finger and runs over its tip. It then passes over
  // the folded fingers, down the palm and round the thumb.
  cairo_move_to(cr, 8, 16);
  cairo_line_to(cr, 8, 3);
  cairo_curve_to(cr, 8, 0, 12, 0, 12, 3);
  cairo_line_to(cr, 12, 12);
  cairo_curve_to(cr, 12, 10, 16, 10, 16, 12.5);
  cairo_curve_to(cr, 16, 10.5, 20, 10.5, 20, 13);
  cairo_curve_to(cr, 20, 11.5, 24, 11.5, 24, 14);
  cairo_line_to(cr, 24, 22);
  cairo_curve_to(cr, 24, 27, 21, 30, 17, 30);
  cairo_line_to(cr, 13, 30);
  cairo_curve_to(cr, 10, 30, 8, 28, 6, 25);
  cairo_line_to(cr, 2, 18);
  cairo_curve_to(cr, 1, 16, 4, 14, 6, 16);
  cairo_close_path(cr);
  setColour(cr, rgb(255, 255, 255));
  cairo_fill_preserve(cr);
  setColour(cr, rgb(0, 0, 0));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  // The creases lie at x 12, 16 and 20, where the finger bumps meet. All three are stroked
  // together after the loop.
  for (double x : {12.0, 16.0, 20.0}) {
    cairo_move_to(cr, x, 14);
    cairo_line_to(cr, x, 19);
  }
  cairo_stroke(cr);
  return picture;
}

}  // namespace kestrano::pictures
