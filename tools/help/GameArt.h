// The game's own pictures as the help page's illustrations use them: the tile sheet, the window
// background, the path ball, the clock bar, the hint symbols and the menus. A picture that is
// missing is replaced by a plain drawing, so the help page is complete in any case.
#pragma once

#include <cairo.h>

#include <string>

namespace kestrano::help {

inline constexpr int kCellWidth = 40;
inline constexpr int kCellHeight = 60;

class GameArt {
 public:
  explicit GameArt(const std::string& pictureFolder);
  // A language's pictures: each from the language's folder, else the French one (the pictures
  // without words are shared).
  GameArt(const std::string& languageFolder, const std::string& pictureFolder);
  ~GameArt();
  GameArt(const GameArt&) = delete;
  GameArt& operator=(const GameArt&) = delete;

  // True when the tile sheet was found: the illustrations then show the real faces.
  bool hasSheet() const { return sheet_ != nullptr; }

  // Tile code 1..159, or 198 for the obstacle, with its top-left corner at (x, y).
  void drawTile(cairo_t* cr, int code, double x, double y) const;
  // The digit d of the status strip, 16 by 20.
  void drawDigit(cairo_t* cr, int digit, double x, double y) const;
  // The path ball, 20 by 20, centred on (cx, cy).
  void drawBall(cairo_t* cr, double cx, double cy) const;
  // The felt of the playing area, as the window background shows it, over the given rectangle.
  void drawFelt(cairo_t* cr, double width, double height) const;
  // The bottom strip of the window (800 by 25) with its groove, at (0, y).
  void drawBottomStrip(cairo_t* cr, double y) const;
  // The clock bar stretched to the width, 10 high.
  void drawClockBar(cairo_t* cr, double x, double y, double width) const;
  // The first `count` hint symbols, 20 by 20 each.
  void drawHints(cairo_t* cr, int count, double x, double y) const;
  // State 0 of the "Jeu" menu before a party (192 by 125) and of the "A propos" menu (224 by 100).
  void drawGameMenu(cairo_t* cr) const;
  void drawAboutMenu(cairo_t* cr) const;

 private:
  cairo_surface_t* sheet_ = nullptr;
  cairo_surface_t* background_ = nullptr;
  cairo_surface_t* ball_ = nullptr;
  cairo_surface_t* clockBar_ = nullptr;
  cairo_surface_t* hints_ = nullptr;
  cairo_surface_t* gameMenu_ = nullptr;
  cairo_surface_t* aboutMenu_ = nullptr;
};

// Copies the rectangle (sx, sy, w, h) of the source to (dx, dy), one to one.
void copyRect(cairo_t* cr, cairo_surface_t* source, double sx, double sy, double w, double h,
              double dx, double dy);

}  // namespace kestrano::help
