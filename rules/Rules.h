// The small rules of a tableau: reading a layout record into the board, when a tableau is
// cleared, how long the player is given, and forgetting the picks.
#pragma once

#include <cstdint>
#include <span>

#include "rules/Board.h"
#include "rules/Picks.h"

namespace kestrano {

inline constexpr int kSecondsPerCell = 4;
inline constexpr int kAllowanceStep = 10;  // the allowance is rounded down to a multiple of this
inline constexpr int kMaxAllowance = 600;

using LayoutRecord = std::span<const std::uint8_t, kRecordSize>;

// Record byte k belongs to field cell (1 + k mod 18, 1 + k div 18).
constexpr Cell recordCell(int k) {
  return {1 + k % kFieldColumns, 1 + k / kFieldColumns};
}
constexpr int recordIndex(Cell c) {
  return (c.row - 1) * kFieldColumns + (c.col - 1);
}

// The record of tableau t: the 144 bytes from t * 144. The caller makes sure t is a whole record
// of `data` (t < data.size() / 144).
LayoutRecord layoutRecord(std::span<const std::uint8_t> data, int tableau);

// The board a record deals: every field cell holds its byte, the ring is empty.
Board decodeRecord(LayoutRecord record);

// Cells of the record that hold a tile or an obstacle.
int occupiedCells(LayoutRecord record);

// True when no field cell holds a removable tile (1..179); obstacles stay and do not count.
bool boardCleared(const Board& board);

// Seconds given for a tableau of n occupied cells, obstacles included: 4 per cell, rounded down
// to a multiple of 10, at most 600.
int timeAllowance(int occupied);

// No cell picked: both picks back to -1.
void resetPicks(Picks& picks);

}  // namespace kestrano
