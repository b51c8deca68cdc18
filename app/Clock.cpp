// The clock's tick, the time-out and the status displays of the bottom strip.
#include "app/Clock.h"

#include <algorithm>

#include "app/Menus.h"
#include "app/Play.h"
#include "app/Tableau.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

using namespace geometry;

namespace {

// The time is up when the tick brings the time left to this: the player has the allowance
// less one tick, and the bar never shows a single pixel.
constexpr int kTimeOutAt = 1;
constexpr int kTableauNumberDigits = 3;

void setClockBar(Game& game, int width) {
  // While a removal holds the lock the time may fall below zero; the bar stays empty then.
  game.fdJong.imgTime.setSize(std::max(width, 0), kClockBarHeight);
}

void timeOut(Game& game) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.window.setEnabled(false);
  playMusic(game);
  w.minuterie.stop();
  w.pctEcran.hide();
  forgetSelection(game);

  showTableauNumber(game, 0);
  setClockBar(game, kClockBarMaxWidth);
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
    setClockBar(game, s.timeLeft);
    game.ws.doEvents();
    return;
  }
  timeOut(game);
}

void showBestMarker(Game& game) {
  const GameState& s = game.state;
  const int x = std::min(kGrooveLeft + s.timeAllowed - s.bestTimes[s.currentTableau], kGrooveRight);
  game.fdJong.lBest.setLine(x, kBestMarkerTop, x, kBestMarkerBottom - 1);
}

void showHints(Game& game) {
  platform::ImageElement& aide = game.fdJong.imgAide;
  if (game.state.hintsLeft >= 1) {
    aide.setSize(kHintSymbolWidth * game.state.hintsLeft, kImgAide.h);
    aide.show();
  } else {
    aide.hide();
  }
}

void showTableauNumber(Game& game, int n) {
  std::string digits = "000" + std::to_string(n);
  digits = digits.substr(digits.size() - kTableauNumberDigits);
  platform::Window& window = game.fdJong.window;
  for (int i = 0; i < kTableauNumberDigits; ++i) {
    const int d = digits[static_cast<std::size_t>(i)] - '0';
    window.copyIn(game.pictures.sheet, kDigitWidth * d, kDigitStripTop, kDigitWidth, kDigitHeight,
                  kTableauDigitLefts[i], kTableauDigitTop);
  }
  window.refresh();
}

}  // namespace kestrano
