// Removing the player's pair: refusal, removal of touching tiles, the path animation with its
// balls and pauses, what runs meanwhile, and a whole tableau cleared pair by pair.
#include <gtest/gtest.h>

#include "board/Removal.h"
#include "game/AssetNames.h"
#include "rules/Certificates.h"
#include "rules/PathSearch.h"
#include "scenario/BoardScreen.h"
#include "support/Boards.h"
#include "support/ClearingSequences.h"

namespace kestrano {
namespace {

using testing::BoardText;
using testing::cellShowsBackground;
using testing::fieldMatchesBoard;
using testing::PassRecorder;
using Places = std::vector<std::pair<int, int>>;

// clang-format off
// One pair whose tiles touch.
constexpr BoardText kTouchingPair = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".....aa.............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// The a pair joined straight across the empty cell between them.
constexpr BoardText kStraightOverAnEmptyCell = {
    "....................",
    "....................",
    "....................",
    "...b................",
    "...a.a..............",
    "...b................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

class RemovalTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture, so every test starts with its own started game and
  // an empty record of presses.
  void SetUp() override { h.start(); }
  GameState& s() { return h.game.state; }
  // The player's picks as the picking handler leaves them: the mark on the first tile.
  void pick(Cell first, Cell second) {
    s().firstCol = first.col;
    s().firstRow = first.row;
    s().secondCol = second.col;
    s().secondRow = second.row;
    s().pairPicked = true;
    // The mark is placed by the playing-area measure cellAreaX/Y, the same one the path test uses
    // when it expects the mark to have moved onto the second tile while the balls are shown.
    h.game.fdJong.imgMark.move(geometry::cellAreaX(first.col), geometry::cellAreaY(first.row));
    h.game.fdJong.imgMark.show();
  }
  // Presses on the playing area are recorded with the lock as it stood.
  void recordPresses() {
    // This replaces the playing area's own mouse-down handler, so a press never picks a tile here.
    // It only notes the virtual time and the lock at the moment an event pass handles it, not when
    // it was queued.
    h.game.fdJong.pctEcran.onMouseDown = [this](const platform::MouseEvent&) {
      pressesSeen.push_back({h.backend.nowMs(), s().inputLock});
    };
  }
  // Queues a press and a release at one instant on a point the tests take to lie on the playing
  // area. Nothing is handled until some event pass runs, so the record shows whether tryRemovePair
  // ran one.
  void pressOnBoardAt(std::int64_t timeMs) {
    h.backend.pressAt(300, 300, platform::kLeftButton, timeMs);
    h.backend.releaseAt(300, 300, platform::kLeftButton, timeMs);
  }
  struct Press {
    std::int64_t atMs;
    bool locked;
  };
  // One entry per press handled. Its size counts the event passes that reached a queued press.
  std::vector<Press> pressesSeen;
  testing::HeadlessGame h;
};

// Each case must leave tryRemovePair before it takes the lock: no event pass, no sound, no change
// to the board and no virtual time spent.
TEST_F(RemovalTest, WithoutAWholePairNothingHappensAtAll) {
  testing::dealRows(h, kTouchingPair);
  recordPresses();
  const Board before = s().board;
  // No first pick; a first pick whose second is missing (the search would leave the grid).
  for (const auto& [first, second] :
       {std::pair{kNoCell, Cell{5, 4}}, std::pair{Cell{5, 4}, kNoCell}}) {
    s().firstCol = first.col;
    s().firstRow = first.row;
    s().secondCol = second.col;
    s().secondRow = second.row;
    const std::int64_t start = h.backend.nowMs();
    // Cleared per case so the empty-sound check covers this call alone.
    h.sound.clearCalls();
    pressOnBoardAt(start);
    tryRemovePair(h.game);
    EXPECT_FALSE(s().inputLock);
    EXPECT_TRUE(pressesSeen.empty());  // not even an event pass
    EXPECT_TRUE(h.sound.calls().empty());
    EXPECT_EQ(s().board.cells, before.cells);
    EXPECT_EQ(h.backend.nowMs(), start);
    // The pass here does handle the queued press, without the lock, so the record is cleared
    // afterwards. The second case then starts with nothing queued and nothing recorded.
    h.ws.doEvents();
    pressesSeen.clear();
  }
}

TEST_F(RemovalTest, NoPathSoundsTheRefusalAndChangesNothingElse) {
  // The first a is walled in by b tiles.
  // clang-format off
  testing::dealRows(h, {
      "....................",
      "....................",
      "....................",
      ".....b..............",
      "....bab....a........",
      ".....b..............",
      "....................",
      "....................",
      "....................",
      "....................",
  });
  // clang-format on
  recordPresses();
  // The walled-in a at (5, 4) is the first pick and the free a at (11, 4) the second, so the
  // search from the first tile finds no way out.
  pick({5, 4}, {11, 4});
  const Board before = s().board;
  // Kept so that afterwards the playing area's pixels can be checked as untouched.
  const platform::Image picture = h.game.fdJong.pctEcran.image();
  const platform::Rect mark = h.game.fdJong.imgMark.rect();
  const std::int64_t start = h.backend.nowMs();
  // Cleared so that the log holds exactly the refusal's two lines: the current effect stopped,
  // then the refusal effect from the game folder.
  h.backend.headlessAudio().log.clear();
  pressOnBoardAt(start);
  tryRemovePair(h.game);

  EXPECT_EQ(h.backend.headlessAudio().log,
            (std::vector<std::string>{"stop effect",
                                      "effect " + s().appFolder + assets::kEffectRefused}));
  EXPECT_TRUE(s().inputLock);  // released by the caller
  // Exactly one pass, already under the lock: the lock is taken and one event pass runs before the
  // search, even when the search fails.
  ASSERT_EQ(pressesSeen.size(), 1u);
  EXPECT_TRUE(pressesSeen[0].locked);
  EXPECT_EQ(s().board.cells, before.cells);
  EXPECT_EQ((Cell{s().firstCol, s().firstRow}), (Cell{5, 4}));
  EXPECT_EQ((Cell{s().secondCol, s().secondRow}), (Cell{11, 4}));
  EXPECT_TRUE(h.game.fdJong.imgMark.visible());
  EXPECT_EQ(h.game.fdJong.imgMark.rect(), mark);
  EXPECT_EQ(h.game.fdJong.pctEcran.image().pixels(), picture.pixels());
  // A refusal spends no virtual time.
  EXPECT_EQ(h.backend.nowMs(), start);
}

TEST_F(RemovalTest, TouchingTilesGoWithoutAnimation) {
  struct Case {
    BoardText rows;
    Cell first, second;
  };
  // clang-format off
  const Case cases[] = {
      {kTouchingPair, {5, 4}, {6, 4}},
      // diagonal
      {{
         "....................",
         "....................",
         "....................",
         "....................",
         ".....a..............",
         ".....ba.............",
         "....................",
         "....................",
         "....................",
         "....................",
       },
       {5, 4}, {6, 5}},
  };
  // clang-format on
  recordPresses();
  // All cases share one game. Each deals its own rows and clears the press record, and the lock is
  // reset at the end so the next case starts unlocked.
  for (const Case& c : cases) {
    testing::dealRows(h, c.rows);
    pick(c.first, c.second);
    // Records each event pass; here it only shows that no ball ever came up.
    PassRecorder recorder(h);
    const std::int64_t start = h.backend.nowMs();
    h.backend.headlessAudio().log.clear();
    pressesSeen.clear();
    pressOnBoardAt(start);
    tryRemovePair(h.game);
    EXPECT_EQ(h.backend.nowMs(), start);
    // The one event pass before the search, already under the lock.
    ASSERT_EQ(pressesSeen.size(), 1u);
    EXPECT_TRUE(pressesSeen[0].locked);
    EXPECT_FALSE(recorder.anyBallShown());
    EXPECT_TRUE(h.backend.headlessAudio().log.empty());  // a removal has no sound of its own
    EXPECT_EQ(s().board.at(c.first), kEmpty);
    EXPECT_EQ(s().board.at(c.second), kEmpty);
    EXPECT_TRUE(cellShowsBackground(h.game, c.first));
    EXPECT_TRUE(cellShowsBackground(h.game, c.second));
    EXPECT_TRUE(fieldMatchesBoard(h.game));
    EXPECT_EQ(s().firstCol, kNone);
    EXPECT_EQ(s().firstRow, kNone);
    EXPECT_EQ(s().secondCol, kNone);
    EXPECT_EQ(s().secondRow, kNone);
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    // tryRemovePair leaves the lock set even after a removal; only the test, like the play loop,
    // lets it go.
    EXPECT_TRUE(s().inputLock);
    s().inputLock = false;
  }
}

// Each case gives one ball per cell of the path's length. For the row 0 case the path goes up 1,
// across 3 and down 1, which makes 5 balls.
TEST_F(RemovalTest, PathIsTracedBallByBallThenClearedAndBothTilesErased) {
  struct Case {
    const char* name;
    BoardText rows;
    Cell first, second;
    Places balls;  // left, top in the playing area
  };
  // clang-format off
  const Case cases[] = {
      {"straight, over the empty cell",
       kStraightOverAnEmptyCell,
       {3, 4},
       {5, 4},
       {{150, 220}, {190, 220}}},
      {"through row 0",
       {
        "....................",
        "...abca.............",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
       },
       {3, 1},
       {6, 1},
       {{110, 0}, {150, 0}, {190, 0}, {230, 0}, {230, 40}}},
      {"through row 9",
       {
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "...d..d.............",
        "...abca.............",
        "....................",
       },
       {3, 8},
       {6, 8},
       {{110, 500}, {150, 500}, {190, 500}, {230, 500}, {230, 460}}},
      {"through column 0",
       {
        "....................",
        "....................",
        "....................",
        ".a..................",
        ".b..................",
        ".c..................",
        ".a..................",
        "....................",
        "....................",
        "....................",
       },
       {1, 3},
       {1, 6},
       {{0, 160}, {0, 220}, {0, 280}, {0, 340}, {30, 340}}},
      {"through column 19",
       {
        "....................",
        "....................",
        "....................",
        ".................da.",
        "..................b.",
        "..................c.",
        "..................a.",
        "....................",
        "....................",
        "....................",
       },
       {18, 3},
       {18, 6},
       {{740, 160}, {740, 220}, {740, 280}, {740, 340}, {710, 340}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::dealRows(h, c.rows);
    pick(c.first, c.second);
    PassRecorder recorder(h);
    const std::int64_t start = h.backend.nowMs();
    tryRemovePair(h.game);
    const int length = static_cast<int>(c.balls.size());
    // The removal takes 150 ms per ball plus 50. Two balls take 350 ms; five take 800 ms.
    EXPECT_EQ(h.backend.nowMs() - start, 150 * length + 50);
    // The recorded passes must show the balls at the listed places, at times counted from `start`.
    EXPECT_TRUE(testing::trailAsExpected(recorder.passes, start, c.balls));
    // Every pass of the animation runs under the lock.
    for (const auto& pass : recorder.passes) {
      EXPECT_TRUE(pass.inputLock);
      // The mark frames the second tile while the path is shown.
      EXPECT_TRUE(pass.markVisible);
      EXPECT_EQ(pass.mark.x, geometry::cellAreaX(c.second.col));
      EXPECT_EQ(pass.mark.y, geometry::cellAreaY(c.second.row));
    }
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    // When the call returns, neither the mark nor any ball is left showing.
    for (const auto* ball : h.game.fdJong.imgBille) EXPECT_FALSE(ball->visible());
    EXPECT_EQ(s().board.at(c.first), kEmpty);
    EXPECT_EQ(s().board.at(c.second), kEmpty);
    EXPECT_TRUE(fieldMatchesBoard(h.game));
    EXPECT_EQ(s().firstCol, kNone);
    EXPECT_EQ(s().secondRow, kNone);
    s().inputLock = false;
  }
}

// The pair at (1, 1) and (18, 1) takes the 19-cell way round, so the removal lasts 150 × 19 + 50 =
// 2900 ms.
TEST_F(RemovalTest, LongestRingPathShowsNineteenBalls) {
  testing::dealRows(h, testing::kLongestRingPath);
  pick({1, 1}, {18, 1});
  PassRecorder recorder(h);
  const std::int64_t start = h.backend.nowMs();
  tryRemovePair(h.game);
  EXPECT_EQ(h.backend.nowMs() - start, 150 * 19 + 50);
  std::size_t most = 0;
  // The largest ball count in any one pass must be 19, so at some point the whole path is up at
  // once.
  for (const auto& pass : recorder.passes) most = std::max(most, pass.balls.size());
  EXPECT_EQ(most, 19u);
}

TEST_F(RemovalTest, PressesDuringTheAnimationMeetTheLockAndChangeNothing) {
  testing::dealRows(h, kStraightOverAnEmptyCell);
  recordPresses();
  pick({3, 4}, {5, 4});
  const std::int64_t start = h.backend.nowMs();
  // Both presses are queued before the call and fall inside its 350 ms: one at 120 ms and one at
  // 260 ms.
  pressOnBoardAt(start + 120);
  pressOnBoardAt(start + 260);
  tryRemovePair(h.game);
  // Each is handled at the next event pass: the first and the last of the clearing.
  ASSERT_EQ(pressesSeen.size(), 2u);
  // The press at 120 ms waits for the pass at 200 ms and the one at 260 ms for the pass at 300 ms.
  // No pass in between handles them any earlier.
  EXPECT_EQ(pressesSeen[0].atMs, start + 200);
  EXPECT_EQ(pressesSeen[1].atMs, start + 300);
  EXPECT_TRUE(pressesSeen[0].locked);
  EXPECT_TRUE(pressesSeen[1].locked);
}

// Sums the straight legs from `from` through the corners that are set to `to`, skipping any corner
// equal to kNoCell. A path turning at (3, 0) and (6, 0) between (3, 1) and (6, 1) gives 1 + 3 + 1
// = 5 cells.
int pathLength(Cell from, const PathResult& path, Cell to) {
  int length = 0;
  Cell at = from;
  for (Cell next : {path.corner1, path.corner2, to}) {
    if (next == kNoCell) continue;
    length += std::abs(next.col - at.col) + std::abs(next.row - at.row);
    at = next;
  }
  return length;
}

TEST_F(RemovalTest, FirstTableauIsClearedPairByPairInACertifiedOrder) {
  ASSERT_FALSE(testing::clearingSequences().empty());
  // The first certified sequence must clear tableau 0 in exactly 8 pairs.
  const ClearingSequence& order = testing::clearingSequences()[0];
  ASSERT_EQ(order.size(), 8u);

  // Tableau 0 is dealt on an emptied play area, and the field must match the board before the
  // first move.
  s().currentTableau = 0;
  clearPlayArea(h.game);
  dealTableau(h.game);
  ASSERT_TRUE(fieldMatchesBoard(h.game));
  int animated = 0;
  for (const PairMove& move : order) {
    SCOPED_TRACE(::testing::Message()
                 << "pair (" << move.first.col << ", " << move.first.row << ") (" << move.second.col
                 << ", " << move.second.row << ")");
    // Before each move both cells must still hold the same tile and a path must exist, so the
    // sequence stays valid in the order given.
    ASSERT_EQ(s().board.at(move.first), s().board.at(move.second));
    const PathResult path = findPath(s().board, move.first, move.second);
    ASSERT_TRUE(path.found);
    // Touching means at most one column and one row apart, diagonals included, as in the touching
    // test. Such a pair goes at once, taking 0 ms.
    const bool touching = std::abs(move.first.col - move.second.col) < 2 &&
                          std::abs(move.first.row - move.second.row) < 2;
    // Other pairs take 150 ms per cell of the found path plus 50, the same rule as the ball count.
    const int expectedMs = touching ? 0 : 150 * pathLength(move.first, path, move.second) + 50;
    // Counted so that the test fails if every pair touched and no animation was exercised.
    animated += touching ? 0 : 1;

    pick(move.first, move.second);
    const std::int64_t start = h.backend.nowMs();
    h.backend.headlessAudio().log.clear();
    h.sound.clearCalls();
    tryRemovePair(h.game);
    EXPECT_EQ(h.backend.nowMs() - start, expectedMs);
    // A removal makes no sound of its own, whether or not it is animated.
    EXPECT_TRUE(h.backend.headlessAudio().log.empty());
    EXPECT_TRUE(h.sound.calls().empty());
    EXPECT_EQ(s().board.at(move.first), kEmpty);
    EXPECT_EQ(s().board.at(move.second), kEmpty);
    EXPECT_TRUE(cellShowsBackground(h.game, move.first));
    EXPECT_TRUE(cellShowsBackground(h.game, move.second));
    EXPECT_TRUE(fieldMatchesBoard(h.game));
    EXPECT_EQ(s().firstCol, kNone);
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    EXPECT_TRUE(s().inputLock);
    s().inputLock = false;  // as the play loop does once the pair is gone
  }
  EXPECT_GT(animated, 0);
  // Once all 8 pairs are gone the board is empty.
  EXPECT_TRUE(boardCleared(s().board));
  const auto& area = geometry::kPctEcran;
  // An event pass puts the last state on the screen, and the whole playing area must then show the
  // background picture pixel for pixel.
  h.ws.doEvents();
  EXPECT_TRUE(platform::samePixels(h.backend.lastFrame(), area.x, area.y,
                                   h.game.pictures.background, area.x, area.y, area.w, area.h));
}

}  // namespace
}  // namespace kestrano
