// The drop-down menus as the player sees them: opened at rest with their rows greyed or not as
// the party stands, the row under the pointer highlighted, and closed by a press beside them.
// Nothing here runs a command: that is the menus' click (Menus.h).
#pragma once

#include <cstdint>

#include "game/MenuLayout.h"

namespace kestrano {

struct Game;
struct GameState;

// Whether the menu offers `menuCommand` as things stand, as the menu table says for its row:
// "Jouer" only with no tableau in play, "Pause" and "Abandon" only with one, the others always.
// Values that are no row's command (none) are always offered.
bool commandEnabled(const GameState& state, std::int32_t menuCommand);

// Both menus close.
void closeMenus(Game& game);

// A menu's button: both menus close and, unless the input lock is held, `menu` opens at rest with
// no row highlighted.
void openMenu(Game& game, menus::Menu menu);

// A press on the window's background or on the playing area: both menus close and, unless the
// input lock is held, no row stays highlighted.
void pressBesideMenus(Game& game);

// A row of the menu table under the pointer: its highlighted state is copied into its menu and
// it becomes the highlighted row, whose command a click runs.
void highlightMenuItem(Game& game, int row);

// A tableau came into play or left it: a "Jeu" menu left open shows the rows of the new state,
// greyed or not, with none highlighted.
void jeuMenuFollowsState(Game& game);

}  // namespace kestrano
