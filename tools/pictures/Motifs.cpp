// The symbols of the tile faces. Each family has a fill of its own lightness (navy, red, green,
// gold, from dark to light) and a sign of its own, so faces that share a symbol stay apart also
// for players who do not tell red from green.
#include "tools/pictures/Motifs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestrano::pictures {

namespace {

// Every symbol is drawn around this point: single pips, yin-yangs, the wind's needle and letter,
// the coin and most blossoms are centred on it.
constexpr double kCx = 18.5;  // centre of the symbol area
constexpr double kCy = 24.5;
constexpr Rgb kIvory = rgb(250, 244, 226);
constexpr Rgb kInk = rgb(30, 24, 20);
constexpr Rgb kStem = rgb(40, 120, 50);
constexpr Rgb kStemInk = rgb(14, 52, 20);

// A position either in the symbol's own coordinates or, inside a Stroke, in the unit box that
// drawStrokes maps onto a rectangle.
struct Point {
  double x, y;
};
using Stroke = std::vector<Point>;

// Starting a new sub-path keeps cairo_arc from drawing a line from the current point to the
// circle, so several discs can share one path and be filled together.
void disc(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void fillAndOutline(cairo_t* cr, const Family& f, double width);

// fill_preserve keeps the path so the same outline is then stroked; the stroke is centred on the
// edge, so half its width lies over the fill. The stroke consumes the path, so the next shape
// starts from an empty one.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb ink, double width) {
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  setColour(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The family's edge factor widens every outline: for gold (edge 1.8) a width of 1 becomes 1.8.
void fillAndOutline(cairo_t* cr, const Family& f, double width) {
  fillAndOutline(cr, f.fill, f.ink, width * f.edge);
}

// Brush strokes given in a unit box, drawn into the box (x, y, w, h): an ink edge under a
// coloured core.
void drawStrokes(cairo_t* cr, const std::vector<Stroke>& strokes, double x, double y, double w,
                 double h, double width, const Family& f) {
  // Round caps and joins stay set on the context after this returns; nothing here restores them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All ink edges go down before any coloured core, so where strokes cross the cores merge with no
  // ink line between them. With width 4.2 and edge 1 the ink stroke is 6.2 wide, leaving one pixel
  // of ink on each side of the core.
  for (int pass = 0; pass < 2; ++pass) {
    setColour(cr, pass == 0 ? f.ink : f.fill);
    cairo_set_line_width(cr, pass == 0 ? width + 2 * f.edge : width);
    for (const Stroke& s : strokes) {
      for (size_t i = 0; i < s.size(); ++i) {
        // Unit-box mapping: the point (0.5, 0.5) in the box (6, 3, 25, 21) lands at (18.5, 13.5).
        double px = x + s[i].x * w, py = y + s[i].y * h;
        if (i == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
      }
      // Each stroke is stroked on its own, which also clears the path before the next stroke's
      // move_to.
      cairo_stroke(cr);
    }
  }
}

// Where the discs of a circle face and the sticks of a bamboo face stand.
std::vector<Point> pips(int rank) {
  // Ranks 1 to 8 have their own layouts; any other rank gets the nine-place grid of three rows of
  // three.
  switch (rank) {
    case 1: return {{kCx, kCy}};
    case 2: return {{kCx, 13}, {kCx, 36}};
    case 3: return {{9.5, 10}, {kCx, kCy}, {27.5, 39}};
    case 4: return {{10.5, 14}, {26.5, 14}, {10.5, 35}, {26.5, 35}};
    case 5: return {{9.5, 10}, {27.5, 10}, {kCx, kCy}, {9.5, 39}, {27.5, 39}};
    case 6: return {{11, 10}, {26, 10}, {11, 24.5}, {26, 24.5}, {11, 39}, {26, 39}};
    case 7: return {{8.5, 8}, {kCx, 12.5}, {28.5, 17}, {11, 29}, {26, 29}, {11, 40}, {26, 40}};
    case 8: return {{11, 8}, {26, 8}, {11, 19}, {26, 19}, {11, 30}, {26, 30}, {11, 41}, {26, 41}};
    default:
      return {{8.5, 10},    {kCx, 10}, {28.5, 10}, {8.5, 24.5}, {kCx, 24.5},
              {28.5, 24.5}, {8.5, 39}, {kCx, 39},  {28.5, 39}};
  }
}

double pipRadius(int rank) {
  // Indexed directly by rank 1 to 9; entry 0 only lets the rank serve as the index.
  static constexpr double kRadius[] = {0, 12.5, 8.5, 6.8, 6.8, 5.6, 5.6, 4.8, 4.9, 4.6};
  return kRadius[rank];
}

void petal(cairo_t* cr, double cx, double cy, double angle, double from, double length,
           double half) {
  // Only the transform is saved and restored; the path is kept in device space, so the rotated
  // petal stays in the path after cairo_restore.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, from, 0);
  // In the rotated frame the petal runs along +x from `from` to `length`; the control points at
  // 1.4 times `half` swell its sides before they close on the tip.
  cairo_curve_to(cr, from + length * 0.3, -half * 1.4, length, -half, length, 0);
  cairo_curve_to(cr, length, half, from + length * 0.3, half * 1.4, from, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double bulge) {
  double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  // The normal to the segment, scaled to `bulge`: one side of the leaf curves out by the full
  // bulge, the return side by only a fifth of it on the opposite side, giving a lopsided blade.
  // The sign of `bulge` picks the side.
  double nx = -(y1 - y0), ny = x1 - x0;
  double n = std::hypot(nx, ny);
  nx = nx / n * bulge;
  ny = ny / n * bulge;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx + nx, my + ny, mx + nx, my + ny, x1, y1);
  cairo_curve_to(cr, mx - nx * 0.2, my - ny * 0.2, mx - nx * 0.2, my - ny * 0.2, x0, y0);
  cairo_close_path(cr);
}

void drawBlossom(cairo_t* cr, int design, const Family& f) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (design) {
    case 0: {
      // Plum blossom: five round petals on a twig.
      setColour(cr, rgb(96, 60, 30));
      // The twig is stroked first so the petals drawn next lie over it.
      cairo_set_line_width(cr, 2.4);
      cairo_move_to(cr, 4, 45);
      cairo_curve_to(cr, 10, 38, 12, 32, 16, 24);
      cairo_move_to(cr, 10, 36);
      cairo_line_to(cr, 4, 30);
      cairo_stroke(cr);
      // Five petals 72 degrees apart, the first straight up, at radius 6.5 around (20, 18); being
      // in one path, they fill as one shape under one outline.
      for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 5;
        disc(cr, 20 + 6.5 * cos(a), 18 + 6.5 * sin(a), 5.6);
      }
      fillAndOutline(cr, f, 1);
      disc(cr, 20, 18, 2.6);
      fillAndOutline(cr, kIvory, f.ink, 1);
      break;
    }
    case 1:
      // Orchid: two long leaves sweeping up from the foot, three narrow petals above.
      cairo_new_path(cr);
      // Opposite bulge signs make the two leaves curve away from each other.
      leaf(cr, kCx, 45, 4, 14, 5);
      leaf(cr, kCx, 45, 33, 22, -5);
      fillAndOutline(cr, kStem, kStemInk, 0.8);
      cairo_new_path(cr);
      // The middle petal points straight up and is 17 long; the side petals lean 1.2 radians
      // either way and are 13 long.
      petal(cr, kCx, 22, -kPi / 2, 1, 17, 3.2);
      petal(cr, kCx, 22, -kPi / 2 - 1.2, 1, 13, 3.2);
      petal(cr, kCx, 22, -kPi / 2 + 1.2, 1, 13, 3.2);
      fillAndOutline(cr, f, 1);
      break;
    case 2:
      // Chrysanthemum: a full head of many thin petals.
      cairo_new_path(cr);
      // Eighteen petals 20 degrees apart fill the whole circle around a point two pixels above the
      // centre.
      for (int i = 0; i < 18; ++i) petal(cr, kCx, kCy - 2, i * kPi / 9, 3, 15, 1.9);
      fillAndOutline(cr, f, 0.8);
      disc(cr, kCx, kCy - 2, 4.5);
      fillAndOutline(cr, f, 1);
      break;
    default:
      // Lotus: a bowl of pointed petals over a wide pad.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, kCx, 42);
      // The scale turns the disc into an ellipse 30 wide and 9 high; as with petal, the flattened
      // path survives the restore.
      cairo_scale(cr, 1, 0.3);
      disc(cr, 0, 0, 15);
      cairo_restore(cr);
      fillAndOutline(cr, kStem, kStemInk, 0.8);
      cairo_new_path(cr);
      for (double a : {-kPi / 2 - 1.0, -kPi / 2 + 1.0, -kPi / 2 - 0.5, -kPi / 2 + 0.5, -kPi / 2}) {
        // The petals share one path rooted at y 38; the upright one, 26 long, reaches y 12.
        petal(cr, kCx, 38, a, 0, 26, 5);
      }
      fillAndOutline(cr, f, 1);
      break;
  }
}

}  // namespace

// `index` picks one of the four families, 0 to 3; `edge` is the factor that fillAndOutline and the
// wind letter apply to outline widths.
Family family(int index) {
  // Lightness L* about 15, 40, 64 and 88: each family a clear step from the next.
  static constexpr Family kFamilies[] = {
      {rgb(20, 30, 96), rgb(6, 10, 40), 1.0},     // navy, darkest
      {rgb(186, 26, 26), rgb(80, 8, 8), 1.0},     // red
      {rgb(74, 176, 82), rgb(14, 60, 20), 1.0},   // green
      {rgb(255, 220, 84), rgb(110, 66, 0), 1.8},  // gold, lightest: its shape is in its outline
  };
  return kFamilies[index];
}

void drawFamilySign(cairo_t* cr, int index, double cx, double cy) {
  Family f = family(index);
  cairo_new_path(cr);
  // One shape per family, in the same order as the colours: disc, triangle, square, diamond.
  switch (index) {
    case 0: disc(cr, cx, cy, 3); break;
    case 1:
      cairo_move_to(cr, cx, cy - 3.6);
      cairo_line_to(cr, cx + 4, cy + 3);
      cairo_line_to(cr, cx - 4, cy + 3);
      cairo_close_path(cr);
      break;
    case 2: cairo_rectangle(cr, cx - 3, cy - 3, 6, 6); break;
    default:
      cairo_move_to(cr, cx, cy - 4);
      cairo_line_to(cr, cx + 4, cy);
      cairo_line_to(cr, cx, cy + 4);
      cairo_line_to(cr, cx - 4, cy);
      cairo_close_path(cr);
      break;
  }
  fillAndOutline(cr, f, 1);
}

void drawCircles(cairo_t* cr, int rank, const Family& f) {
  // Each pip is a ring: the coloured disc, an ivory disc at 52% of its radius and an ink eye at
  // 24%. For rank 3, r 6.8 gives an ivory radius of about 3.5 and an eye of about 1.6.
  double r = pipRadius(rank);
  for (Point p : pips(rank)) {
    cairo_new_path(cr);
    disc(cr, p.x, p.y, r);
    fillAndOutline(cr, f, 1.2);
    disc(cr, p.x, p.y, r * 0.52);
    setColour(cr, kIvory);
    cairo_fill(cr);
    disc(cr, p.x, p.y, r * 0.24);
    setColour(cr, f.ink);
    cairo_fill(cr);
  }
  // With r 12.5 the ivory disc reaches 6.5, so dots at radius 9 and size 1.3 lie on the coloured
  // band between 6.5 and 12.5.
  if (rank == 1) {
    // The one of circles is a larger flower-like disc: a ring of small dots around the eye.
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      disc(cr, kCx + 9 * cos(a), kCy + 9 * sin(a), 1.3);
    }
    setColour(cr, kIvory);
    cairo_fill(cr);
  }
}

void drawBamboo(cairo_t* cr, int rank, const Family& f) {
  std::vector<Point> places = pips(rank);
  // Sticks shrink as the count grows: rank 5 gives sticks 13 high and 7 wide, and the corner
  // radius of half the width rounds each end fully.
  double height = rank == 1 ? 38 : rank <= 4 ? 18 : rank <= 6 ? 13 : 10.5;
  double width = rank == 1 ? 9 : rank <= 4 ? 7.5 : rank <= 6 ? 7 : 6;
  for (Point p : places) {
    cairo_new_path(cr);
    roundedRect(cr, p.x - width / 2, p.y - height / 2, width, height, width / 2);
    fillAndOutline(cr, f, 1.1);
    // The knots of the stick.
    setColour(cr, f.ink);
    cairo_set_line_width(cr, 1);
    // Knots split the stick evenly: rank 1's three knots lie at quarters of its 38-pixel height,
    // 9.5, 19 and 28.5 below its top.
    int knots = rank == 1 ? 3 : 1;
    for (int k = 1; k <= knots; ++k) {
      double ky = p.y - height / 2 + height * k / (knots + 1);
      cairo_move_to(cr, p.x - width / 2, ky);
      cairo_line_to(cr, p.x + width / 2, ky);
    }
    cairo_stroke(cr);
  }
  if (rank == 1) {
    // Two leaves on the single stick.
    for (int side = -1; side <= 1; side += 2) {
      // side is -1 then +1, mirroring the same leaf about kCx.
      cairo_move_to(cr, kCx + side * 4, 16);
      cairo_curve_to(cr, kCx + side * 10, 8, kCx + side * 14, 10, kCx + side * 14, 4);
      cairo_curve_to(cr, kCx + side * 9, 6, kCx + side * 6, 10, kCx + side * 4, 16);
      cairo_close_path(cr);
      fillAndOutline(cr, kStem, kStemInk, 1);
    }
  }
}

void drawCharacters(cairo_t* cr, int rank, const Family& f) {
  // Indexed by rank - 1, so ranks 1 to 9; each numeral is a list of strokes in the unit box.
  static const std::vector<Stroke> kNumerals[9] = {
      {{{0.08, 0.55}, {0.92, 0.5}}},
      {{{0.22, 0.28}, {0.78, 0.26}}, {{0.08, 0.78}, {0.92, 0.76}}},
      {{{0.2, 0.16}, {0.8, 0.14}}, {{0.26, 0.48}, {0.74, 0.47}}, {{0.08, 0.84}, {0.92, 0.82}}},
      {{{0.1, 0.9}, {0.1, 0.14}, {0.9, 0.14}, {0.9, 0.9}},
       {{0.1, 0.88}, {0.9, 0.88}},
       {{0.38, 0.16}, {0.3, 0.62}},
       {{0.62, 0.16}, {0.62, 0.56}, {0.78, 0.62}}},
      {{{0.14, 0.12}, {0.86, 0.1}},
       {{0.46, 0.12}, {0.38, 0.86}},
       {{0.24, 0.46}, {0.72, 0.46}, {0.68, 0.86}},
       {{0.06, 0.87}, {0.94, 0.86}}},
      {{{0.48, 0.02}, {0.56, 0.18}},
       {{0.08, 0.36}, {0.92, 0.34}},
       {{0.38, 0.52}, {0.16, 0.88}},
       {{0.62, 0.52}, {0.86, 0.86}}},
      {{{0.08, 0.48}, {0.92, 0.38}},
       {{0.4, 0.08}, {0.4, 0.8}, {0.52, 0.9}, {0.92, 0.9}, {0.92, 0.74}}},
      {{{0.4, 0.12}, {0.36, 0.56}, {0.1, 0.9}}, {{0.6, 0.12}, {0.68, 0.6}, {0.92, 0.9}}},
      {{{0.44, 0.04}, {0.42, 0.5}, {0.1, 0.92}},
       {{0.12, 0.34}, {0.7, 0.34}, {0.66, 0.84}, {0.78, 0.92}, {0.94, 0.84}}},
  };
  static const std::vector<Stroke> kTenThousand = {
      {{0.06, 0.14}, {0.94, 0.12}},
      {{0.44, 0.14}, {0.38, 0.56}, {0.12, 0.94}},
      {{0.4, 0.44}, {0.82, 0.44}, {0.78, 0.86}, {0.6, 0.94}},
  };
  // Numeral above, the suit's sign below, both in the family's colour.
  drawStrokes(cr, kNumerals[rank - 1], 6, 3, 25, 21, 4.2, f);
  // The lower sign uses thinner strokes (3.2 against 4.2) in a smaller box below the numeral.
  drawStrokes(cr, kTenThousand, 9, 29, 19, 15, 3.2, f);
}

void drawWind(cairo_t* cr, const Fonts& fonts, int wind, const Family& f) {
  // `wind` indexes both tables, 0 to 3.
  static constexpr const char* kLetters[] = {"E", "S", "O", "N"};  // est, sud, ouest, nord
  // A compass needle pointing the wind's way behind the letter.
  static constexpr double kAngles[] = {0, kPi / 2, kPi, -kPi / 2};
  cairo_save(cr);
  cairo_translate(cr, kCx, kCy);
  // y grows downwards in cairo, so angle 0 points the needle right for E, pi/2 down for S, pi left
  // for O and -pi/2 up for N.
  cairo_rotate(cr, kAngles[wind]);
  // The needle's tip lies 17.5 from the centre, its base 12.5, outside the letter.
  cairo_move_to(cr, 17.5, 0);
  cairo_line_to(cr, 12.5, -4);
  cairo_line_to(cr, 12.5, 4);
  cairo_close_path(cr);
  fillAndOutline(cr, f, 1);
  // Restoring before the lettering keeps the letter upright whatever the needle's angle.
  cairo_restore(cr);
  // The letter's outline grows with the family's edge: 2.2 for most, about 4 for gold.
  Lettering style{fonts.serifBold(), 23, f.fill, 2.2 * f.edge, f.ink};
  drawTextCentred(cr, style, kLetters[wind], kCx, kCy);
}

void drawDragon(cairo_t* cr, int dragon, const Family& f) {
  switch (dragon) {
    case 0: {
      // A framed centre: a box with a stroke through it.
      std::vector<Stroke> centre = {
          {{0.14, 0.32}, {0.86, 0.32}, {0.86, 0.7}, {0.14, 0.7}, {0.14, 0.32}},
          {{0.5, 0.04}, {0.5, 0.96}}};
      // The box spans x 5 to 32 and y 3 to 45, so the vertical stroke runs from about y 4.7 to
      // 43.3.
      drawStrokes(cr, centre, 5, 3, 27, 42, 3.6, f);
      break;
    }
    case 1: {
      // A rising flame.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx, 4);
      cairo_curve_to(cr, kCx + 14, 18, kCx + 13, 36, kCx, 44);
      cairo_curve_to(cr, kCx - 13, 36, kCx - 12, 22, kCx - 5, 14);
      cairo_curve_to(cr, kCx - 4, 22, kCx - 1, 24, kCx + 1, 24);
      cairo_curve_to(cr, kCx - 2, 16, kCx + 1, 10, kCx, 4);
      cairo_close_path(cr);
      fillAndOutline(cr, f, 1.4);
      // An ivory tongue inside the flame's lower part, filled without outline.
      cairo_new_path(cr);
      cairo_move_to(cr, kCx, 26);
      cairo_curve_to(cr, kCx + 6, 32, kCx + 5, 38, kCx, 41);
      cairo_curve_to(cr, kCx - 5, 38, kCx - 5, 32, kCx, 26);
      setColour(cr, kIvory);
      cairo_fill(cr);
      break;
    }
    default: {
      // The pale dragon: a double frame.
      cairo_new_path(cr);
      cairo_rectangle(cr, 6, 5, 25, 39);
      cairo_rectangle(cr, 12, 11, 13, 27);
      // Even-odd turns the inner rectangle into a hole; the rule is context state, so it is set
      // back to winding for later fills.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      fillAndOutline(cr, f, 1.2);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    }
  }
}

void drawFlower(cairo_t* cr, int design, const Family& f) {
  // Designs 0..3 are the flowers, each of its own outline: plum blossom on a twig, orchid,
  // chrysanthemum and lotus; 4..7 are the seasons: sun, snowflake, leaf and moon.
  if (design < 4) {
    drawBlossom(cr, design, f);
    return;
  }
  cairo_new_path(cr);
  switch (design) {
    case 4:
      // Twelve rays 30 degrees apart, each a triangle with its base at radius 9 spanning 0.16
      // radians either side and its tip at 15; the disc of radius 8 goes over them afterwards.
      for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        cairo_move_to(cr, kCx + 9 * cos(a + 0.16), kCy + 9 * sin(a + 0.16));
        cairo_line_to(cr, kCx + 15 * cos(a), kCy + 15 * sin(a));
        cairo_line_to(cr, kCx + 9 * cos(a - 0.16), kCy + 9 * sin(a - 0.16));
        cairo_close_path(cr);
      }
      fillAndOutline(cr, f, 0.9);
      disc(cr, kCx, kCy, 8);
      fillAndOutline(cr, f, 1.2);
      break;
    case 5: {
      std::vector<Stroke> flake;
      for (int i = 0; i < 6; ++i) {
        // Six arms 60 degrees apart, each a spoke to 0.48 plus a chevron at 0.3 whose sides are
        // 0.14 long at 0.9 radians off the arm. The 30 by 30 box at (3.5, 9.5) puts the unit
        // centre on (kCx, kCy).
        double a = i * kPi / 3, c = cos(a), s = sin(a);
        flake.push_back({{0.5, 0.5}, {0.5 + 0.48 * c, 0.5 + 0.48 * s}});
        double bx = 0.5 + 0.3 * c, by = 0.5 + 0.3 * s;
        flake.push_back({{bx + 0.14 * cos(a + 0.9), by + 0.14 * sin(a + 0.9)},
                         {bx, by},
                         {bx + 0.14 * cos(a - 0.9), by + 0.14 * sin(a - 0.9)}});
      }
      drawStrokes(cr, flake, 3.5, 9.5, 30, 30, 2.2, f);
      break;
    }
    case 6:
      cairo_move_to(cr, kCx, 4);
      cairo_curve_to(cr, kCx + 16, 14, kCx + 12, 34, kCx, 42);
      cairo_curve_to(cr, kCx - 12, 34, kCx - 16, 14, kCx, 4);
      fillAndOutline(cr, f, 1.2);
      setColour(cr, f.ink);
      cairo_set_line_width(cr, 1);
      // The midrib runs to y 46, past the leaf's tip at 42, standing out below as a stalk; three
      // pairs of side veins branch off it.
      cairo_move_to(cr, kCx, 8);
      cairo_line_to(cr, kCx, 46);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, kCx, 18 + 7 * i);
        cairo_line_to(cr, kCx - 7, 13 + 7 * i);
        cairo_move_to(cr, kCx, 18 + 7 * i);
        cairo_line_to(cr, kCx + 7, 13 + 7 * i);
      }
      cairo_stroke(cr);
      break;
    default:
      cairo_arc(cr, kCx, kCy, 15, 0, 2 * kPi);
      // Even-odd leaves only the part of the large circle outside the offset one: a crescent.
      cairo_arc_negative(cr, kCx + 7, kCy - 4, 12.5, 2 * kPi, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      fillAndOutline(cr, f, 1.2);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      disc(cr, kCx + 9, kCy + 9, 1.6);
      disc(cr, kCx + 12, kCy - 14, 1.2);
      setColour(cr, f.ink);
      cairo_fill(cr);
      break;
  }
}

void drawYinYang(cairo_t* cr, double cx, double cy, double r, Rgb dark, Rgb light, Rgb ink) {
  // A full light disc first; the dark shape and the two eyes are then laid over it.
  cairo_new_path(cr);
  disc(cr, cx, cy, r);
  setColour(cr, light);
  cairo_fill(cr);
  // The dark half: the right half-disc, bulging into the left at the bottom.
  cairo_new_path(cr);
  // The dark shape: the right half-circle from top to bottom, then back to the centre around the
  // lower small circle's left side, then up to the top around the upper small circle's right side.
  cairo_arc(cr, cx, cy, r, -kPi / 2, kPi / 2);
  cairo_arc(cr, cx, cy + r / 2, r / 2, kPi / 2, 3 * kPi / 2);
  cairo_arc_negative(cr, cx, cy - r / 2, r / 2, kPi / 2, -kPi / 2);
  cairo_close_path(cr);
  setColour(cr, dark);
  cairo_fill(cr);
  // The dark eye sits in the light upper lobe and the light eye in the dark lower lobe, each of
  // radius r / 6.5.
  disc(cr, cx, cy - r / 2, r / 6.5);
  setColour(cr, dark);
  cairo_fill(cr);
  disc(cr, cx, cy + r / 2, r / 6.5);
  setColour(cr, light);
  cairo_fill(cr);
  disc(cr, cx, cy, r);
  setColour(cr, ink);
  // Outline width r / 9, held between 1 and 3: r 132 gives 3, r 18 gives 2, r 7.2 gives 1.
  cairo_set_line_width(cr, std::clamp(r / 9, 1.0, 3.0));
  cairo_stroke(cr);
}

void drawYinYangs(cairo_t* cr, int count, const Family& f) {
  // Indexed by count - 1, so counts 1 to 3; the family fill is the dark half and ivory the light.
  static const std::vector<Point> kPlaces[] = {
      {{kCx, kCy}}, {{kCx, 13}, {kCx, 36}}, {{kCx, 9.5}, {kCx, 24.5}, {kCx, 39.5}}};
  static constexpr double kRadius[] = {14, 10, 7.2};
  for (Point p : kPlaces[count - 1]) {
    drawYinYang(cr, p.x, p.y, kRadius[count - 1], f.fill, kIvory, f.ink);
  }
}

void drawCoin(cairo_t* cr, const Family& f) {
  cairo_new_path(cr);
  disc(cr, kCx, kCy, 14);
  // Even-odd makes the square a hole through the coin; the ring at 10.5 is stroked in ink over the
  // face.
  cairo_rectangle(cr, kCx - 4.5, kCy - 4.5, 9, 9);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillAndOutline(cr, f, 1.4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  disc(cr, kCx, kCy, 10.5);
  setColour(cr, f.ink);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void drawKnot(cairo_t* cr, const Family& f) {
  // A diamond crossed by both diagonals, with two short strokes off its top-left and bottom-right
  // sides.
  std::vector<Stroke> knot = {
      {{0.5, 0.05}, {0.95, 0.5}, {0.5, 0.95}, {0.05, 0.5}, {0.5, 0.05}},
      {{0.27, 0.27}, {0.73, 0.73}},
      {{0.73, 0.27}, {0.27, 0.73}},
      {{0.16, 0.16}, {0.38, 0.05}},
      {{0.84, 0.84}, {0.62, 0.95}},
  };
  drawStrokes(cr, knot, 4, 10, 29, 29, 2.6, f);
}

}  // namespace kestrano::pictures
