// The picture sheet: 20 by 10 cells of 40 by 60. Tile code t lies in cell (t mod 20, t div 20);
// row 8 holds the digit strip and VICTOIRE, row 9 VICTOIRE upside down and the outlines.
#include "game/Geometry.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/TileFaces.h"

namespace kestrano::pictures {

namespace {

constexpr Rgb kSheetBackground = rgb(0, 0, 0);
constexpr const char* kVictory = "VICTOIRE";
constexpr int kFirstOutlineColumn = 16;  // outlines in columns 16..19 of row 9; 18 is the obstacle

}  // namespace

std::unique_ptr<Picture> drawSheet(const Fonts& fonts) {
  using namespace geometry;
  auto sheet = std::make_unique<Picture>(kSheetWidth, kSheetHeight);
  cairo_t* cr = sheet->cr();
  fillRect(cr, 0, 0, kSheetWidth, kSheetHeight, kSheetBackground);

  drawBlankTile(cr, 0, 0);
  for (int code = 1; code <= kFaceCount; ++code) {
    drawFace(cr, fonts, code, sheetX(code), sheetY(code));
  }
  for (int d = 0; d < 10; ++d) {
    drawDigit(cr, fonts, d, kDigitWidth * d, kDigitStripTop);
  }
  for (int i = 0; i < kVictoryLetterCount; ++i) {
    double x = kCellWidth * (kVictoryFirstColumn + i);
    drawLetterTile(cr, fonts, kVictory[i], false, x, kCellHeight * kVictoryUprightRow);
    drawLetterTile(cr, fonts, kVictory[i], true, x, kCellHeight * kVictoryUpsideDownRow);
  }
  // The obstacle is design 0; the three unused outlines around it are designs 1..3.
  static constexpr int kDesignOfColumn[] = {1, 2, 0, 3};
  for (int i = 0; i < 4; ++i) {
    int column = kFirstOutlineColumn + i;
    drawOutlineTile(cr, kDesignOfColumn[i], kCellWidth * column, kCellHeight * kObstacleSheetRow);
  }
  return sheet;
}

}  // namespace kestrano::pictures
