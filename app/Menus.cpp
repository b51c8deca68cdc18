// Drop-down menus and window chrome.
#include "app/Menus.h"

#include "app/Commands.h"
#include "game/Game.h"
#include "game/MenuLayout.h"
#include "sound/Sound.h"

namespace kestrano {

namespace {

const platform::Image& columnPicture(const Game& game, menus::Column column) {
  switch (column) {
    case menus::Column::JeuIdle: return game.pictures.mnuJeuBase1;
    case menus::Column::JeuPlay: return game.pictures.mnuJeuBase2;
    case menus::Column::Propos: break;
  }
  return game.pictures.mnuPropBase;
}

// Copies a whole state of a column into the menu's picture.
void copyState(const Game& game, platform::PictureArea& menu, menus::StatePlace place) {
  menu.copyIn(columnPicture(game, place.column), 0, place.state * menus::stateHeight(place.column),
              menu.rect().w, menu.rect().h, 0, 0);
}

bool playing(const Game& game) {
  return game.state.gameRunning != running::kNoTableau;
}

// The menu's picture at rest for the state the game is in, its rows greyed or not.
void showMenuAtRest(Game& game, menus::Menu menu) {
  copyState(game, game.fdJong.dropDown(menu), {menus::columnAtRest(menu, playing(game)), 0});
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    if (menus::kMenuRows[i].menu == menu) {
      game.fdJong.ssMnuJeu[i]->setEnabled(commandEnabled(game.state, menus::kMenuRows[i].command));
    }
  }
}

}  // namespace

bool commandEnabled(const GameState& state, std::int32_t menuCommand) {
  const int row = menus::rowOf(menuCommand);
  return row < 0 || menus::offered(menus::kMenuRows[row], state.gameRunning != running::kNoTableau);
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
      showMenuAtRest(game, menus::Menu::Jeu);
      w.pctMnuJeu.show();
      s.menuCommand = command::kMenuOpen;
      break;
    case MenuActionKind::OpenPropos:
      showMenuAtRest(game, menus::Menu::Propos);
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
  const menus::MenuRow& item = menus::kMenuRows[row];
  const std::int32_t chosen = item.command;
  if (chosen == s.menuCommand) {
    return;
  }
  platform::PictureArea& menu = game.fdJong.dropDown(item.menu);
  copyState(game, menu, menus::highlight(item, playing(game)));
  s.menuCommand = chosen;
  menu.refresh();
}

void jeuMenuFollowsState(Game& game) {
  MainWindow& w = game.fdJong;
  if (!w.pctMnuJeu.visible()) {
    return;
  }
  // No row stays highlighted: the row under the pointer may mean another command now.
  showMenuAtRest(game, menus::Menu::Jeu);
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

void chooseMenuCommand(Game& game, std::int32_t menuCommand) {
  if (game.state.inputLock || !commandEnabled(game.state, menuCommand)) {
    return;
  }
  game.state.menuCommand = menuCommand;
  ssMnuJeuClick(game);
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
