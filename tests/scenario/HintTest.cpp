// The hint's removal: which pair goes, the animation and the lock around it, what a hint that
// finds nothing leaves, and a tableau with obstacles cleared by hints alone.
#include <gtest/gtest.h>

#include "board/Hint.h"
#include "rules/HintSearch.h"
#include "scenario/BoardScreen.h"

namespace kestrano {
namespace {

using testing::cellShowsBackground;
using testing::cellShowsCode;
using testing::fieldMatchesBoard;
using testing::PassRecorder;

// Each test starts a headless game; the helpers set up a pick made halfway and check the settled
// state that every hint must leave.
class HintTest : public ::testing::Test {
 protected:
  void SetUp() override { h.start(); }
  GameState& s() { return h.game.state; }
  // A first tile picked by the player, framed by the mark.
  void halfPick(Cell first) {
    // Sets the first pick and shows the mark on that cell's area directly, without a mouse click,
    // so the tests can check that useHint drops it.
    s().firstCol = first.col;
    s().firstRow = first.row;
    h.game.fdJong.imgMark.move(geometry::cellAreaX(first.col), geometry::cellAreaY(first.row));
    h.game.fdJong.imgMark.show();
  }
  void expectSettled() {
    // Checked after a hint that removed a pair and after one that found none: the lock is
    // released, all four pick coordinates are kNone and the mark is hidden.
    EXPECT_FALSE(s().inputLock);
    EXPECT_EQ(s().firstCol, kNone);
    EXPECT_EQ(s().firstRow, kNone);
    EXPECT_EQ(s().secondCol, kNone);
    EXPECT_EQ(s().secondRow, kNone);
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
  }
  testing::HeadlessGame h;
};

TEST_F(HintTest, PairsGoInReadingOrderWithTheAnimationWhenTheyDoNotTouch) {
  // b in row 1 comes first and touches; then a, two rows apart; c last.
  // clang-format off
  testing::dealRows(h, {
      "....................",
      "...........bb.......",
      "..a.................",
      "....................",
      "..a.......c.........",
      "....................",
      "..........c.........",
      "....................",
      "....................",
      "....................",
  });
  // clang-format on
  halfPick({10, 4});

  const std::int64_t start = h.backend.nowMs();
  useHint(h.game);
  // The b pair touches, so it goes without the ball animation and no time passes on the simulated
  // clock.
  EXPECT_EQ(h.backend.nowMs(), start);
  EXPECT_EQ(s().board(11, 1), kEmpty);
  EXPECT_EQ(s().board(12, 1), kEmpty);
  EXPECT_EQ(s().board(2, 2), 1);
  EXPECT_TRUE(cellShowsBackground(h.game, {11, 1}));
  EXPECT_TRUE(cellShowsBackground(h.game, {12, 1}));
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  expectSettled();

  // The pick is made again because the first hint cancelled it.
  halfPick({10, 4});
  PassRecorder recorder(h);
  const std::int64_t second = h.backend.nowMs();
  useHint(h.game);
  // Down from (2, 2) over the empty (2, 3): two balls.
  EXPECT_EQ(h.backend.nowMs() - second, 150 * 2 + 50);
  EXPECT_TRUE(testing::trailAsExpected(recorder.passes, second, {{70, 160}, {70, 220}}));
  // Every frame presented during the path has input locked and the mark hidden.
  for (const auto& pass : recorder.passes) {
    EXPECT_TRUE(pass.inputLock);
    EXPECT_FALSE(pass.markVisible);
  }
  EXPECT_EQ(s().board(2, 2), kEmpty);
  EXPECT_EQ(s().board(2, 4), kEmpty);
  // The picked c at (10, 4) stays: the hint took the a pair by reading order, not the player's
  // tile.
  EXPECT_EQ(s().board(10, 4), 3);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  expectSettled();
}

TEST_F(HintTest, NothingToRemoveCancelsThePickAndReleasesTheLock) {
  // The only pair: one a is walled in by obstacles.
  // clang-format off
  testing::dealRows(h, {
      "....................",
      "....................",
      "....................",
      ".....#..............",
      "....#a#....a........",
      ".....#..............",
      "....................",
      "....................",
      "....................",
      "....................",
  });
  // clang-format on
  halfPick({11, 4});
  int presses = 0;
  bool lockedAtPress = false;
  // The handler records the lock at the moment the press arrives; the test expects it held, so the
  // press queued just before is handled inside useHint while the lock is on.
  h.game.fdJong.pctEcran.onMouseDown = [&](const platform::MouseEvent&) {
    ++presses;
    lockedAtPress = s().inputLock;
  };
  // The board, the screen picture and the clock are captured so that a hint finding nothing can be
  // shown to change no cell, no pixel and no time, and to play no sound.
  const Board before = s().board;
  const platform::Image picture = h.game.fdJong.pctEcran.image();
  const std::int64_t start = h.backend.nowMs();
  h.backend.headlessAudio().log.clear();
  h.backend.pressAt(300, 300);
  useHint(h.game);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(lockedAtPress);
  EXPECT_EQ(s().board.cells, before.cells);
  EXPECT_EQ(h.game.fdJong.pctEcran.image().pixels(), picture.pixels());
  EXPECT_EQ(h.backend.nowMs(), start);
  EXPECT_TRUE(h.backend.headlessAudio().log.empty());
  expectSettled();
}

TEST_F(HintTest, HintsAloneClearATableauWithObstaclesWhichStayDrawn) {
  // Tableau 240 is dealt from the game's data; the obstacles are collected first and the test
  // expects four of them.
  constexpr int kTableau = 240;
  s().currentTableau = kTableau;
  clearPlayArea(h.game);
  dealTableau(h.game);
  std::vector<Cell> obstacles;
  for (int row = 1; row <= kFieldRows; ++row) {
    for (int col = 1; col <= kFieldColumns; ++col) {
      if (s().board(col, row) == kObstacleCode) obstacles.push_back({col, row});
    }
  }
  ASSERT_EQ(obstacles.size(), 4u);

  int hints = 0;
  // The cap of 20 stops the loop if a hint removes nothing; each pass checks that useHint removes
  // exactly the pair findHint predicts, and nothing else.
  while (!boardCleared(s().board) && hints < 20) {
    const std::optional<HintPair> expected = findHint(s().board);
    ASSERT_TRUE(expected.has_value()) << "stuck after " << hints << " hints";
    const Board before = s().board;
    useHint(h.game);
    ++hints;
    Board after = before;
    after.at(expected->first) = kEmpty;
    after.at(expected->second) = kEmpty;
    EXPECT_EQ(s().board.cells, after.cells) << "hint " << hints;
    EXPECT_TRUE(fieldMatchesBoard(h.game)) << "hint " << hints;
    expectSettled();
  }
  // Ten hints clear the board, and each hint removes one pair.
  EXPECT_EQ(hints, 10);
  EXPECT_TRUE(boardCleared(s().board));
  // Every obstacle is still on the board after the clearing and is still drawn with its code.
  for (Cell c : obstacles) {
    EXPECT_EQ(s().board.at(c), kObstacleCode);
    EXPECT_TRUE(cellShowsCode(h.game, c, kObstacleCode));
  }
}

}  // namespace
}  // namespace kestrano
