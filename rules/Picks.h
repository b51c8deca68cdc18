// The cells the player has picked on the board: the first tile, then the second of the pair.
#pragma once

#include <cstdint>

#include "rules/Board.h"

namespace kestrano {

struct Picks {
  std::int32_t firstCol = kNone, firstRow = kNone;
  std::int32_t secondCol = kNone, secondRow = kNone;
  bool pairPicked = false;
};

}  // namespace kestrano
