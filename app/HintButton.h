// The hint display as a button: a press spends a hint, the release removes the first removable
// pair of the board and then checks, like a removal by hand, whether the tableau is cleared.
#pragma once

namespace kestrano {

struct Game;

// Lets pending events run.
void imgAideMouseDown(Game& game);
// Lets pending events run.
void imgAideMouseUp(Game& game);
// The hint's key: a click on the button, by the mouse's road, when a click would reach it (with no
// hint left it is hidden). Lets pending events run.
void imgAideKey(Game& game);

}  // namespace kestrano
