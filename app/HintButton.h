// The hint display as a button: a press spends a hint, the release removes the first removable
// pair of the board and then checks, like a removal by hand, whether the tableau is cleared.
#pragma once

namespace kestrano {

struct Game;

void imgAideMouseDown(Game& game);
void imgAideMouseUp(Game& game);

}  // namespace kestrano
