// Drop-down menus and window chrome.
#include "app/Menus.h"

#include "app/Commands.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "sound/Sound.h"

namespace kestrano {

using namespace geometry;

namespace {

// The menu states, each a whole menu's picture in a column of states.
struct MenuState {
  const platform::Image& source;
  int top;
};

constexpr int kJeuIdleNone = 0;
constexpr int kJeuIdleJouer = 1;
constexpr int kJeuIdleMeilleursTemps = 2;
constexpr int kJeuIdleQuitter = 3;
constexpr int kJeuPlayNone = 0;
constexpr int kJeuPlayPause = 1;
constexpr int kJeuPlayAbandon = 2;
constexpr int kJeuPlayMeilleursTemps = 3;
constexpr int kJeuPlayQuitter = 4;
constexpr int kProposNone = 0;
constexpr int kProposAide = 1;

MenuState jeuIdle(const Game& game, int state) {
  return {game.pictures.mnuJeuBase1, kMnuJeuStateHeight * state};
}
MenuState jeuPlay(const Game& game, int state) {
  return {game.pictures.mnuJeuBase2, kMnuJeuStateHeight * state};
}
MenuState propos(const Game& game, int state) {
  return {game.pictures.mnuPropBase, kMnuPropStateHeight * state};
}

void copyState(platform::PictureArea& menu, const MenuState& state) {
  platform::copyRect(state.source, 0, state.top, menu.rect().w, menu.rect().h, menu.image, 0, 0);
}

bool playing(const Game& game) {
  return game.state.gameRunning != running::kNoTableau;
}

void enableJeuRows(Game& game) {
  for (int i = 0; i < kJeuRowCount; ++i) {
    game.fdJong.ssMnuJeu[i]->setEnabled(commandEnabled(game.state, command::kJouer + i));
  }
}

MenuState highlighted(const Game& game, int row) {
  const bool inPlay = playing(game);
  switch (row) {
    case 0: return jeuIdle(game, kJeuIdleJouer);
    case 1: return jeuPlay(game, kJeuPlayPause);
    case 2: return jeuPlay(game, kJeuPlayAbandon);
    case 3:
      return inPlay ? jeuPlay(game, kJeuPlayMeilleursTemps) : jeuIdle(game, kJeuIdleMeilleursTemps);
    case 4: return inPlay ? jeuPlay(game, kJeuPlayQuitter) : jeuIdle(game, kJeuIdleQuitter);
    case 5: return propos(game, kProposAide);
    default: return propos(game, kProposNone);  // the catalogue panel has no highlight of its own
  }
}

// The menu's picture at rest for the state the game is in, its rows greyed or not.
void showJeuMenuAtRest(Game& game) {
  MainWindow& w = game.fdJong;
  if (playing(game)) {
    copyState(w.pctMnuJeu, jeuPlay(game, kJeuPlayNone));
  } else {
    copyState(w.pctMnuJeu, jeuIdle(game, kJeuIdleNone));
  }
  enableJeuRows(game);
}

}  // namespace

bool commandEnabled(const GameState& state, std::int32_t menuCommand) {
  const bool inPlay = state.gameRunning != running::kNoTableau;
  switch (menuCommand) {
    case command::kJouer: return !inPlay;
    case command::kPause:
    case command::kAbandon: return inPlay;
    default: return true;
  }
}

void menuAction(Game& game, MenuActionKind action) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.pctMnuJeu.hide();
  w.pctMnuProp.hide();
  if (s.inputLock) {
    return;
  }
  switch (action) {
    case MenuActionKind::OpenJeu:
      showJeuMenuAtRest(game);
      w.pctMnuJeu.show();
      s.menuCommand = command::kMenuOpen;
      break;
    case MenuActionKind::OpenPropos:
      copyState(w.pctMnuProp, propos(game, kProposNone));
      w.ssMnuJeu[kJeuRowCount]->setEnabled(true);
      w.ssMnuJeu[kCatalogueRow]->setEnabled(true);
      w.pctMnuProp.show();
      s.menuCommand = command::kMenuOpen;
      break;
    case MenuActionKind::Minimise:
      w.minuterie.stop();
      game.ws.backend().minimiseWindow();
      break;
    case MenuActionKind::Close:
      s.menuCommand = command::kQuitter;
      progPrinc(game);
      break;
    case MenuActionKind::PressElsewhere: s.menuCommand = command::kNone; break;
    case MenuActionKind::CloseMenus: break;
  }
}

void highlightMenuItem(Game& game, int row) {
  GameState& s = game.state;
  const std::int32_t chosen = command::kJouer + row;
  if (chosen == s.menuCommand) {
    return;
  }
  platform::PictureArea& menu = row < kJeuRowCount ? game.fdJong.pctMnuJeu : game.fdJong.pctMnuProp;
  copyState(menu, highlighted(game, row));
  s.menuCommand = chosen;
  menu.refresh();
}

void jeuMenuFollowsState(Game& game) {
  MainWindow& w = game.fdJong;
  if (!w.pctMnuJeu.visible()) {
    return;
  }
  // No row stays highlighted: the row under the pointer may mean another command now.
  showJeuMenuAtRest(game);
  game.state.menuCommand = command::kMenuOpen;
  w.pctMnuJeu.refresh();
}

void ssMnuJeuClick(Game& game) {
  // The row acts only if the menu offers it now: a tableau may have ended, or begun, since the
  // menu was opened.
  if (!commandEnabled(game.state, game.state.menuCommand)) {
    return;
  }
  if (game.state.inputLock) {
    // A menu left open when the hint button was pressed can still be used during the hint's
    // animation, but a command run now (a new deal, a dialog) would act on a board whose pair is
    // half removed. The menus close now and the command runs when the animation is over.
    menuAction(game, MenuActionKind::CloseMenus);
    game.fdJong.commandAfterAnimation = game.state.menuCommand;
    return;
  }
  progPrinc(game);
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
