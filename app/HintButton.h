// The hint display as a button: a press spends a hint, the release removes the first removable
// pair of the board and then checks, like a removal by hand, whether the tableau is cleared.
#pragma once

namespace kestrano {

struct Game;

// Lets pending events run.
void imgAideMouseDown(Game& game);
// Lets pending events run.
void imgAideMouseUp(Game& game);

}  // namespace kestrano
