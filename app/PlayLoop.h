// Connects the play loop's handlers to the main window's elements and its clock.
#pragma once

namespace kestrano {

struct Game;

// Menus and chrome, the playing area, the hint button, the main window's keys and the clock get
// their handlers. Run once, after the start-up sequence.
void wirePlayLoop(Game& game);

}  // namespace kestrano
