// The path rule on small boards drawn as text: which path is found when several exist, the ring,
// obstacles, and the routes that need too many turns.
#include "rules/PathSearch.h"

#include <gtest/gtest.h>

#include "support/BoardText.h"

namespace kestrano {
namespace {

using testing::drawBoard;

// The name serves both as the generated test's suffix and as the printed parameter. The picture
// holds the board and the two cells to join.
struct PathCase {
  const char* name;
  testing::Picture picture;
  PathResult expected;
};

// A value-initialised result, compared field by field with what findPath returns when the cells
// cannot be joined.
constexpr PathResult kNoPath{};
// No corners are reported when the two cells are joined by one straight leg.
constexpr PathResult straight() {
  return {true, kNoCell, kNoCell};
}
// With one turn, only the first corner is set and the second stays kNoCell.
constexpr PathResult oneTurn(Cell c) {
  return {true, c, kNoCell};
}
constexpr PathResult twoTurns(Cell c1, Cell c2) {
  return {true, c1, c2};
}

class PathSearch : public ::testing::TestWithParam<PathCase> {};

// The whole result is compared, so both whether a path is found and the exact corners must match.
// Where several paths exist, the expected one is the first by the ranking of direction, then
// first-leg length.
TEST_P(PathSearch, FindsTheNamedPath) {
  const PathCase& c = GetParam();
  EXPECT_EQ(findPath(c.picture.board, c.picture.first, c.picture.second), c.expected);
}

// GoogleTest calls this to show a failing parameter, so a failure prints the case name rather than
// the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest requires these suffixes to be unique and made of letters, digits and underscores. The
// case names are written in that form.
std::string caseName(const ::testing::TestParamInfo<PathCase>& info) {
  return info.param.name;
}

// clang-format off
const PathCase kCases[] = {
    {"NeighboursGoOverTheTopWhenBothCellsAboveAreFree", drawBoard({
         "....................",
         "....................",
         "....................",
         "........12..........",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     twoTurns({8, 2}, {9, 2})},
    {"NeighboursGoUnderneathWhenTheRowAboveIsBlocked", drawBoard({
         "....................",
         "....................",
         "........++..........",
         "........12..........",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     twoTurns({8, 4}, {9, 4})},
    {"NeighboursBoxedAboveAndBelowJoinInAStraightLine", drawBoard({
         "....................",
         "....................",
         "........++..........",
         "........12..........",
         "........++..........",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     straight()},
    {"SecondAboveInTheSameColumnIsFoundGoingUp", drawBoard({
         "....................",
         "....................",
         ".....2..............",
         "....................",
         "....................",
         "....................",
         ".....1..............",
         "....................",
         "....................",
         "...................."}),
     straight()},
    {"SecondBelowInTheSameColumnIsFoundGoingDown", drawBoard({
         "....................",
         "....................",
         ".....1..............",
         "....+.+.............",
         "....+.+.............",
         "....................",
         ".....2..............",
         "....................",
         "....................",
         "...................."}),
     straight()},
    {"TilesOfTopRowMeetThroughTheRing", drawBoard({
         "....................",
         "...1++++++2.........",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     twoTurns({3, 0}, {10, 0})},
    {"TurnIsMadeInTheFirstFreeRowNotInTheRing", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         ".1++++++++++++++++2.",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     twoTurns({1, 3}, {18, 3})},
    {"UpOneRightThreeUpOneComesBeforeTheOneTurnPath", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         "........2...........",
         "....................",
         ".....1..............",
         "....................",
         "....................",
         "...................."}),
     twoTurns({5, 5}, {8, 5})},
    {"OneTurnWhenTheShorterFirstLegCannotTurn", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         "........2...........",
         "......+.............",
         ".....1..............",
         "....................",
         "....................",
         "...................."}),
     oneTurn({5, 4})},
    {"LeftWalkTurnsTowardsTheSecondRow", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         "..........+.........",
         "..........1.........",
         "..........+.........",
         ".......2............",
         "....................",
         "...................."}),
     twoTurns({9, 5}, {9, 7})},
    {"RightWalkThroughTheRightRingColumn", drawBoard({
         "....................",
         "..................2.",
         "..................+.",
         "..................+.",
         "..................+.",
         "..................+.",
         "..................+.",
         "..................+.",
         ".................+1.",
         "...................."}),
     twoTurns({19, 8}, {19, 1})},
    {"DiagonalNeighboursWithOneFreeCornerCell", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         ".....1+.............",
         "......2.............",
         "....................",
         "....................",
         "...................."}),
     oneTurn({5, 6})},
    {"DiagonalNeighboursWithBothCornerCellsTaken", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         ".....1+.............",
         ".....+2.............",
         "....................",
         "....................",
         "...................."}),
     kNoPath},
    {"StaircaseNeedsThreeTurns", drawBoard({
         "....................",
         ".++++++++++++++++++.",
         ".++++++++++++++++++.",
         ".++1.++++++++++++++.",
         ".+++..+++++++++++++.",
         ".++++2+++++++++++++.",
         ".++++++++++++++++++.",
         ".++++++++++++++++++.",
         ".++++++++++++++++++.",
         "...................."}),
     kNoPath},
    {"ObstacleBlocksLikeATile", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         ".++++++++++++++++++.",
         ".++1.#.2+++++++++++.",
         ".++++++++++++++++++.",
         "....................",
         "....................",
         "...................."}),
     kNoPath},
    {"SameRowWithoutTheObstacleIsStraight", drawBoard({
         "....................",
         "....................",
         "....................",
         "....................",
         ".++++++++++++++++++.",
         ".++1...2+++++++++++.",
         ".++++++++++++++++++.",
         "....................",
         "....................",
         "...................."}),
     straight()},
    {"WalledInTileHasNoPath", drawBoard({
         "....................",
         "....................",
         ".......+++..........",
         ".......+1+..........",
         ".......+++..........",
         "....................",
         "............2.......",
         "....................",
         "....................",
         "...................."}),
     kNoPath},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rule, PathSearch, ::testing::ValuesIn(kCases), caseName);

TEST(PathSearchEnds, ACellIsNotJoinedToItself) {
  const Board empty;
  // Even on an empty board, where every neighbour is free, a cell paired with itself gives no
  // path.
  EXPECT_FALSE(findPath(empty, {4, 4}, {4, 4}).found);
}

// Corner to corner of an empty grid: the one-turn route is passed over for the shorter first leg.
TEST(PathSearchEnds, ThePathMayLeaveFromAndArriveOnTheRing) {
  const Board empty;
  // Going up from (0,0) leaves the grid at once. Going down, the first leg of length 1 reaches
  // (0,1); turning along row 1 to (19,1) and then down column 19 is all free. That two-turn path
  // ranks before the one-turn path through (0,9), whose first leg is 9 long.
  EXPECT_EQ(findPath(empty, {0, 0}, {19, 9}), twoTurns({0, 1}, {19, 1}));
  // The result depends on which cell comes first. From (19,9), going up one cell to (19,8) already
  // works, so the corners sit on row 8 instead of row 1.
  EXPECT_EQ(findPath(empty, {19, 9}, {0, 0}), twoTurns({19, 8}, {0, 8}));
}

}  // namespace
}  // namespace kestrano
