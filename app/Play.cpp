// The deal-and-resume sequence.
#include "app/Play.h"

#include <algorithm>

#include "app/KeyFrame.h"
#include "app/MenuLook.h"
#include "app/StatusStrip.h"
#include "app/Tableau.h"
#include "board/Deal.h"
#include "game/Game.h"
#include "rules/Progression.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

// Every plan follows the same order: the window is disabled and the clock stopped before anything
// here lets pending events run (doEvents, playMusic), so no click or tick acts on a board being
// dealt.
void dealAndResume(Game& game, const DealPlan& plan) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.imgMark.hide();
  forgetKeyFrame(game);
  w.window.setEnabled(false);
  w.minuterie.stop();
  if (plan.announce) {
    // Marking the tableau in play before the deal lets the refreshed "Jeu" menu show the rows for
    // a tableau in play while the hourglass is up.
    s.gameRunning = running::kPlaying;
    jeuMenuFollowsState(game);
    game.ws.doEvents();
    game.ws.setGlobalCursor(platform::Cursor::Hourglass);
  }
  if (plan.chooseNext) {
    s.currentTableau = chooseNextTableau(s, [&game] { return game.random.next(); });
  }
  if (plan.musicDuringDeal) {
    playMusic(game);
  }
  if (plan.chooseNext) {
    clearPlayArea(game);
  }
  dealTableau(game);
  if (plan.showNumber) {
    showTableauNumber(game, s.currentTableau);
  }
  showBestMarker(game);
  switch (plan.hints) {
    case HintsOnDeal::Unchanged: break;
    case HintsOnDeal::Reset: s.hintsLeft = kStartHints; break;
    // Adds one and clamps at kMaxHints, so a count already at kMaxHints stays there.
    case HintsOnDeal::OneMore: s.hintsLeft = std::min(s.hintsLeft + 1, kMaxHints); break;
  }
  if (plan.hints != HintsOnDeal::Unchanged) {
    showHints(game);
  }
  forgetSelection(game);
  // Set again for every plan, including those without announce, right before the player gets the
  // window back.
  s.gameRunning = running::kPlaying;
  jeuMenuFollowsState(game);
  w.window.setEnabled(true);
  w.minuterie.start();
  // The lock goes last, only once the window takes input and the clock runs.
  if (plan.releaseLock) {
    s.inputLock = false;
  }
  if (plan.announce) {
    game.ws.setGlobalCursor(platform::Cursor::Arrow);
  }
}

}  // namespace kestrano
