// The deal: face-down pass, face-up pass paced tile by tile, then the clock and the best time.
#include "board/Deal.h"

#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "platform/Pacer.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

using namespace geometry;

namespace {

// A tableau outside the catalogue has no record to read; it is never dealt.
bool recordExists(const GameState& s) {
  return s.currentTableau >= 0 && s.currentTableau < s.layoutCount &&
         static_cast<std::size_t>(s.currentTableau + 1) * kRecordSize <= s.layoutData.size();
}

void clearRing(Board& board) {
  for (int c = 0; c < kBoardColumns; ++c) {
    board(c, 0) = kEmpty;
    board(c, kBoardRows - 1) = kEmpty;
  }
  for (int r = 0; r < kBoardRows; ++r) {
    board(0, r) = kEmpty;
    board(kBoardColumns - 1, r) = kEmpty;
  }
}

}  // namespace

void drawCell(Game& game, std::int32_t code, Cell cell) {
  game.fdJong.pctEcran.copyIn(game.pictures.sheet, sheetX(code), sheetY(code), kCellWidth,
                              kCellHeight, cellAreaX(cell.col), cellAreaY(cell.row));
}

void eraseCell(Game& game, Cell cell) {
  game.fdJong.pctEcran.copyIn(game.fdJong.window.surface(), cellWindowX(cell.col),
                              cellWindowY(cell.row), kCellWidth, kCellHeight, cellAreaX(cell.col),
                              cellAreaY(cell.row));
}

void clearPlayArea(Game& game) {
  game.fdJong.pctEcran.copyIn(game.fdJong.window.surface(), kPctEcran.x, kPctEcran.y, kPctEcran.w,
                              kPctEcran.h, 0, 0);
}

void dealTableau(Game& game) {
  GameState& s = game.state;
  if (!recordExists(s)) {
    return;
  }
  clearRing(s.board);
  const LayoutRecord record = layoutRecord(s.layoutData, s.currentTableau);

  for (int k = 0; k < kRecordSize; ++k) {
    if (record[k] != kEmpty) {
      drawCell(game, kBlankTile, recordCell(k));
    }
  }
  game.fdJong.pctEcran.show();

  int occupied = 0;
  // Tile i turns up at the pass's start plus i pauses, however long drawing it took.
  platform::Pacer pace(game.ws);
  for (int k = 0; k < kRecordSize; ++k) {
    const Cell cell = recordCell(k);
    s.board.at(cell) = record[k];
    if (record[k] == kEmpty) {
      continue;  // an empty cell costs no time
    }
    game.ws.doEvents();
    ++occupied;
    drawCell(game, record[k], cell);
    game.fdJong.pctEcran.refresh();
    pace.pause(kDealPauseMs);
  }

  playEffect(game, assets::kEffectDealt);
  s.timeLeft = timeAllowance(occupied);
  game.fdJong.imgTime.setSize(s.timeLeft, kClockBarHeight);
  s.timeAllowed = s.timeLeft;
  // A stored best time never exceeds the allowance: "no record" becomes the allowance itself.
  if (s.bestTimes[s.currentTableau] > s.timeLeft) {
    s.bestTimes[s.currentTableau] = s.timeLeft;
  }
  stopMusic(game);
}

}  // namespace kestrano
