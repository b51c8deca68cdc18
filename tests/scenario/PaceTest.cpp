// Time on a desktop where every frame costs time to draw and show: the animations keep the pace
// the game gives them, counted from their start, and the tableau clock keeps wall time through
// removals and late ticks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board/Deal.h"
#include "board/PathAnimation.h"
#include "board/Victory.h"
#include "rules/PathSearch.h"
#include "scenario/PlayScreen.h"
#include "support/Boards.h"

namespace kestrano {
namespace {

using testing::cellShowsCode;

// What a frame costs on a slow or busy desktop: a third of a dealt tile's pause.
constexpr int kFrameCostMs = 30;

// Within 1 % of the time the game gives an animation (never less than it).
::testing::AssertionResult onPace(std::int64_t tookMs, std::int64_t specifiedMs) {
  if (tookMs >= specifiedMs && 100 * (tookMs - specifiedMs) <= specifiedMs) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "took " << tookMs << " ms for " << specifiedMs;
}

class PaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.startPlaying();
    h.backend.presentCostMs = kFrameCostMs;
  }
  GameState& s() { return h.game.state; }
  testing::HeadlessGame h;
};

TEST_F(PaceTest, AFullDealTurnsATileUpEveryTenthOfASecondInRecordOrder) {
  constexpr int kFullField = 230;  // 144 tiles
  s().currentTableau = kFullField;
  const Board dealt = decodeRecord(layoutRecord(s().layoutData, kFullField));
  // When each tile, in record order, was first shown face up; the next one must still be down.
  std::vector<std::int64_t> turnedUp;
  h.backend.onPresent = [&] {
    const std::int64_t shownAt = h.backend.nowMs() - kFrameCostMs;
    while (turnedUp.size() < kRecordSize) {
      const Cell cell = recordCell(static_cast<int>(turnedUp.size()));
      if (!cellShowsCode(h.game, cell, dealt.at(cell))) {
        break;
      }
      turnedUp.push_back(shownAt);
    }
  };
  clearPlayArea(h.game);
  const std::int64_t start = h.backend.nowMs();
  dealTableau(h.game);
  h.backend.onPresent = nullptr;

  EXPECT_TRUE(onPace(h.backend.nowMs() - start, 144 * kDealPauseMs));
  ASSERT_EQ(turnedUp.size(), 144u);
  for (std::size_t i = 0; i < turnedUp.size(); ++i) {
    // Each tile has a frame of its own, shown on its step's deadline: the deal's start plus i
    // pauses, or one frame later when a frame (the tiles laid face down) came just before.
    const std::int64_t due = start + static_cast<std::int64_t>(i) * kDealPauseMs;
    EXPECT_GE(turnedUp[i], due) << i;
    EXPECT_LE(turnedUp[i], due + kFrameCostMs) << i;
  }
}

TEST_F(PaceTest, TheLongestPathKeepsItsPaceWhateverTheFramesCost) {
  testing::dealRows(h, testing::kLongestRingPath);
  s().firstCol = 1;
  s().firstRow = 1;
  s().secondCol = 18;
  s().secondRow = 1;
  const PathResult path = findPath(s().board, {1, 1}, {18, 1});
  ASSERT_TRUE(path.found);
  const std::int64_t start = h.backend.nowMs();
  showPath(h.game, path.corner1, path.corner2);
  // Nineteen balls at 100 ms, then twenty hidden at 50 ms.
  EXPECT_TRUE(onPace(h.backend.nowMs() - start, 150 * 19 + 50));
}

TEST_F(PaceTest, TheVictoryKeepsItsPaceWhateverTheFramesCost) {
  const std::int64_t start = h.backend.nowMs();
  showVictory(h.game);
  // 88 flips at 50 ms, 8 letters settling at 250 ms, then just over six seconds of waiting.
  EXPECT_TRUE(onPace(h.backend.nowMs() - start,
                     88 * kVictoryFlipPauseMs + 8 * kVictorySettlePauseMs + kVictoryWaitMs));
  EXPECT_FALSE(h.game.fdJong.pctEcran.visible());
}

TEST_F(PaceTest, TheClockKeepsWallTimeThroughAWholeTableauOfRemovals) {
  constexpr int kFullField = 230;
  for (int t = 0; t < s().layoutCount; ++t) {
    s().partySolved[t] = t != kFullField;
  }
  dealAndResume(h.game, kFirstTableau);
  ASSERT_EQ(s().currentTableau, kFullField);
  const std::int64_t clockStart = h.backend.nowMs();
  ASSERT_TRUE(h.game.fdJong.minuterie.running());

  // Every pair but the last: the board is never cleared, so the clock runs all along, its ticks
  // handled late inside the path animations and between frames that cost time.
  ClearingSequence moves = testing::clearingSequences()[kFullField];
  ASSERT_GT(moves.size(), 1u);
  moves.pop_back();
  testing::removePairs(h, moves);
  const std::int64_t elapsed = h.backend.nowMs() - clockStart;
  ASSERT_GT(elapsed, 60'000) << "a minute of play at least";
  ASSERT_TRUE(h.game.fdJong.minuterie.running());

  const std::int64_t ticks = s().timeAllowed - s().timeLeft;
  EXPECT_LE(std::abs(ticks - elapsed / 1000), 1)
      << ticks << " ticks in " << elapsed << " ms of wall time";
}

}  // namespace
}  // namespace kestrano
