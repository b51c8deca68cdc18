// The commands of the menus and the close button, run through one call: start or load a party,
// pause, give up, the best times, quit, the help page and the catalogue.
#pragma once

#include <cstdint>

namespace kestrano {

struct Game;

// Closes the menus, lets them leave the screen, then runs `command` (one of the menu table's
// commands; any other value runs nothing). Lets pending events run.
void progPrinc(Game& game, std::int32_t command);

// A command chosen in a menu during a removal or hint animation runs now that it is over.
// Lets pending events run.
void runCommandAfterAnimation(Game& game);

// The desktop closes the window (log-out, shut-down, a close from the window manager): the
// records of the session are written without a question and the program ends.
void closeFromOutside(Game& game);

}  // namespace kestrano
