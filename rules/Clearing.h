// Clearing sequences: pairs removed one after another under the path rule until no tile is left.
// A sequence is checked by replaying it, and found for a board by a depth-first search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/Board.h"

namespace kestrano {

struct PairMove {
  Cell first;
  Cell second;
  friend constexpr bool operator==(PairMove, PairMove) = default;
};

using ClearingSequence = std::vector<PairMove>;

// Removes the pairs in order, each only if both are distinct field cells holding the same
// removable tile and findPath joins them. Returns the first fault, or nullopt when every pair
// went and the board ends cleared.
std::optional<std::string> replayClearing(Board board, const ClearingSequence& moves);

// Searches removal orders depth first, in the hint's pair order, never revisiting a set of
// remaining tiles; the last two tiles of a face are taken at once when they can go. Gives up
// (nullopt) after `nodeBudget` positions, or when no order clears the board.
std::optional<ClearingSequence> findClearing(const Board& board, std::size_t nodeBudget);

}  // namespace kestrano
