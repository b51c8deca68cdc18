// The hint's scan over the field in reading order.
#include "rules/HintSearch.h"

namespace kestrano {

std::optional<HintPair> findHint(const Board& board) {
  for (int ar = 1; ar <= kFieldRows; ++ar) {
    for (int ac = 1; ac <= kFieldColumns; ++ac) {
      const std::int32_t code = board(ac, ar);
      if (!isTile(code)) continue;
      const Cell a{ac, ar};
      // The partners come after A: the rest of A's row, then the rows below.
      for (int br = ar; br <= kFieldRows; ++br) {
        for (int bc = br == ar ? ac + 1 : 1; bc <= kFieldColumns; ++bc) {
          if (board(bc, br) != code) continue;
          const Cell b{bc, br};
          const PathResult path = findPath(board, a, b);
          if (path.found) return HintPair{a, b, path};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace kestrano
