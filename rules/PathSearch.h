// The path rule: two tiles may go when a path of at most three straight legs, through empty cells
// and possibly the empty ring, joins them. findPath is the one search the player and the hint use.
#pragma once

#include "rules/Board.h"

namespace kestrano {

// A found path runs from the first cell through corner1 and corner2 (those that are set) to the
// second cell. corner1 is the first turn, corner2 the second; kNoCell when the path has fewer.
struct PathResult {
  bool found = false;
  Cell corner1 = kNoCell;
  Cell corner2 = kNoCell;
  friend constexpr bool operator==(const PathResult&, const PathResult&) = default;
};

// Walks from `first` up, down, left, then right, and at every empty cell of that first leg tries
// the single turn towards `second` (and the second turn onto its line). The first success wins, so
// of several paths the one with the earliest first direction and the shortest first leg is found.
// Both cells must lie in the 20 by 10 grid; the board is not changed.
PathResult findPath(const Board& board, Cell first, Cell second);

}  // namespace kestrano
