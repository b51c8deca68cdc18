// The hint's search: the first removable pair in reading order, as a pure function of the board.
#pragma once

#include <optional>

#include "rules/Board.h"
#include "rules/PathSearch.h"

namespace kestrano {

struct HintPair {
  Cell first;       // A: the earlier cell in reading order
  Cell second;      // B: its partner, later in reading order
  PathResult path;  // as findPath(first, second) reports it
  friend constexpr bool operator==(const HintPair&, const HintPair&) = default;
};

// Reading order is rows 1..8 from the top and, within a row, columns 1..18 from the left. The pair
// offered is the first (A, B), A before B, holding the same removable tile and joined by a path,
// ordered by A and then by B. Obstacles and the ring never take part. No pair: nullopt.
std::optional<HintPair> findHint(const Board& board);

}  // namespace kestrano
