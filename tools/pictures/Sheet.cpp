// The picture sheet: 20 by 10 cells of 40 by 60. Tile code t lies in cell (t mod 20, t div 20);
// row 8 holds the digit strip and the victory word, row 9 the word upside down and the outlines.
#include <string>
#include <string_view>
#include <vector>

#include "game/Geometry.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/TileFaces.h"
#include "words/Translations.h"

namespace kestrano::pictures {

namespace {

constexpr Rgb kSheetBackground = rgb(0, 0, 0);
constexpr const char* kVictoryContext = "victory word on eight tiles";
constexpr const char* kVictory = translatable("victory word on eight tiles", "VICTOIRE");
constexpr int kFirstOutlineColumn = 16;  // outlines in columns 16..19 of row 9; 18 is the obstacle

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xc0) == 0x80 && !out.empty()) {
      out.back() += c;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

// The victory word, a letter on each tile of a row. A word longer than the row has its letters
// beyond the row placed nowhere, so the fit check refuses it; a shorter one leaves blank tiles.
void drawVictoryRow(cairo_t* cr, const Fonts& fonts, Words& words, const std::string& word,
                    bool upsideDown, int row) {
  using namespace geometry;
  const std::vector<std::string> letters = characters(word);
  for (size_t i = 0; i < letters.size(); ++i) {
    const int x = kCellWidth * (kVictoryFirstColumn + static_cast<int>(i)), y = kCellHeight * row;
    const bool onRow = i < static_cast<size_t>(kVictoryLetterCount);
    const std::string place = std::string("victory word ") +
                              (upsideDown ? "upside down" : "upright") + ", letter " +
                              std::to_string(i + 1);
    words.place(cr, place, letters[i], onRow ? letterArea(x, y) : Box{x, y, 0, 0},
                [&](cairo_t* c) { drawTileLetter(c, fonts, letters[i], upsideDown, x, y); });
  }
}

}  // namespace

std::unique_ptr<Picture> drawSheet(const Fonts& fonts, Words& words, int scale) {
  using namespace geometry;
  auto sheet = std::make_unique<Picture>(kSheetWidth, kSheetHeight, scale);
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
    drawLetterTileBody(cr, x, kCellHeight * kVictoryUprightRow);
    drawLetterTileBody(cr, x, kCellHeight * kVictoryUpsideDownRow);
  }
  const std::string victory = words(kVictoryContext, kVictory);
  drawVictoryRow(cr, fonts, words, victory, false, kVictoryUprightRow);
  drawVictoryRow(cr, fonts, words, victory, true, kVictoryUpsideDownRow);
  // The obstacle is design 0; the three unused outlines around it are designs 1..3.
  static constexpr int kDesignOfColumn[] = {1, 2, 0, 3};
  for (int i = 0; i < 4; ++i) {
    int column = kFirstOutlineColumn + i;
    drawOutlineTile(cr, kDesignOfColumn[i], kCellWidth * column, kCellHeight * kObstacleSheetRow);
  }
  return sheet;
}

}  // namespace kestrano::pictures
