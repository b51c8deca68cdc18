// Record decoding, the cleared test, the time allowance and the picks reset.
#include "rules/Rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "rules/Picks.h"

namespace kestrano {
namespace {

TEST(RecordDecoding, BytesFillTheFieldRowByRow) {
  std::vector<std::uint8_t> bytes(kRecordSize);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});  // byte k holds k + 1
  const Board board = decodeRecord(LayoutRecord(bytes.data(), kRecordSize));
  struct Placement {
    int byte;
    Cell cell;
  };
  // Byte k lands at column 1 + k % 18 and row 1 + k / 18. For example, 17 goes to (18,1), 18 wraps
  // to (1,2), and 143 gives 143 % 18 = 17 and 143 / 18 = 7, so (18,8).
  for (const Placement& p : {Placement{0, {1, 1}}, Placement{17, {18, 1}}, Placement{18, {1, 2}},
                             Placement{143, {18, 8}}}) {
    EXPECT_EQ(board.at(p.cell), p.byte + 1) << "byte " << p.byte;
    EXPECT_EQ(recordCell(p.byte), p.cell);
    EXPECT_EQ(recordIndex(p.cell), p.byte);
  }
  // The ring of outer rows and columns is never written by a record and stays empty.
  for (int col = 0; col < kBoardColumns; ++col) {
    EXPECT_EQ(board(col, 0), kEmpty);
    EXPECT_EQ(board(col, kBoardRows - 1), kEmpty);
  }
  for (int row = 0; row < kBoardRows; ++row) {
    EXPECT_EQ(board(0, row), kEmpty);
    EXPECT_EQ(board(kBoardColumns - 1, row), kEmpty);
  }
}

TEST(RecordDecoding, TableauNumberSelectsTheRecordAtItsOffset) {
  std::vector<std::uint8_t> data(3 * kRecordSize);
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] = static_cast<std::uint8_t>(i / kRecordSize);
  // The record is a view into the buffer at an offset of 2 * kRecordSize, not a copy, so its data
  // pointer equals the buffer's. Each byte holds its own record number.
  const LayoutRecord second = layoutRecord(data, 2);
  EXPECT_EQ(second.data(), data.data() + 2 * kRecordSize);
  EXPECT_EQ(second[0], 2);
  EXPECT_EQ(second[kRecordSize - 1], 2);
}

TEST(RecordDecoding, OccupiedCellsCountObstacles) {
  std::vector<std::uint8_t> bytes(kRecordSize, 0);
  bytes[0] = 5;
  bytes[1] = 5;
  bytes[40] = static_cast<std::uint8_t>(kObstacleCode);
  // Two tiles and one obstacle make 3. The zero bytes are not counted.
  EXPECT_EQ(occupiedCells(LayoutRecord(bytes.data(), kRecordSize)), 3);
}

TEST(BoardCleared, OnlyRemovableTilesOnTheFieldCount) {
  Board board;
  EXPECT_TRUE(boardCleared(board));
  board(5, 4) = kObstacleCode;
  board(14, 5) = kObstacleCode;
  EXPECT_TRUE(boardCleared(board)) << "obstacles stay on a cleared board";
  board(0, 3) = 12;  // the ring is never counted
  EXPECT_TRUE(boardCleared(board));
  // Tiles are placed at both field corners and the middle. Codes 1, 157 and 179 each count as a
  // removable tile, while 180 later does not.
  for (const Cell tile : {Cell{1, 1}, Cell{18, 8}, Cell{9, 4}}) {
    for (const std::int32_t code : {1, 157, 179}) {
      Board withTile = board;
      withTile.at(tile) = code;
      EXPECT_FALSE(boardCleared(withTile)) << code << " at " << tile.col << "," << tile.row;
    }
  }
  board(9, 4) = 180;  // not a removable tile
  EXPECT_TRUE(boardCleared(board));
}

TEST(TimeAllowance, FourSecondsACellRoundedDownToTensAndCapped) {
  // Four seconds per cell are rounded down to a multiple of ten, with a cap of 600. For example,
  // 24 cells give 96, which becomes 90; 29 give 116, which becomes 110; 144 give 576, which
  // becomes 570; and 152 give 608, which is capped to 600.
  const std::pair<int, int> cases[] = {{0, 0},    {16, 60},   {24, 90},   {25, 100},  {29, 110},
                                       {36, 140}, {144, 570}, {150, 600}, {152, 600}, {200, 600}};
  for (const auto& [cells, seconds] : cases) EXPECT_EQ(timeAllowance(cells), seconds) << cells;
}

TEST(Picks, ResetPicksForgetsBothCells) {
  Picks state;
  state.firstCol = 3;
  state.firstRow = 4;
  state.secondCol = 5;
  state.secondRow = 6;
  // All four coordinates go back to kNone, so neither pick remains.
  resetPicks(state);
  EXPECT_EQ(state.firstCol, kNone);
  EXPECT_EQ(state.firstRow, kNone);
  EXPECT_EQ(state.secondCol, kNone);
  EXPECT_EQ(state.secondRow, kNone);
}

}  // namespace
}  // namespace kestrano
