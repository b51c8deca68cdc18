// The path search against an independent brute force on many random boards of every density:
// a search over (cell, direction, turns) says whether a path exists, and a plain enumeration of
// candidate paths by first direction and first-leg length says which one must be reported.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <random>

#include "rules/PathSearch.h"

namespace kestrano {
namespace {

constexpr int kDefaultBoards = 100'000;
constexpr int kPairsPerBoard = 1;
constexpr int kMaxTurns = 2;

struct Dir {
  int dc, dr;
};
constexpr Dir kDirs[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right

bool freeCell(const Board& b, Cell c) {
  return isGridCell(c.col, c.row) && b.at(c) == kEmpty;
}

// Breadth-first over (cell, direction of travel, turns so far).
bool pathExists(const Board& b, Cell from, Cell to) {
  struct State {  // plain ints: the queue is left uninitialised
    int col, row, dir, turns;
  };
  constexpr int kStates = kBoardColumns * kBoardRows * 4 * (kMaxTurns + 1);
  std::array<bool, kStates> seen{};
  std::array<State, kStates> queue;
  int head = 0;
  int tail = 0;
  // Steps from c in direction dir; true when that reaches the second cell.
  const auto step = [&](Cell c, int dir, int turns) {
    const Cell n{c.col + kDirs[dir].dc, c.row + kDirs[dir].dr};
    if (n == to) return true;
    if (!freeCell(b, n)) return false;
    const int index = ((n.row * kBoardColumns + n.col) * 4 + dir) * (kMaxTurns + 1) + turns;
    if (!seen[static_cast<std::size_t>(index)]) {
      seen[static_cast<std::size_t>(index)] = true;
      queue[static_cast<std::size_t>(tail++)] = {n.col, n.row, dir, turns};
    }
    return false;
  };
  for (int d = 0; d < 4; ++d) {
    if (step(from, d, 0)) return true;
  }
  while (head < tail) {
    const State s = queue[static_cast<std::size_t>(head++)];
    for (int d = 0; d < 4; ++d) {
      const int turns = s.turns + (d != s.dir);
      if (turns <= kMaxTurns && step({s.col, s.row}, d, turns)) return true;
    }
  }
  return false;
}

// Every cell strictly between a and b on a straight line is free.
bool clearBetween(const Board& b, Cell a, Cell c) {
  if (a.col != c.col && a.row != c.row) return false;
  const int dc = (c.col > a.col) - (c.col < a.col);
  const int dr = (c.row > a.row) - (c.row < a.row);
  for (Cell p{a.col + dc, a.row + dr}; p != c; p = {p.col + dc, p.row + dr}) {
    if (!freeCell(b, p)) return false;
  }
  return true;
}

// Candidates in the order the rule ranks them: by first direction, then by first-leg length. A
// candidate whose first leg ends in P continues towards the second cell's column (after a vertical
// first leg) or row (after a horizontal one) and then straight onto it.
PathResult expectedPath(const Board& b, Cell from, Cell to) {
  for (const Dir& d : kDirs) {
    const bool vertical = d.dc == 0;
    for (int k = 1;; ++k) {
      const Cell p{from.col + k * d.dc, from.row + k * d.dr};
      if (p == to) return {true, kNoCell, kNoCell};
      if (!freeCell(b, p)) break;
      if (vertical ? to.col == from.col : to.row == from.row) continue;
      const Cell q = vertical ? Cell{to.col, p.row} : Cell{p.col, to.row};
      if (q == to) {
        if (clearBetween(b, p, to)) return {true, p, kNoCell};
      } else if (freeCell(b, q) && clearBetween(b, p, q) && clearBetween(b, q, to)) {
        return {true, p, q};
      }
    }
  }
  return {};
}

// The reported corners describe a path of straight legs through free cells.
bool validPath(const Board& b, Cell from, Cell to, const PathResult& r) {
  if (r.corner1 == kNoCell && r.corner2 != kNoCell) return false;
  Cell at = from;
  for (const Cell corner : {r.corner1, r.corner2}) {
    if (corner == kNoCell) continue;
    if (!freeCell(b, corner) || !clearBetween(b, at, corner)) return false;
    at = corner;
  }
  return clearBetween(b, at, to);
}

int boardCount() {
  const char* scale = std::getenv("KESTRANO_CROSSCHECK_BOARDS");
  return scale ? std::atoi(scale) : kDefaultBoards;
}

TEST(PathCrossCheck, AgreesWithBruteForceOnRandomBoards) {
  std::mt19937 rng(20261213);
  const auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto fieldCell = [&below] { return Cell{1 + below(kFieldColumns), 1 + below(kFieldRows)}; };
  const int boards = boardCount();
  int found = 0;
  int unjoined = 0;
  for (int n = 0; n < boards; ++n) {
    // Densities from an empty to a full field, a few obstacles among the tiles.
    const int density = below(101);
    Board board;
    for (int row = 1; row <= kFieldRows; ++row) {
      for (int col = 1; col <= kFieldColumns; ++col) {
        if (below(100) < density) board(col, row) = below(20) == 0 ? kObstacleCode : 1 + below(5);
      }
    }
    for (int pair = 0; pair < kPairsPerBoard; ++pair) {
      const Cell a = fieldCell();
      const Cell b = fieldCell();
      if (a == b) continue;
      Board withPair = board;
      withPair.at(a) = withPair.at(b) = 9;
      const PathResult r = findPath(withPair, a, b);
      const bool exists = pathExists(withPair, a, b);
      ASSERT_EQ(r.found, exists) << "board " << n << " pair " << a.col << "," << a.row << " - "
                                 << b.col << "," << b.row;
      ASSERT_EQ(findPath(withPair, b, a).found, exists) << "board " << n << " reversed";
      if (r.found) {
        ASSERT_TRUE(validPath(withPair, a, b, r)) << "board " << n;
        ASSERT_EQ(r, expectedPath(withPair, a, b)) << "board " << n;
        ++found;
      } else {
        ++unjoined;
      }
    }
  }
  // Both answers must have been exercised, or the comparison proves little.
  if (boards >= 1000) {
    EXPECT_GT(found, boards / 10);
    EXPECT_GT(unjoined, boards / 10);
  }
}

}  // namespace
}  // namespace kestrano
