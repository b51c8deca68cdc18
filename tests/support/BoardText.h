// Boards written as text, the one way every test draws a board: the rules' tests and the
// scenarios alike. Ten strings of twenty characters, row 0 first, the ring included, so a
// character's place in the picture is its cell's column and row.
//   '.' empty   '#' an obstacle   'a'..'z' tiles of faces 1..26
//   '+' a tile of no interest   '1' '2' the two tiles of a pair, whose cells are noted
// Pure: the rules' own test program, which links no window system, reads it too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "rules/Board.h"

namespace kestrano::testing {

using BoardText = std::array<std::string_view, kBoardRows>;

inline constexpr std::int32_t kFillerFace = 150;
inline constexpr std::int32_t kPairFace = 50;

struct Picture {
  Board board;
  Cell first;   // where '1' stands, if anywhere
  Cell second;  // where '2' stands, if anywhere
};

// The board a text draws. A row of another length, or a character that is no mark, is an error
// in the test and throws.
inline Picture drawBoard(const BoardText& rows) {
  Picture p;
  for (int row = 0; row < kBoardRows; ++row) {
    const std::string_view line = rows[static_cast<std::size_t>(row)];
    if (line.size() != static_cast<std::size_t>(kBoardColumns)) throw std::invalid_argument("cols");
    for (int col = 0; col < kBoardColumns; ++col) {
      const char ch = line[static_cast<std::size_t>(col)];
      std::int32_t& cell = p.board(col, row);
      if (ch == '.') {
        cell = kEmpty;
      } else if (ch == '#') {
        cell = kObstacleCode;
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
  }
  return p;
}

// The catalogue record of a layout drawn as text: the cells of its field, row by row. A layout
// leaves the ring empty, so a tile or obstacle drawn there is an error in the test and throws.
inline std::vector<std::uint8_t> recordFromText(const BoardText& rows) {
  const Board board = drawBoard(rows).board;
  for (int row = 0; row < kBoardRows; ++row) {
    for (int col = 0; col < kBoardColumns; ++col) {
      const bool ring = row == 0 || row == kBoardRows - 1 || col == 0 || col == kBoardColumns - 1;
      if (ring && board(col, row) != kEmpty) throw std::invalid_argument("ring not empty");
    }
  }
  std::vector<std::uint8_t> record(kRecordSize, 0);
  for (int r = 0; r < kFieldRows; ++r) {
    for (int c = 0; c < kFieldColumns; ++c) {
      record[static_cast<std::size_t>(r * kFieldColumns + c)] =
          static_cast<std::uint8_t>(board(c + 1, r + 1));
    }
  }
  return record;
}

}  // namespace kestrano::testing
