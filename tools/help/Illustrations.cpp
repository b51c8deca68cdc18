// Drawing the help page's pictures. The boards are drawn at the game's own scale, one cell 40 by
// 60, so that the tiles look exactly as they do in play.
#include "Illustrations.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace kestrano::help {

namespace {

// Faces used for the filler tiles: a spread of suits, so the little boards look like real play.
constexpr int kFillerCodes[] = {3,  27,  44,  66,  85, 97, 112, 131, 8,   33,  52,  74,
                                90, 103, 124, 141, 14, 38, 59,  79,  116, 137, 150, 19};
// Eight tiles drawn with 4-pixel gaps make writeTileSamples 8 * 44 - 4 = 348 pixels wide.
constexpr int kSampleCodes[] = {5, 29, 43, 83, 109, 121, 130, 146};
constexpr int kObstacleCode = 198;
constexpr int kSampleGap = 4;
constexpr double kMarkWidth = 3;

// Gives the face for a pair letter in the example rows. 'A' and 'B' have their own faces, and any
// other letter gets 146. The letters 'x' and '.' are handled before this is called.
int pairCode(char letter) {
  switch (letter) {
    case 'A': return 121;  // a dragon
    case 'B': return 5;    // circles
    default: return 146;   // yin-yang
  }
}

// Gives the pixel centre of a picture column, where column 0 is the empty ring. For example,
// column 2 gives 100.
double centreX(int col) {
  return kCellWidth * col + kCellWidth / 2.0;
}
double centreY(int row) {
  return kCellHeight * row + kCellHeight / 2.0;
}

// The surface is destroyed whether or not the PNG was written, so the caller must not use it
// afterwards.
bool writeSurface(cairo_surface_t* surface, const std::string& path) {
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// The ARGB32 surface starts fully transparent, so any area the drawing leaves alone stays
// transparent in the PNG.
bool drawPicture(int width, int height, const std::string& path,
                 const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  return writeSurface(surface, path);
}

// The edge between the field and the empty ring, as a faint dashed line.
void drawFieldEdge(cairo_t* cr, int cols, int rows) {
  // The rectangle starts one cell in from the top-left corner, at the field's corner just inside
  // the ring. The half-pixel offset puts the 1-pixel line on pixel centres, keeping it sharp.
  const double dash[] = {4, 4};
  cairo_save(cr);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_rectangle(cr, kCellWidth - 0.5, kCellHeight - 0.5, kCellWidth * cols + 1,
                  kCellHeight * rows + 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The route lists only its end cells and corners, in picture coordinates, and must not be empty.
// Straight lines join consecutive points.
void traceRoute(cairo_t* cr, const std::vector<Cell>& route) {
  cairo_move_to(cr, centreX(route.front().col), centreY(route.front().row));
  for (std::size_t i = 1; i < route.size(); ++i) {
    cairo_line_to(cr, centreX(route[i].col), centreY(route[i].row));
  }
}

// Balls on every cell the path crosses, as the game shows them before the pair leaves.
void drawBalls(cairo_t* cr, const GameArt& art, const std::vector<Cell>& route) {
  // Walks each segment one cell at a time, stepping -1, 0 or +1 along each axis. The start cell of
  // a segment gets no ball, and neither does the final cell, which holds the other tile. For the
  // route {2,2},{5,2},{5,3}, balls land on (3,2), (4,2) and (5,2).
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    Cell at = route[i];
    const Cell to = route[i + 1];
    const int stepCol = (to.col > at.col) - (to.col < at.col);
    const int stepRow = (to.row > at.row) - (to.row < at.row);
    while (at.col != to.col || at.row != to.row) {
      at.col += stepCol;
      at.row += stepRow;
      const bool end = i + 2 == route.size() && at.col == to.col && at.row == to.row;
      if (!end) art.drawBall(cr, centreX(at.col), centreY(at.row));
    }
  }
}

// The box is inset by half the line width and is 3 pixels smaller than 39 by 59, so the 3-pixel
// stroke stays inside one cell.
void drawMark(cairo_t* cr, Cell cell) {
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_set_line_width(cr, kMarkWidth);
  cairo_rectangle(cr, kCellWidth * cell.col + kMarkWidth / 2,
                  kCellHeight * cell.row + kMarkWidth / 2, 39 - kMarkWidth, 59 - kMarkWidth);
  cairo_stroke(cr);
}

// The refused route: dashed, and crossed out where it would have to turn a third time.
void drawRefusal(cairo_t* cr, const std::vector<Cell>& route) {
  const double dash[] = {7, 5};
  cairo_save(cr);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 1, 0.25, 0.2, 0.9);
  traceRoute(cr, route);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The cross is placed on the route's middle point. For the five-point refused example, that is
  // index 2, which is {3,3}.
  const Cell turn = route[route.size() / 2];
  const double x = centreX(turn.col);
  const double y = centreY(turn.row);
  cairo_arc(cr, x, y, 14, 0, 2 * std::numbers::pi);
  cairo_set_source_rgba(cr, 0.55, 0, 0, 0.9);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x - 6, y - 6);
  cairo_line_to(cr, x + 6, y + 6);
  cairo_move_to(cr, x + 6, y - 6);
  cairo_line_to(cr, x - 6, y + 6);
  cairo_stroke(cr);
}

}  // namespace

const std::vector<BoardExample>& boardExamples() {
  // Rows are the field without its ring. 'x' is a filler tile, '.' is empty and a letter is a pair
  // tile. Routes use picture coordinates that include the ring, so field cell (0,0) is (1,1). For
  // example, the two A tiles are at (1,1) and (6,1), and their route leaves the field through ring
  // row 0.
  static const std::vector<BoardExample> examples = {
      {"chemin-un-coude.png",
       {"xxxxxx", "xB...x", "xxxxBx", "xxxxxx"},
       {{2, 2}, {5, 2}, {5, 3}},
       false},
      {"chemin-deux-coudes.png",
       {"AxxxxA", "xxxxxx", "xxxxxx", "xxxxxx"},
       {{1, 1}, {1, 0}, {6, 0}, {6, 1}},
       false},
      {"escalier-refuse.png",
       {"xxxxxx", "xC.xxx", "xx..xx", "xxxCxx"},
       {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}},
       true},
  };
  return examples;
}

bool writeBoard(const GameArt& art, const BoardExample& example, const std::string& path) {
  // The column count comes from the first row only. One ring cell is added on every side, so a 6
  // by 4 field becomes a 320 by 360 picture.
  const int cols = static_cast<int>(example.rows.front().size());
  const int rows = static_cast<int>(example.rows.size());
  return drawPicture(kCellWidth * (cols + 2), kCellHeight * (rows + 2), path, [&](cairo_t* cr) {
    art.drawFelt(cr, kCellWidth * (cols + 2), kCellHeight * (rows + 2));
    drawFieldEdge(cr, cols, rows);
    // The counter only advances on 'x' cells. Filler faces therefore follow the 24 codes in
    // reading order and wrap around after 24.
    std::size_t filler = 0;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const char ch = example.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (ch == '.') continue;
        const int code =
            ch == 'x' ? kFillerCodes[filler++ % std::size(kFillerCodes)] : pairCode(ch);
        art.drawTile(cr, code, kCellWidth * (c + 1), kCellHeight * (r + 1));
      }
    }
    if (example.refused) {
      drawRefusal(cr, example.route);
    } else {
      cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.45);
      cairo_set_line_width(cr, 4);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      traceRoute(cr, example.route);
      cairo_stroke(cr);
      drawBalls(cr, art, example.route);
    }
    // The marks are drawn last so they sit on top of the route line and the balls.
    drawMark(cr, example.route.front());
    drawMark(cr, example.route.back());
  });
}

bool writeStatusStrip(const GameArt& art, const std::string& path) {
  // The strip as it looks in the middle of tableau 127: time left 360 s, record set at 440,
  // two hints left.
  constexpr int kTop = 575;
  return drawPicture(800, 25, path, [&](cairo_t* cr) {
    art.drawBottomStrip(cr, 0);
    art.drawClockBar(cr, 100, 583 - kTop, 360);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 440.5, 583 - kTop);
    cairo_line_to(cr, 440.5, 593 - kTop);
    cairo_stroke(cr);
    const int digits[] = {1, 2, 7};
    for (int i = 0; i < 3; ++i) art.drawDigit(cr, digits[i], 28 + 16 * i, 578 - kTop);
    art.drawHints(cr, 2, 720, 578 - kTop);
  });
}

bool writeGameMenu(const GameArt& art, const std::string& path) {
  return drawPicture(192, 125, path, [&](cairo_t* cr) { art.drawGameMenu(cr); });
}

bool writeAboutMenu(const GameArt& art, const std::string& path) {
  return drawPicture(224, 100, path, [&](cairo_t* cr) { art.drawAboutMenu(cr); });
}

bool writeTileSamples(const GameArt& art, const std::string& path) {
  // One tile per sample code. Each is drawn at i * 44, with its top edge on the picture's top.
  const int count = static_cast<int>(std::size(kSampleCodes));
  return drawPicture(count * (kCellWidth + kSampleGap) - kSampleGap, kCellHeight, path,
                     [&](cairo_t* cr) {
                       for (int i = 0; i < count; ++i) {
                         art.drawTile(cr, kSampleCodes[i], i * (kCellWidth + kSampleGap), 0);
                       }
                     });
}

bool writeObstacle(const GameArt& art, const std::string& path) {
  return drawPicture(kCellWidth, kCellHeight, path,
                     [&](cairo_t* cr) { art.drawTile(cr, kObstacleCode, 0, 0); });
}

}  // namespace kestrano::help
