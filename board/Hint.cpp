// The hint: search the first removable pair, then remove it like the player's own.
#include "board/Hint.h"

#include "board/PathAnimation.h"
#include "board/Removal.h"
#include "game/Game.h"
#include "rules/HintSearch.h"
#include "rules/Rules.h"

namespace kestrano {

void useHint(Game& game) {
  GameState& s = game.state;
  s.inputLock = true;
  game.fdJong.imgFocus.hide();  // the keys wait while the hint plays
  game.ws.doEvents();

  if (const std::optional<HintPair> hint = findHint(s.board)) {
    // The animation reads the ends of the path from the picks.
    s.firstCol = hint->first.col;
    s.firstRow = hint->first.row;
    s.secondCol = hint->second.col;
    s.secondRow = hint->second.row;
    emptyPickedPair(s);
    game.fdJong.imgMark.hide();
    if (pathIsAnimated(hint->first, hint->second)) {
      showPath(game, hint->path.corner1, hint->path.corner2);
    }
    erasePickedPair(game);
  } else {
    game.fdJong.imgMark.hide();
  }
  resetPicks(s);
  s.inputLock = false;
}

}  // namespace kestrano
