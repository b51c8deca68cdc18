// The menus' rows and the window chrome as commands: a click on a row runs its command, a key
// stands for a row, the close button is "Quitter", the minimise button puts the window away, and
// minimising and restoring the window act on the clock and the music. How the menus look, open
// and close is MenuLook.h.
#pragma once

#include <cstdint>

namespace kestrano {

struct Game;

// The minimise button: both menus close and, unless the input lock is held, the clock stops and
// the window goes to the desktop's task bar.
void minimiseButton(Game& game);

// The close button: both menus close and, unless the input lock is held, "Quitter" runs.
// Lets pending events run.
void closeButton(Game& game);

// A click on a menu row runs the command of the highlighted row, if the menu offers it as
// things stand now; otherwise the menu stays open, as for a greyed row. Lets pending events run.
void ssMnuJeuClick(Game& game);

// A key that stands for a menu row: the row's command runs as if its menu had been opened and
// the row clicked, so only when a menu would open (no input lock) and offers the row as things
// stand. Lets pending events run.
void chooseMenuCommand(Game& game, std::int32_t command);

// The window was minimised (by its button or by the desktop) or restored. Lets pending events run.
void formResize(Game& game, bool minimised);

}  // namespace kestrano
