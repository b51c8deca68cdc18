// The picture sheet's layout: a tile in every cell that holds one, the digit strip, VICTOIRE
// upright and upside down, the obstacle and outlines, and empty background everywhere else.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/PictureImage.h"
#include "game/AssetNames.h"
#include "game/Geometry.h"

namespace kestrano::testing {
namespace {

using namespace geometry;

class PictureSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet = loadPicture(assets::kSheet);
    ASSERT_TRUE(sheet.loaded());
    ASSERT_EQ(sheet.width, kSheetWidth);
    ASSERT_EQ(sheet.height, kSheetHeight);
    // Cell (19, 8) is empty background by the sheet's layout.
    background = sheet.at(19 * kCellWidth, 8 * kCellHeight);
  }

  // How many pixels of the rectangle differ from the sheet's empty background.
  int paintedPixels(int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += sheet.at(i, j) != background;
    }
    return n;
  }

  int paintedInCell(int column, int row) const {
    return paintedPixels(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
  }

  Image sheet;
  uint32_t background = 0;
};

TEST_F(PictureSheet, EveryTileCellHoldsAWholeTile) {
  const int cellArea = kCellWidth * kCellHeight;
  // The blank tile and the faces of codes 1..159.
  for (int code = 0; code <= 159; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(paintedPixels(sheetX(code), sheetY(code), kCellWidth, kCellHeight), cellArea);
  }
  for (int column = 16; column <= 19; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(paintedInCell(column, kObstacleSheetRow), cellArea);
  }
  for (int i = 0; i < kVictoryLetterCount; ++i) {
    EXPECT_EQ(paintedInCell(kVictoryFirstColumn + i, kVictoryUprightRow), cellArea);
    EXPECT_EQ(paintedInCell(kVictoryFirstColumn + i, kVictoryUpsideDownRow), cellArea);
  }
}

TEST_F(PictureSheet, TheRestOfRowsEightAndNineIsEmpty) {
  for (int row = 8; row <= 9; ++row) {
    for (int column = 0; column < kSheetColumns; ++column) {
      bool letters =
          column >= kVictoryFirstColumn && column < kVictoryFirstColumn + kVictoryLetterCount;
      bool outlines = row == kObstacleSheetRow && column >= 16;
      bool digits = row == 8 && column * kCellWidth < 10 * kDigitWidth;
      if (letters || outlines) continue;
      SCOPED_TRACE(::testing::Message() << "cell " << column << ", " << row);
      if (digits) {
        // Only the strip's twenty rows are painted; above and below it is background.
        int x = column * kCellWidth, y = row * kCellHeight;
        int stripWidth = std::min(kCellWidth, 10 * kDigitWidth - x);
        EXPECT_EQ(paintedPixels(x, y, kCellWidth, kDigitStripTop - y), 0);
        EXPECT_EQ(paintedPixels(x, kDigitStripTop + kDigitHeight, kCellWidth,
                                y + kCellHeight - kDigitStripTop - kDigitHeight),
                  0);
        EXPECT_EQ(
            paintedPixels(x + stripWidth, kDigitStripTop, kCellWidth - stripWidth, kDigitHeight),
            0);
      } else {
        EXPECT_EQ(paintedInCell(column, row), 0);
      }
    }
  }
}

TEST_F(PictureSheet, TheTenDigitsAreTenDifferentPictures) {
  for (int a = 0; a < 10; ++a) {
    EXPECT_GT(paintedPixels(kDigitWidth * a, kDigitStripTop, kDigitWidth, kDigitHeight),
              kDigitWidth * kDigitHeight * 9 / 10);
    for (int b = a + 1; b < 10; ++b) {
      int differing = 0;
      for (int y = 0; y < kDigitHeight; ++y) {
        for (int x = 0; x < kDigitWidth; ++x) {
          double d = lightness(sheet, kDigitWidth * a + x, kDigitStripTop + y) -
                     lightness(sheet, kDigitWidth * b + x, kDigitStripTop + y);
          differing += std::abs(d) > 30;
        }
      }
      EXPECT_GT(differing, 12) << "digits " << a << " and " << b;
    }
  }
}

// A letter's red ink, as a mask over the cell.
std::vector<bool> inkMask(const Image& sheet, int column, int row) {
  std::vector<bool> mask;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      int px = column * kCellWidth + x, py = row * kCellHeight + y;
      mask.push_back(sheet.red(px, py) > 120 && sheet.green(px, py) < 90);
    }
  }
  return mask;
}

TEST_F(PictureSheet, VictoryLettersAreTurnedUpsideDownInRowNine) {
  // The face of a tile is the 37 by 55 rectangle at the cell's corner; turning it half a turn
  // about its centre sends pixel (x, y) to (36 - x, 54 - y).
  for (int i = 0; i < kVictoryLetterCount; ++i) {
    SCOPED_TRACE(i);
    int column = kVictoryFirstColumn + i;
    std::vector<bool> upright = inkMask(sheet, column, kVictoryUprightRow);
    std::vector<bool> turned = inkMask(sheet, column, kVictoryUpsideDownRow);
    int ink = 0, mismatches = 0, unturned = 0;
    for (int y = 0; y < 55; ++y) {
      for (int x = 0; x < 37; ++x) {
        bool up = upright[y * kCellWidth + x];
        ink += up;
        mismatches += up != turned[(54 - y) * kCellWidth + (36 - x)];
        unturned += up != turned[y * kCellWidth + x];
      }
    }
    EXPECT_GT(ink, 60);
    EXPECT_LE(mismatches, ink / 20);
    // Symmetrical letters (I, O) read the same turned; the others must differ unturned.
    if (i != 1 && i != 4 && i != 5) {
      EXPECT_GT(unturned, ink / 5);
    }
  }
}

TEST_F(PictureSheet, TheObstacleIsAStarOutlineUnlikeTheOtherOutlines) {
  // The obstacle's star has five points; a circle outline has none. Count the engraved dark
  // pixels crossed on a ring through the star's points and its notches.
  auto darkOnRing = [&](int column, double radius) {
    double cx = column * kCellWidth + 18.5, cy = kObstacleSheetRow * kCellHeight + 28;
    int runs = 0;
    bool previous = false;
    for (int step = 0; step <= 720; ++step) {
      double a = step * 3.14159265358979 / 360;
      int x = static_cast<int>(cx + radius * std::cos(a));
      int y = static_cast<int>(cy + radius * std::sin(a));
      bool dark = lightness(sheet, x, y) < 32;
      runs += dark && !previous;
      previous = dark;
    }
    return runs;
  };
  EXPECT_GE(darkOnRing(kObstacleSheetColumn, 10), 8);  // ten star edges crossed
  EXPECT_LE(darkOnRing(16, 10), 1);                    // a plain circle: none inside
}

}  // namespace
}  // namespace kestrano::testing
