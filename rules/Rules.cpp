// Record decoding, the cleared test, the time allowance and the picks reset.
#include "rules/Rules.h"

#include <algorithm>

namespace kestrano {

// The record of tableau 2 is bytes 288..431: subspan starts at tableau * 144 and
// first<kRecordSize>() gives the span its fixed extent.
LayoutRecord layoutRecord(std::span<const std::uint8_t> data, int tableau) {
  return data.subspan(static_cast<std::size_t>(tableau) * kRecordSize).first<kRecordSize>();
}

Board decodeRecord(LayoutRecord record) {
  Board board;
  // Byte k lands on recordCell(k); cells outside the field keep what a fresh Board holds.
  for (int k = 0; k < kRecordSize; ++k) board.at(recordCell(k)) = record[k];
  return board;
}

int occupiedCells(LayoutRecord record) {
  return static_cast<int>(
      std::count_if(record.begin(), record.end(), [](std::uint8_t v) { return v != kEmpty; }));
}

bool boardCleared(const Board& board) {
  for (int row = 1; row <= kFieldRows; ++row) {
    for (int col = 1; col <= kFieldColumns; ++col) {
      if (isTile(board(col, row))) return false;
    }
  }
  return true;
}

int timeAllowance(int occupied) {
  // Integer division does the rounding down: 37 cells give 4 * 37 = 148, then 148 / 10 = 14, then
  // 140 seconds; 200 cells give 800, cut to 600.
  const int seconds = kAllowanceStep * (kSecondsPerCell * occupied / kAllowanceStep);
  return std::min(seconds, kMaxAllowance);
}

// pairPicked is left as it is.
void resetPicks(Picks& picks) {
  picks.firstCol = kNone;
  picks.firstRow = kNone;
  picks.secondCol = kNone;
  picks.secondRow = kNone;
}

}  // namespace kestrano
