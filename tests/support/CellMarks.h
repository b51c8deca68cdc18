// The marks every board drawn as text in the tests shares, whatever else its helper adds for
// tiles: '.' an empty cell and '#' an obstacle.
#pragma once

#include <cstdint>
#include <optional>

#include "board/Board.h"

namespace kestrano::testing {

inline constexpr char kEmptyMark = '.';
inline constexpr char kObstacleMark = '#';

// The cell code a shared mark stands for; nothing for any other character.
inline std::optional<std::int32_t> sharedMarkCode(char c) {
  if (c == kEmptyMark) return kEmpty;
  if (c == kObstacleMark) return kObstacleCode;
  return std::nullopt;
}

}  // namespace kestrano::testing
