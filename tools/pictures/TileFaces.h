// The tiles of the picture sheet: the 159 faces, the blank tile, the obstacle and its unused
// companions, the VICTOIRE letters and the digits of the tableau number.
#pragma once

#include <string_view>

#include "game/Geometry.h"
#include "tools/pictures/Canvas.h"

namespace kestrano::pictures {

inline constexpr int kFaceCount = 159;  // codes 1..157 are dealt; 158 and 159 are spare faces
inline constexpr int kFamilyCount = 4;

// What a face shows; every code 1..159 has exactly one.
enum class Motif { Circles, Bamboo, Characters, Wind, Dragon, Flower, YinYang, Coin, Knot };

struct FaceKind {
  Motif motif;
  int rank;    // 1..9 for the suits; the design number for the other motifs
  int family;  // colour family 0..3, each with its own lightness and its own corner sign
};

// The face of tile code 1..159.
FaceKind faceKind(int code);

// Every picture here fills one 40 by 60 sheet cell whose top-left corner is (x, y).
void drawFace(cairo_t* cr, const Fonts& fonts, int code, double x, double y);
void drawBlankTile(cairo_t* cr, double x, double y);
// The obstacle (design 0) and the three unused outlines (designs 1..3).
void drawOutlineTile(cairo_t* cr, int design, double x, double y);
// A letter tile of the victory word: the bare tile, then its letter (one character, UTF-8),
// which stays on the tile's ivory face, letterArea().
void drawLetterTileBody(cairo_t* cr, double x, double y);
void drawTileLetter(cairo_t* cr, const Fonts& fonts, std::string_view letter, bool upsideDown,
                    double x, double y);
geometry::Box letterArea(int x, int y);
// One 16 by 20 digit of the tableau number.
void drawDigit(cairo_t* cr, const Fonts& fonts, int digit, double x, double y);

}  // namespace kestrano::pictures
