// Boards drawn as text for the rules tests: ten strings of twenty characters, row 0 first.
//   '.' empty   '#' an obstacle   '+' a tile of no interest   '1' '2' the two tiles of a pair
//   'a'..'z' tiles of faces 1..26
// '.' and '#' are the marks every board drawn as text in the tests shares.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "board/Board.h"
#include "support/CellMarks.h"

namespace kestrano::testing {

inline constexpr std::int32_t kFillerFace = 150;
inline constexpr std::int32_t kPairFace = 50;

struct Picture {
  Board board;
  Cell first;   // where '1' stands, if anywhere
  Cell second;  // where '2' stands, if anywhere
};

inline Picture drawBoard(std::initializer_list<std::string_view> rows) {
  if (rows.size() != static_cast<std::size_t>(kBoardRows)) throw std::invalid_argument("rows");
  Picture p;
  int row = 0;
  for (std::string_view line : rows) {
    if (line.size() != static_cast<std::size_t>(kBoardColumns)) throw std::invalid_argument("cols");
    for (int col = 0; col < kBoardColumns; ++col) {
      const char ch = line[static_cast<std::size_t>(col)];
      std::int32_t& cell = p.board(col, row);
      if (const auto shared = sharedMarkCode(ch)) {
        cell = *shared;
      } else if (ch == '+') {
        cell = kFillerFace;
      } else if (ch == '1' || ch == '2') {
        cell = kPairFace;
        (ch == '1' ? p.first : p.second) = {col, row};
      } else if (ch >= 'a' && ch <= 'z') {
        cell = ch - 'a' + 1;
      } else {
        throw std::invalid_argument("unknown cell character");
      }
    }
    ++row;
  }
  return p;
}

}  // namespace kestrano::testing
