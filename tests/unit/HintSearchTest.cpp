// The hint's choice of pair: reading order of the first tile, then of its partner; partners that
// cannot be joined are passed over; obstacles are never offered.
#include "rules/HintSearch.h"

#include <gtest/gtest.h>

#include "support/BoardText.h"
#include "support/Boards.h"

namespace kestrano {
namespace {

using testing::drawBoard;

struct HintCase {
  const char* name;
  testing::Picture picture;
  std::optional<HintPair> expected;
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<HintCase>& info) {
  return info.param.name;
}

class HintSearch : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintSearch, OffersTheFirstRemovablePair) {
  const HintCase& c = GetParam();
  EXPECT_EQ(findHint(c.picture.board), c.expected);
}

// clang-format off
const HintCase kCases[] = {
    // b's first tile is in row 1, a's in row 2: b goes, though a lies further left.
    {"EarlierFirstTileWins", drawBoard({
         "....................",
         "..........b.........",
         "....a..........b....",
         "....................",
         "...a................",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     HintPair{{10, 1}, {15, 2}, {true, {10, 0}, {15, 0}}}},
    // a at (2,3) has partners (9,3) later in its row and (1,4) in the next row: the row comes first.
    {"PartnerInTheSameRowComesBeforeTheNextRow", drawBoard({
         "....................",
         "....................",
         "....................",
         "..a......a..........",
         ".a..................",
         "....................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     HintPair{{2, 3}, {9, 3}, {true, {2, 2}, {9, 2}}}},
    // a at (3,2) is walled in by obstacles; its partner cannot be reached, so the scan goes on.
    {"UnjoinablePartnerIsPassedOver", drawBoard({
         "....................",
         "..###...............",
         "..#a#...............",
         "..###.......a.......",
         "....................",
         "......c.....c.......",
         "....................",
         "....................",
         "....................",
         "...................."}),
     HintPair{{6, 5}, {12, 5}, {true, {6, 4}, {12, 4}}}},
    // The first a cannot reach the walled-in second one, but reaches the third.
    {"FirstJoinablePartnerOfTheFirstTile", drawBoard({
         "....................",
         "....................",
         "..a..###............",
         ".....#a#............",
         ".....###............",
         "..a.................",
         "....................",
         "....................",
         "....................",
         "...................."}),
     HintPair{{2, 2}, {2, 5}, {true, kNoCell, kNoCell}}},
    {"ObstaclesAreNeverOffered", drawBoard({
         "....................",
         ".##.................",
         "....................",
         ".......#............",
         ".......#............",
         "....................",
         "....................",
         "....................",
         "................##..",
         "...................."}),
     std::nullopt},
    {"DifferentFacesNeverPair", drawBoard({
         "....................",
         ".ab.................",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "....................",
         "..................c.",
         "...................."}),
     std::nullopt},
    // Two crossed pairs in a 2 by 2 square can never be joined.
    {"CrossedSquareHasNoPair", drawBoard(testing::kCrossedSquare),
     std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Order, HintSearch, ::testing::ValuesIn(kCases), caseName);

// Tiles left in the ring are not the field's: the hint looks at field cells only.
TEST(HintSearchField, RingCellsAreNotScanned) {
  Board board;
  board(0, 0) = 7;
  board(5, 0) = 7;
  EXPECT_EQ(findHint(board), std::nullopt);
}

}  // namespace
}  // namespace kestrano
