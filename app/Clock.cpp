// The clock's tick and the time-out.
#include "app/Clock.h"

#include "app/MenuLook.h"
#include "app/Play.h"
#include "app/StatusStrip.h"
#include "app/Tableau.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "sound/Sound.h"

namespace kestrano {

namespace {

// The time is up when the tick brings the time left to this: the player has the allowance
// less one tick, and the bar never shows a single pixel.
constexpr int kTimeOutAt = 1;

void timeOut(Game& game) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.window.setEnabled(false);
  playMusic(game);
  w.minuterie.stop();
  w.pctEcran.hide();
  forgetSelection(game);

  showTableauNumber(game, 0);
  showClockBar(game, geometry::kClockBarMaxWidth);
  s.gameRunning = running::kNoTableau;
  jeuMenuFollowsState(game);

  const dialogs::Answer answer = dialogs::showChoice(game, dialogs::DialogId::frmPerdu);
  if (answer == dialogs::Answer::Rejouer) {
    dealAndResume(game, kReplayAfterTimeOut);
    return;
  }
  // "Annuler": the party is over.
  s.currentTableau = 0;
  w.window.setEnabled(true);
}

}  // namespace

void minuterieTimer(Game& game) {
  GameState& s = game.state;
  --s.timeLeft;
  if (s.inputLock || s.timeLeft > kTimeOutAt) {
    showClockBar(game, s.timeLeft);
    game.ws.doEvents();
    return;
  }
  timeOut(game);
}

}  // namespace kestrano
