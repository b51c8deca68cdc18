// The trail of balls that grows along a removed pair's path and then vanishes in the same order.
#pragma once

#include "rules/Board.h"

namespace kestrano {

struct Game;

inline constexpr int kBallPauseMs = 100;      // after each ball appears
inline constexpr int kBallClearPauseMs = 50;  // after each ball is hidden

// Where the ball of grid cell (col, row) sits in the playing area: centred on the cell, but held
// inside the area so that balls on the ring lie against its edge.
int ballLeft(int col);
int ballTop(int row);

// Runs the path from the first pick through the corners that are set to the second pick, one
// ball per cell after the first, then hides the balls one by one. The pair's cells are already
// empty on the board and still drawn; the caller holds the input lock. Lets pending events run.
void showPath(Game& game, Cell corner1, Cell corner2);

}  // namespace kestrano
