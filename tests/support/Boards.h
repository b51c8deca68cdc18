// Boards that several tests play on, drawn as text (support/BoardText.h).
#pragma once

#include "support/BoardText.h"

namespace kestrano::testing {

// clang-format off
// Two pairs crossed in a 2 by 2 square: neither can ever be joined, so no order clears it.
inline constexpr BoardText kCrossedSquare = {
    "....................",
    "....................",
    "....................",
    "........ab..........",
    "........ba..........",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// One pair, touching, and an obstacle: three occupied cells, ten seconds on the clock.
inline constexpr BoardText kOnePair = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".....aa.............",
    "....................",
    "....................",
    "....................",
    ".#..................",
    "....................",
};
// The a and b pairs block each other: the c pair, touching, is the one a hint can take.
inline constexpr BoardText kTwoBlockedPairsAndAFreeOne = {
    "....................",
    ".ab.................",
    ".ba.................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...cc...............",
    "....................",
};
// The two a at the ends of row 1 with every cell between them taken: they join only over the
// ring, by the longest path a board allows, of nineteen balls.
inline constexpr BoardText kLongestRingPath = {
    "....................",
    ".abcdefghijklmnopqa.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// Every answer a click on the field can get: a at (1, 1) and (5, 1), joined over the ring; b at
// (2, 1) and (1, 2), touching; an obstacle at (4, 1) and empty cells; and a c pair that keeps the
// tableau going when both are gone.
inline constexpr BoardText kPickingBoard = {
    "....................",
    ".ab.#a..............",
    ".b..................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "..........cc........",
    "....................",
};
// clang-format on

}  // namespace kestrano::testing
