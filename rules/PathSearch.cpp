// The four walks of the path search, in the order up, down, left, right.
#include "rules/PathSearch.h"

namespace kestrano {
namespace {

struct Step {
  int dc;
  int dr;
};

constexpr Step kWalks[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

constexpr int sign(int v) {
  return (v > 0) - (v < 0);
}

// The second and third legs from the turn cell `corner`: along the turn line towards the second
// cell's column (or row), then along that column (or row) onto it. They always stay in the grid,
// since they run towards a grid cell.
PathResult tryTurn(const Board& board, Cell corner, Cell second, bool verticalWalk) {
  PathResult result{false, corner, kNoCell};
  const Step along = verticalWalk ? Step{sign(second.col - corner.col), 0}
                                  : Step{0, sign(second.row - corner.row)};
  Cell p = corner;
  for (;;) {
    p.col += along.dc;
    p.row += along.dr;
    if (p == second) {
      result.found = true;
      return result;
    }
    if (board.at(p) != kEmpty) return result;
    const bool onSecondLine = verticalWalk ? p.col == second.col : p.row == second.row;
    if (onSecondLine) break;
  }
  result.corner2 = p;
  const Step onto =
      verticalWalk ? Step{0, sign(second.row - p.row)} : Step{sign(second.col - p.col), 0};
  for (;;) {
    p.col += onto.dc;
    p.row += onto.dr;
    if (p == second) {
      result.found = true;
      return result;
    }
    if (board.at(p) != kEmpty) return result;
  }
}

}  // namespace

PathResult findPath(const Board& board, Cell first, Cell second) {
  for (const Step& walk : kWalks) {
    const bool vertical = walk.dc == 0;
    const bool secondOnWalkLine = vertical ? second.col == first.col : second.row == first.row;
    Cell p = first;
    for (;;) {
      p.col += walk.dc;
      p.row += walk.dr;
      if (p == second) return {true, kNoCell, kNoCell};
      if (!isGridCell(p.col, p.row) || board.at(p) != kEmpty) break;
      if (secondOnWalkLine) continue;
      const PathResult turned = tryTurn(board, p, second, vertical);
      if (turned.found) return turned;
    }
  }
  return {};
}

}  // namespace kestrano
