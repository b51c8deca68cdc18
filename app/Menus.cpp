// The menus' rows and the window chrome, each a named call to the command it runs.
#include "app/Menus.h"

#include "app/Commands.h"
#include "app/MenuLook.h"
#include "game/Game.h"
#include "sound/Sound.h"

namespace kestrano {

void minimiseButton(Game& game) {
  closeMenus(game);
  if (game.state.inputLock) {
    return;
  }
  game.fdJong.minuterie.stop();
  game.ws.backend().minimiseWindow();
}

void closeButton(Game& game) {
  closeMenus(game);
  if (game.state.inputLock) {
    return;
  }
  progPrinc(game, command::kQuitter);
}

void ssMnuJeuClick(Game& game) {
  const std::int32_t chosen = game.state.menuCommand;
  // The row acts only if the menu offers it now: a tableau may have ended, or begun, since the
  // menu was opened.
  if (!commandEnabled(game.state, chosen)) {
    return;
  }
  if (game.state.inputLock) {
    // A menu left open when the hint button was pressed can still be used during the hint's
    // animation, but a command run now (a new deal, a dialog) would act on a board whose pair is
    // half removed. The menus close now and the command runs when the animation is over.
    closeMenus(game);
    game.fdJong.commandAfterAnimation = chosen;
    return;
  }
  progPrinc(game, chosen);
}

void chooseMenuCommand(Game& game, std::int32_t command) {
  if (game.state.inputLock || !commandEnabled(game.state, command)) {
    return;
  }
  progPrinc(game, command);
}

void formResize(Game& game, bool minimised) {
  const std::int32_t state = game.state.gameRunning;
  // Only a tableau the player can play gets its clock back. While a dialog is open or a deal
  // runs (the window disabled) the clock was stopped by the code that showed the dialog or
  // deals, and that code starts it again; started here, the time could run out inside it.
  const bool tableauInFront =
      game.ws.activeWindow() == &game.fdJong.window && game.fdJong.window.enabled();
  if (!minimised && state == running::kPlaying && tableauInFront) {
    game.fdJong.minuterie.start();
  }
  if (minimised) {
    stopMusic(game);
  }
  if (!minimised && state == running::kNoTableau) {
    playMusic(game);
  }
}

}  // namespace kestrano
