// Picking tiles with the mouse on the playing area: what each press selects, drops or refuses,
// the release that removes a pair, and the presses that must change nothing.
#include <gtest/gtest.h>

#include "app/Picking.h"
#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"

namespace kestrano {
namespace {

using testing::clickCell;
using testing::effectsPlayed;
using testing::fieldMatchesBoard;
using testing::handleQueued;
using Effects = std::vector<std::string>;

constexpr const char* kPick = assets::kEffectPick;
constexpr std::int64_t kApart = 200;  // between two clicks of the player
constexpr const char* kRefused = assets::kEffectRefused;

// a (code 1) at (1, 1) and (5, 1), joined over the ring; b (code 2) at (2, 1) and (1, 2),
// touching; an obstacle at (4, 1).
// clang-format off
const testing::BoardText kLayout = {
    "....................",
    ".ab.#a..............",
    ".b..................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on
constexpr Cell kA1{1, 1}, kA2{5, 1}, kB1{2, 1}, kB2{1, 2}, kEmptyCell{3, 1}, kObstacle{4, 1};

class PickingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.startPlaying();
    testing::playLayouts(h, {kLayout});
    // Clearing the log after the layout is dealt keeps the deal's own sounds out of what
    // effectsPlayed reports, so each test compares only the sounds its presses caused.
    h.backend.headlessAudio().log.clear();
  }
  GameState& s() { return h.game.state; }
  Cell first() { return {s().firstCol, s().firstRow}; }
  Cell second() { return {s().secondCol, s().secondRow}; }
  // True only while the selection mark is visible and its top-left corner sits on the cell's area
  // coordinates; a hidden mark counts as on no cell, wherever it was left.
  bool markOn(Cell c) {
    const auto& mark = h.game.fdJong.imgMark;
    return mark.visible() && mark.rect().x == geometry::cellAreaX(c.col) &&
           mark.rect().y == geometry::cellAreaY(c.row);
  }
  testing::HeadlessGame h;
};

// The cases pin the cell grid: points below 20 fall in column or row 0, then columns are 40 px
// wide and rows 60 px tall, and fractions are cut, not rounded. For example, 739 gives 18 and
// 59.999 still gives 1, while 60 already gives 2.
TEST(CellRule, PointsOfThePlayingAreaFallInTheirCell) {
  struct Case {
    float x, y;
    int col, row;
  };
  const Case cases[] = {
      {19.0f, 19.0f, 0, 0},     {20.0f, 20.0f, 1, 1},    {59.0f, 79.0f, 1, 1},
      {59.999f, 79.999f, 1, 1}, {60.0f, 80.0f, 2, 2},    {739.0f, 499.0f, 18, 8},
      {740.0f, 500.0f, 19, 9},  {759.0f, 519.0f, 19, 9}, {0.0f, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    const PickedCell cell = cellAt(c.x, c.y);
    EXPECT_EQ(cell.col, c.col) << c.x << ", " << c.y;
    EXPECT_EQ(cell.row, c.row) << c.x << ", " << c.y;
  }
}

TEST_F(PickingTest, PressesOnNothingPickableDoNothingAndAreSilent) {
  struct Case {
    const char* name;
    int x, y;  // window pixels
    int button;
  };
  using geometry::kPctEcran;
  // The cases share one fixture and run in turn, so each also relies on the one before leaving
  // nothing selected.
  const Case cases[] = {
      {"margin, area (19, 19)", kPctEcran.x + 19, kPctEcran.y + 19, platform::kLeftButton},
      {"margin, right edge", kPctEcran.x + 745, kPctEcran.y + 100, platform::kLeftButton},
      {"empty cell", testing::cellX(kEmptyCell), testing::cellY(kEmptyCell), platform::kLeftButton},
      {"obstacle", testing::cellX(kObstacle), testing::cellY(kObstacle), platform::kLeftButton},
      {"right button, nothing selected", testing::cellX(kA1), testing::cellY(kA1),
       platform::kRightButton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // clickAt queues both the press and its release at the given window pixel.
    h.backend.clickAt(c.x, c.y, c.button);
    handleQueued(h);
    // None of these presses may select anything, show the mark or play any sound.
    EXPECT_EQ(first(), kNoCell);
    EXPECT_EQ(second(), kNoCell);
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    EXPECT_TRUE(effectsPlayed(h).empty());
  }
}

TEST_F(PickingTest, PressesSelectDropAndRefuseTiles) {
  struct Press {
    Cell cell;
    int button;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    Cell first;
    Effects effects;
  };
  const int left = platform::kLeftButton;
  // Each case begins with no selection, and no case may remove a tile: a refusal, a drop or a
  // repeated pick only changes the selection.
  const Case cases[] = {
      {"first pick", {{kA1, left}}, kA1, {kPick}},
      {"the middle button picks too", {{kA1, platform::kMiddleButton}}, kA1, {kPick}},
      {"the picked tile again", {{kA1, left}, {kA1, left}}, kNoCell, {kPick, kPick}},
      {"right button drops the pick",
       {{kA1, left}, {kB1, platform::kRightButton}},
       kNoCell,
       {kPick, kPick}},
      {"another face is refused", {{kA1, left}, {kB1, left}}, kA1, {kPick, kRefused}},
      {"then a new first pick",
       {{kA1, left}, {kA1, left}, {kB2, left}},
       kB2,
       {kPick, kPick, kPick}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Snapshot of the cells, compared at the end of the case to prove no tile was removed.
    const Board before = s().board;
    h.backend.headlessAudio().log.clear();
    std::int64_t at = h.backend.nowMs();
    // Presses are stamped 200 ms apart after now, so at most three presses end 600 ms later,
    // inside the 800 ms that runFor then plays.
    for (const Press& p : c.presses) clickCell(h, p.cell, p.button, at += kApart);
    testing::runFor(h, kApart * 4);
    EXPECT_EQ(first(), c.first);
    EXPECT_EQ(second(), kNoCell);
    EXPECT_EQ(effectsPlayed(h), c.effects);
    if (c.first == kNoCell) {
      EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    } else {
      EXPECT_TRUE(markOn(c.first));
    }
    // The right button drops the selection; with nothing selected it does nothing, so the next
    // case starts clean either way.
    EXPECT_EQ(s().board.cells, before.cells);
    // Back to no selection for the next case.
    clickCell(h, kA1, platform::kRightButton);
    testing::runFor(h, kApart);
  }
}

// Pressing the matching tile records it as the second pick and sets pairPicked, but the pair stays
// on the board until the button comes up.
TEST_F(PickingTest, TheSecondTileOfTheFaceIsTakenOnThePressAndRemovedOnTheRelease) {
  clickCell(h, kA1);
  testing::runFor(h, kApart);
  testing::pressCell(h, kA2);
  handleQueued(h);
  EXPECT_TRUE(s().pairPicked);
  EXPECT_EQ(second(), kA2);
  EXPECT_TRUE(markOn(kA1));
  EXPECT_EQ(s().board.at(kA2), 1);  // nothing goes before the release
  EXPECT_EQ(effectsPlayed(h), (Effects{kPick, kPick}));

  const std::int64_t release = h.backend.nowMs();
  testing::releaseCell(h, kA2);
  handleQueued(h);
  // Up to the ring, along it and down: six cells of the path, 150 ms each, and 50 ms more.
  EXPECT_EQ(h.backend.nowMs() - release, 950);
  EXPECT_EQ(s().board.at(kA1), kEmpty);
  EXPECT_EQ(s().board.at(kA2), kEmpty);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_EQ(first(), kNoCell);
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());
  EXPECT_FALSE(s().inputLock);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  // Removing the pair adds no sound of its own; only the two picks are heard.
  EXPECT_EQ(effectsPlayed(h), (Effects{kPick, kPick}));
}

// Press and release arrive together, and handling the press's sound lets pending events run. The
// pair must still be removed once, with input unlocked afterwards.
TEST_F(PickingTest, APressAndItsReleaseQueuedInTheSameMillisecondStillRemoveThePair) {
  clickCell(h, kB1);
  testing::runFor(h, kApart);
  // The press plays the pick sound, which lets pending events run: the release must wait.
  h.backend.clickAt(testing::cellX(kB2), testing::cellY(kB2));
  handleQueued(h);
  EXPECT_EQ(s().board.at(kB1), kEmpty);
  EXPECT_EQ(s().board.at(kB2), kEmpty);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_FALSE(s().inputLock);
}

TEST_F(PickingTest, ARefusedPairKeepsTheFirstTileAndAnotherTileOfItsFaceIsTestedNext) {
  // The a at (5, 4) is walled in by b tiles; the a at (3, 1) is two cells from the first.
  // clang-format off
  testing::playLayouts(h, {{
      "....................",
      ".a.a................",
      "....................",
      ".....b..............",
      "....bab.............",
      ".....b..............",
      "....................",
      "....................",
      "..................a.",
      "....................",
  }});
  // clang-format on
  h.backend.headlessAudio().log.clear();
  const std::int64_t t = h.backend.nowMs();
  clickCell(h, kA1, platform::kLeftButton, t);
  // This a is walled in on all four sides by b tiles, so no path joins it to the first a: the
  // press is refused and the first pick is kept.
  clickCell(h, {5, 4}, platform::kLeftButton, t + kApart);
  testing::runFor(h, kApart * 2);
  EXPECT_EQ(effectsPlayed(h), (Effects{kPick, kPick, kRefused}));
  EXPECT_EQ(first(), kA1);
  EXPECT_TRUE(markOn(kA1));
  EXPECT_FALSE(s().inputLock);
  EXPECT_EQ(s().board(5, 4), 1);

  // (2, 1) is empty, so a straight path joins (1, 1) and (3, 1) and the pair goes. The walled-in a
  // stays untouched.
  clickCell(h, {3, 1});
  testing::runFor(h, kApart * 2);
  EXPECT_EQ(s().board.at(kA1), kEmpty);
  EXPECT_EQ(s().board(3, 1), kEmpty);
  EXPECT_EQ(s().board(5, 4), 1);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());
}

TEST_F(PickingTest, PressesDuringARemovalAreIgnored) {
  // Both a tiles are clicked, the second at t, so the removal's 950 ms animation runs from about t
  // to t + 950. The presses at t + 200 to t + 400 fall inside it.
  const std::int64_t t = h.backend.nowMs() + kApart;
  clickCell(h, kA1, platform::kLeftButton, t - kApart);
  clickCell(h, kA2, platform::kLeftButton, t);
  // During the animation: a press on a b tile, and a whole click on the other.
  testing::pressCell(h, kB1, platform::kLeftButton, t + 200);
  testing::releaseCell(h, kB1, platform::kLeftButton, t + 250);
  clickCell(h, kB2, platform::kRightButton, t + 400);
  testing::runFor(h, kApart * 2);
  // Confirms that the run lasted past the end of the animation, so the ignored presses really were
  // handled, not merely still queued.
  EXPECT_GE(h.backend.nowMs(), t + 950);
  EXPECT_EQ(first(), kNoCell);
  EXPECT_EQ(s().board.at(kB1), 2);
  EXPECT_EQ(s().board.at(kB2), 2);
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());
  // Only the two picks of the a pair are heard; the ignored presses add neither a pick nor a
  // refusal.
  EXPECT_EQ(effectsPlayed(h), (Effects{kPick, kPick}));
}

TEST_F(PickingTest, NoPressPicksWhileNoTableauIsInPlay) {
  // With no tableau in play, a click on a tile must neither select it nor play a sound.
  s().gameRunning = running::kNoTableau;
  clickCell(h, kA1);
  testing::runFor(h, kApart);
  EXPECT_EQ(first(), kNoCell);
  EXPECT_TRUE(effectsPlayed(h).empty());
}

}  // namespace
}  // namespace kestrano
