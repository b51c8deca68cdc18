// The player's removal of a picked pair.
#include "board/Removal.h"

#include <cstdlib>

#include "board/Deal.h"
#include "board/PathAnimation.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "rules/PathSearch.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

bool pathIsAnimated(Cell first, Cell second) {
  return std::abs(first.row - second.row) >= 2 || std::abs(first.col - second.col) >= 2;
}

void emptyPickedPair(GameState& state) {
  state.board(state.secondCol, state.secondRow) = kEmpty;
  state.board(state.firstCol, state.firstRow) = kEmpty;
}

void erasePickedPair(Game& game) {
  const GameState& s = game.state;
  eraseCell(game, {s.firstCol, s.firstRow});
  eraseCell(game, {s.secondCol, s.secondRow});
  game.fdJong.pctEcran.refresh();
}

void tryRemovePair(Game& game) {
  GameState& s = game.state;
  if (s.firstCol == kNone || s.firstRow == kNone) {
    return;
  }
  // The search reads the board only at the picks and between them: picks off the field would
  // send it outside the grid.
  if (!isFieldCell(s.firstCol, s.firstRow) || !isFieldCell(s.secondCol, s.secondRow)) {
    return;
  }
  s.inputLock = true;
  game.ws.doEvents();

  const Cell first{s.firstCol, s.firstRow};
  const Cell second{s.secondCol, s.secondRow};
  const PathResult path = findPath(s.board, first, second);
  if (!path.found) {
    playEffect(game, assets::kEffectRefused);
    return;
  }

  emptyPickedPair(s);
  game.fdJong.imgFocus.hide();  // the keys wait while the path is drawn
  game.fdJong.imgMark.move(geometry::cellAreaX(second.col), geometry::cellAreaY(second.row));
  if (pathIsAnimated(first, second)) {
    showPath(game, path.corner1, path.corner2);
  }
  game.fdJong.imgMark.hide();
  erasePickedPair(game);
  resetPicks(s);
}

}  // namespace kestrano
