// Dealing a tableau: the board it leaves, the pictures, the pace of the face-up pass, the clock,
// the best time and the sounds.
#include <gtest/gtest.h>

#include "board/Rules.h"
#include "board/screen/Deal.h"
#include "game/AssetNames.h"
#include "scenario/BoardScreen.h"
#include "sound/Sound.h"

namespace kestrano {
namespace {

using testing::cellShowsBackground;
using testing::cellShowsCode;
using testing::fieldMatchesBoard;

// Each test starts a game and checks that the full catalogue of 400 layouts is loaded before it
// touches currentTableau.
class DealTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    ASSERT_EQ(h.game.state.layoutCount, kCatalogueSize);
  }
  GameState& s() { return h.game.state; }
  // The board a deal of `tableau` must leave: that tableau's record in the loaded layout data,
  // decoded.
  Board recordBoard(int tableau) { return decodeRecord(layoutRecord(s().layoutData, tableau)); }
  static constexpr int kCatalogueSize = 400;
  testing::HeadlessGame h;
};

TEST_F(DealTest, FaceUpPassTakesOneTenthOfASecondPerOccupiedCellAndSetsTheClock) {
  struct Case {
    int tableau;
    int occupied;
    int allowance;
  };
  // 230: a full field; 10: 24 tiles; 240: 20 tiles and 4 obstacles, paced and timed alike.
  for (const Case c : {Case{230, 144, 570}, Case{10, 24, 90}, Case{240, 24, 90}}) {
    s().currentTableau = c.tableau;
    const std::int64_t start = h.backend.nowMs();
    const std::int64_t slept = h.backend.totalSleptMs;
    clearPlayArea(h.game);
    dealTableau(h.game);
    // The face-up pass sleeps 100 ms for each occupied cell, so the clock and the total slept both
    // move by 100 × occupied, for example 14400 ms for tableau 230.
    EXPECT_EQ(h.backend.nowMs() - start, 100 * c.occupied) << c.tableau;
    EXPECT_EQ(h.backend.totalSleptMs - slept, 100 * c.occupied) << c.tableau;
    // The allowance is set both as the time left and as the time allowed, and the clock bar is as
    // many pixels wide as there are seconds.
    EXPECT_EQ(s().timeLeft, c.allowance) << c.tableau;
    EXPECT_EQ(s().timeAllowed, c.allowance) << c.tableau;
    EXPECT_EQ(h.game.fdJong.imgTime.rect().w, c.allowance) << c.tableau;
    EXPECT_EQ(h.game.fdJong.imgTime.rect().h, geometry::kClockBarHeight);
    EXPECT_TRUE(h.game.fdJong.pctEcran.visible());
  }
}

TEST_F(DealTest, BoardAndPicturesFollowTheRecordWhateverThePreviousTableauLeft) {
  s().currentTableau = 230;  // a full field, so every cell of the next one is drawn over
  clearPlayArea(h.game);
  dealTableau(h.game);
  // Junk in the edges, 77 along the top and bottom rows and 5 along the left and right columns,
  // which tableau 0's deal must overwrite, its empty cells included.
  for (int c = 0; c < kBoardColumns; ++c) {
    s().board(c, 0) = 77;
    s().board(c, kBoardRows - 1) = 77;
  }
  for (int r = 0; r < kBoardRows; ++r) {
    s().board(0, r) = 5;
    s().board(kBoardColumns - 1, r) = 5;
  }

  s().currentTableau = 0;
  clearPlayArea(h.game);
  dealTableau(h.game);
  EXPECT_EQ(s().board.cells, recordBoard(0).cells);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  // What the area shows is on the screen too.
  const auto& area = geometry::kPctEcran;
  // The presented frame matches the area's image, so the deal has put the area on the screen.
  EXPECT_TRUE(platform::samePixels(h.backend.lastFrame(), area.x, area.y,
                                   h.game.fdJong.pctEcran.image(), 0, 0, area.w, area.h));
}

TEST_F(DealTest, TilesLieFaceDownUntilTheirTurnAndTheBoardFillsInRecordOrder) {
  s().currentTableau = 0;
  // Kept to check which cells are not yet written at the time of the snapshot.
  const Board before = s().board;
  const Board dealt = recordBoard(0);
  std::vector<Cell> occupied;
  // Record order is the order of the deal; only the occupied cells are collected.
  for (int k = 0; k < kRecordSize; ++k) {
    if (dealt.at(recordCell(k)) != kEmpty) occupied.push_back(recordCell(k));
  }
  ASSERT_EQ(occupied.size(), 16u);

  // Ticks come at the event passes: the one at 250 ms runs before the fourth tile turns up.
  int ticks = 0;
  platform::Image seen;
  Board boardSeen;
  platform::Timer snapshot(h.ws, 250, [&] {
    if (++ticks == 1) {
      seen = h.game.fdJong.pctEcran.image();
      boardSeen = s().board;
    }
  });
  snapshot.start();
  clearPlayArea(h.game);
  dealTableau(h.game);
  snapshot.stop();
  EXPECT_GT(ticks, 1);  // timers keep ticking through the deal
  ASSERT_FALSE(seen.empty());

  for (std::size_t i = 0; i < occupied.size(); ++i) {
    const Cell c = occupied[i];
    // At 250 ms, with 100 ms for each tile, the first three tiles show their faces and the rest
    // show the blank tile's picture.
    const std::int32_t shown = i < 3 ? dealt.at(c) : kBlankTile;
    EXPECT_TRUE(platform::samePixels(seen, geometry::cellAreaX(c.col), geometry::cellAreaY(c.row),
                                     h.game.pictures.sheet, geometry::sheetX(shown),
                                     geometry::sheetY(shown), geometry::kCellWidth,
                                     geometry::kCellHeight))
        << "tile " << i;
  }
  // The board is written up to the fourth tile's cell, the rest still holds what it held.
  const int fourth = recordIndex(occupied[3]);
  for (int k = 0; k < kRecordSize; ++k) {
    const Cell c = recordCell(k);
    // The fourth tile's value is already on the board although its picture is still blank; later
    // cells still hold the board from before.
    EXPECT_EQ(boardSeen.at(c), k <= fourth ? dealt.at(c) : before.at(c)) << k;
  }
}

TEST_F(DealTest, DealtEffectPlaysThenTheMusicStops) {
  s().currentTableau = 1;
  // Music plays first so that the deal's stopping of it shows in the log, which is then cleared to
  // hold only the deal's sounds.
  playMusic(h.game);
  h.backend.headlessAudio().log.clear();
  clearPlayArea(h.game);
  dealTableau(h.game);
  const std::string dealt = s().appFolder + assets::kEffectDealt;
  EXPECT_EQ(h.backend.headlessAudio().log,
            (std::vector<std::string>{"stop effect", "effect " + dealt, "stop music"}));
}

TEST_F(DealTest, StoredBestTimeIsCappedToTheAllowance) {
  struct Case {
    int stored;
    int expected;
  };
  // Tableau 160 has 84 occupied cells: 330 seconds.
  for (const Case c :
       {Case{400, 330}, Case{331, 330}, Case{330, 330}, Case{200, 200}, Case{kNoRecordTime, 330}}) {
    s().currentTableau = 160;
    s().bestTimes[160] = c.stored;
    // The next tableau's 400 stays as it is, since only the dealt tableau is capped.
    s().bestTimes[161] = 400;
    dealTableau(h.game);
    EXPECT_EQ(s().timeAllowed, 330);
    EXPECT_EQ(s().bestTimes[160], c.expected) << c.stored;
    EXPECT_EQ(s().bestTimes[161], 400);
  }
}

TEST_F(DealTest, ClearPlayAreaCopiesTheBackgroundWithoutShowingIt) {
  const platform::Rect whole{0, 0, geometry::kPctEcran.w, geometry::kPctEcran.h};
  platform::Image& image = h.game.fdJong.pctEcran.drawIn(whole);
  // Filled first, so that the copied background can be seen over it.
  image.fill(whole, platform::rgb(1, 2, 3));
  // The count of presented frames must not change, because the copy goes into the area's image
  // only.
  const int presents = h.backend.presents;
  clearPlayArea(h.game);
  const auto& area = geometry::kPctEcran;
  EXPECT_TRUE(platform::samePixels(image, 0, 0, h.game.pictures.background, area.x, area.y, area.w,
                                   area.h));
  EXPECT_EQ(h.backend.presents, presents);
}

TEST_F(DealTest, TableauOutsideTheCatalogueIsNeverDealt) {
  s().currentTableau = 0;
  dealTableau(h.game);
  const Board before = s().board;
  const std::int64_t start = h.backend.nowMs();
  // 400 is one past the last tableau and -1 is below the first; neither changes the board or the
  // clock.
  for (int t : {kCatalogueSize, -1}) {
    s().currentTableau = t;
    dealTableau(h.game);
  }
  EXPECT_EQ(s().board.cells, before.cells);
  EXPECT_EQ(h.backend.nowMs(), start);
  // The time left is still the 60 s from tableau 0's deal.
  EXPECT_EQ(s().timeLeft, 60);
}

}  // namespace
}  // namespace kestrano
