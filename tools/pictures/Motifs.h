// The symbols painted on the tile faces, each drawn in the face's own coordinates: the symbol
// area runs from x 3 to 33 and y 4 to 45 of the 40 by 60 cell.
#pragma once

#include "tools/pictures/Canvas.h"

namespace kestrano::pictures {

struct Family {
  Rgb fill;     // the colour that tells the family apart, also by its lightness
  Rgb ink;      // the dark outline of the family's symbols
  double edge;  // how much heavier than usual the outline is: the light family needs more
};

Family family(int index);
// The family's own small sign under the symbol, a second mark besides the colour.
void drawFamilySign(cairo_t* cr, int family, double cx, double cy);

void drawCircles(cairo_t* cr, int rank, const Family& f);
void drawBamboo(cairo_t* cr, int rank, const Family& f);
void drawCharacters(cairo_t* cr, int rank, const Family& f);
void drawWind(cairo_t* cr, const Fonts& fonts, int wind, const Family& f);
void drawDragon(cairo_t* cr, int dragon, const Family& f);
void drawFlower(cairo_t* cr, int design, const Family& f);
void drawYinYangs(cairo_t* cr, int count, const Family& f);
void drawYinYang(cairo_t* cr, double cx, double cy, double r, Rgb dark, Rgb light, Rgb ink);
void drawCoin(cairo_t* cr, const Family& f);
void drawKnot(cairo_t* cr, const Family& f);

}  // namespace kestrano::pictures
