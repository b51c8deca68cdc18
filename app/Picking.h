// The player's mouse on the playing area: a press picks, re-picks or drops a tile, a release
// hands a picked pair to the removal, and a cleared board ends the tableau (solved flags, best
// time, then the next tableau or, after the last one, the victory and the offer to save).
#pragma once

namespace kestrano {

struct Game;

// `button`: 1 left, 2 right, 4 middle; x, y in the playing area's pixels. Lets pending events run.
void pctEcranMouseDown(Game& game, int button, float x, float y);

// Tests a pending pair; with gameRunning at 2 (the hint button's call) only asks whether the
// board is cleared. Either way a cleared board ends the tableau. Lets pending events run.
void pctEcranMouseUp(Game& game);

// The board cell under a point of the playing area, rounded down in single precision as the
// game always has: (X + 20) / 40 and (Y + 40) / 60.
struct PickedCell {
  int col;
  int row;
};
PickedCell cellAt(float x, float y);

}  // namespace kestrano
