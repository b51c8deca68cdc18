// The hint button's press and release.
#include "app/HintButton.h"

#include "app/Picking.h"
#include "app/StatusStrip.h"
#include "board/Hint.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

void imgAideMouseDown(Game& game) {
  GameState& s = game.state;
  if (s.inputLock || s.gameRunning == running::kNoTableau) {
    return;
  }
  --s.hintsLeft;
  showHints(game);
}

void imgAideMouseUp(Game& game) {
  GameState& s = game.state;
  // The hint was charged on the press: a count of 0 still carries it out.
  if (s.inputLock || s.hintsLeft < 0 || s.gameRunning == running::kNoTableau) {
    return;
  }
  resetPicks(s);
  playEffect(game, assets::kEffectHint);
  // The sound lets pending events run, and with them a clock tick that may have ended the
  // tableau: a hint must not then remove a pair from a board no longer in play.
  if (s.gameRunning == running::kNoTableau) {
    return;
  }
  useHint(game);
  s.gameRunning = running::kHintCheck;
  pctEcranMouseUp(game);
  if (s.gameRunning == running::kHintCheck) {
    s.gameRunning = running::kPlaying;
  }
}

void imgAideKey(Game& game) {
  platform::ImageElement& button = game.fdJong.imgAide;
  game.ws.clickByKey(button, button.rect().w / 2, button.rect().h / 2);
}

}  // namespace kestrano
