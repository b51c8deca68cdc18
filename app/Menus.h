// The picture menus and the window chrome: opening the two drop-down menus with their rows
// greyed or not, highlighting the row under the pointer, a click on a row running its command,
// the minimise and close buttons, a press elsewhere closing the menus, and what minimising and
// restoring the window do to the clock and the music.
#pragma once

#include <cstdint>

namespace kestrano {

struct Game;
struct GameState;

// The menu actions, by the numbers the game has always given them.
enum class MenuActionKind {
  CloseMenus = 0,      // a command runs
  OpenJeu = 1,         // the "Jeu" button
  OpenPropos = 2,      // the "A propos" button
  Minimise = 3,        // the minimise button
  Close = 4,           // the close button: the "Quitter" command
  PressElsewhere = 5,  // a press on the window's background or on the playing area
};

// Whether the menu offers `menuCommand` as things stand, as the menu table says for its row:
// "Jouer" only with no tableau in play, "Pause" and "Abandon" only with one, the others always.
// Values that are no row's command (no menu, a menu just opened) are always offered.
bool commandEnabled(const GameState& state, std::int32_t menuCommand);

// Both menus close first; while the input lock is held nothing more happens.
// Lets pending events run.
void menuAction(Game& game, MenuActionKind action);

// A row of the menu table under the pointer: its highlighted state is copied into its menu and
// its command becomes the one a click runs.
void highlightMenuItem(Game& game, int row);

// A click on a menu row runs the command of the last highlighted row, if the menu offers it as
// things stand now; otherwise the menu stays open, as for a greyed row. Lets pending events run.
void ssMnuJeuClick(Game& game);

// A key that stands for a menu row: the row's command runs as if its menu had been opened and
// the row clicked, so only when a menu would open (no input lock) and offers the row as things
// stand. Lets pending events run.
void chooseMenuCommand(Game& game, std::int32_t menuCommand);

// A tableau came into play or left it: a "Jeu" menu left open shows the rows of the new state,
// greyed or not, with none highlighted.
void jeuMenuFollowsState(Game& game);

// The window was minimised (by its button or by the desktop) or restored. Lets pending events run.
void formResize(Game& game, bool minimised);

}  // namespace kestrano
