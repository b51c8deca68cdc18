// The drop-down menus' pictures and their highlighted row.
#include "app/MenuLook.h"

#include "game/Game.h"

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

void closeMenus(Game& game) {
  game.fdJong.pctMnuJeu.hide();
  game.fdJong.pctMnuProp.hide();
}

void openMenu(Game& game, menus::Menu menu) {
  closeMenus(game);
  if (game.state.inputLock) {
    return;
  }
  showMenuAtRest(game, menu);
  game.fdJong.dropDown(menu).show();
  game.state.menuCommand = command::kNone;
}

void pressBesideMenus(Game& game) {
  closeMenus(game);
  if (!game.state.inputLock) {
    game.state.menuCommand = command::kNone;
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
  game.state.menuCommand = command::kNone;
  w.pctMnuJeu.refresh();
}

}  // namespace kestrano
