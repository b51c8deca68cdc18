// The drag of the main window by its title strip (imgMove): the point grabbed stays under the
// pointer until the button is released.
#pragma once

namespace kestrano {

struct Game;

// Gives imgMove its press, move and release handlers.
void wireWindowDrag(Game& game);

}  // namespace kestrano
