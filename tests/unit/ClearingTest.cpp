// Clearing sequences: replaying one refuses every wrong pair, and the search finds one or says
// there is none.
#include "rules/Clearing.h"

#include <gtest/gtest.h>

#include "rules/Certificates.h"
#include "support/BoardText.h"
#include "support/Boards.h"

namespace kestrano {
namespace {

using testing::drawBoard;

// Two a around two b under a roof of obstacles: the b must go first.
// clang-format off
const Board kSmall = drawBoard({
    "....................",
    "........####........",
    "........abba........",
    "........#...........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
}).board;
// clang-format on

TEST(ReplayClearing, AcceptsASequenceThatClearsTheBoard) {
  EXPECT_EQ(replayClearing(kSmall, {{{9, 2}, {10, 2}}, {{8, 2}, {11, 2}}}), std::nullopt);
}

TEST(ReplayClearing, RefusesEveryKindOfWrongPair) {
  struct Case {
    ClearingSequence moves;
    const char* fault;
  };
  const Case cases[] = {
      {{{{8, 2}, {11, 2}}}, "no path"},  // the two b stand between the two a
      {{{{8, 2}, {9, 2}}}, "differ"},
      {{{{8, 3}, {8, 3}}}, "same cell"},
      {{{{8, 3}, {1, 1}}}, "no tile"},  // an obstacle is not removed
      {{{{0, 2}, {8, 2}}}, "not a field cell"},
      {{{{9, 2}, {10, 2}}, {{9, 2}, {10, 2}}}, "no tile"},  // already gone
      {{{{9, 2}, {10, 2}}}, "tiles are left"},
      {{}, "tiles are left"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> fault = replayClearing(kSmall, c.moves);
    ASSERT_TRUE(fault.has_value()) << c.fault;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << c.fault << ": " << *fault;
  }
}

TEST(FindClearing, FindsASequenceThatReplays) {
  const std::optional<ClearingSequence> moves = findClearing(kSmall, 1000);
  ASSERT_TRUE(moves.has_value());
  EXPECT_EQ(moves->size(), 2u);
  EXPECT_EQ(replayClearing(kSmall, *moves), std::nullopt);
}

TEST(FindClearing, BacktracksOutOfADeadEnd) {
  // The first pair in reading order, the two b of row 1, leaves a and b crossed in the square,
  // stuck; taking the first b with the b of the square instead clears the board.
  // clang-format off
  const Board board = drawBoard({
    "....................",
    ".bb.................",
    "....................",
    "........ab..........",
    "........ba..........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
}).board;
  // clang-format on
  const std::optional<ClearingSequence> moves = findClearing(board, 1000);
  ASSERT_TRUE(moves.has_value());
  EXPECT_EQ(replayClearing(board, *moves), std::nullopt);
  EXPECT_NE(moves->front(), (PairMove{{1, 1}, {2, 1}}));
}

TEST(FindClearing, SaysWhenNoOrderClears) {
  EXPECT_EQ(findClearing(drawBoard(testing::kCrossedSquare).board, 1000), std::nullopt);
}

TEST(Certificates, RoundTripThroughText) {
  const std::vector<ClearingSequence> certificates = {
      {{{9, 2}, {10, 2}}, {{8, 2}, {11, 2}}},
      {},
      {{{1, 1}, {18, 8}}},
  };
  const std::string text = formatCertificates(certificates);
  EXPECT_NE(text.find("0: 9 2 10 2, 8 2 11 2\n"), std::string::npos) << text;
  std::string error;
  EXPECT_EQ(parseCertificates(text, &error), certificates) << error;
}

TEST(Certificates, ReportsTheLineThatDoesNotRead) {
  const char* bad[] = {
      "0 1 2 3 4\n",           // no colon
      "0: 1 2 3\n",            // three numbers
      "0: 1 2 3 4 5 6 7 8\n",  // no comma between pairs
      "# fine\n0: 1 2 3 x\n", "400: 1 2 3 4\n", "-1: 1 2 3 4\n", "0: 1 2 3 4\n0: 1 2 3 4\n",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_EQ(parseCertificates(text, &error), std::nullopt) << text;
    EXPECT_EQ(error.rfind("line ", 0), 0u) << text;
  }
  std::string error;
  parseCertificates("# fine\n\n0: 1 2 3 x\n", &error);
  EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
}

}  // namespace
}  // namespace kestrano
