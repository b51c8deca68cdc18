// The 20 by 10 grid of cell codes: the 18 by 8 field and the empty ring around it.
#pragma once

#include <array>
#include <cstdint>

namespace kestrano {

inline constexpr int kBoardColumns = 20;
inline constexpr int kBoardRows = 10;
inline constexpr int kFieldColumns = 18;
inline constexpr int kFieldRows = 8;
inline constexpr int kRecordSize = kFieldColumns * kFieldRows;  // 144 bytes per layout
inline constexpr std::int32_t kEmpty = 0;
inline constexpr std::int32_t kObstacleCode = 198;
inline constexpr std::int32_t kFirstNonTile = 180;  // codes 1..179 are removable tiles
inline constexpr int kNone = -1;                    // "no cell" for a grid coordinate

constexpr bool isTile(std::int32_t code) {
  return code > 0 && code < kFirstNonTile;
}
constexpr bool isFieldCell(int col, int row) {
  return col >= 1 && col <= kFieldColumns && row >= 1 && row <= kFieldRows;
}
constexpr bool isGridCell(int col, int row) {
  return col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows;
}

struct Cell {
  int col = kNone;
  int row = kNone;
  friend constexpr bool operator==(Cell, Cell) = default;
};

inline constexpr Cell kNoCell{kNone, kNone};

// Board(col, row): column 0..19, row 0..9.
struct Board {
  std::array<std::int32_t, kBoardColumns * kBoardRows> cells{};

  std::int32_t& operator()(int col, int row) { return cells[row * kBoardColumns + col]; }
  std::int32_t operator()(int col, int row) const { return cells[row * kBoardColumns + col]; }
  std::int32_t& at(Cell c) { return (*this)(c.col, c.row); }
  std::int32_t at(Cell c) const { return (*this)(c.col, c.row); }
};

}  // namespace kestrano
