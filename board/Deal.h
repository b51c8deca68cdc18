// Dealing a tableau onto the playing area, wiping the area, and the two cell drawings every
// board animation is made of: a sheet picture onto a cell, and the window background over it.
#pragma once

#include <cstdint>

#include "rules/Board.h"

namespace kestrano {

struct Game;

// The tile without a face, shown while dealing and behind the victory letters: sheet cell (0, 0).
inline constexpr std::int32_t kBlankTile = 0;
inline constexpr int kDealPauseMs = 100;  // per occupied cell of the face-up pass

// Fills the board from the current tableau's record, lays the tiles face down then turns them
// up one by one, sets the clock and its bar, caps the stored best time to the allowance and
// stops the music. The caller disables the window and stops the clock around it.
// Lets pending events run.
void dealTableau(Game& game);

// The bare window background over the whole playing area; shown at the next refresh.
void clearPlayArea(Game& game);

// Copies the sheet picture of `code` onto the cell's place in the playing area (no refresh).
void drawCell(Game& game, std::int32_t code, Cell cell);
// Copies the window background behind the cell onto its place (no refresh).
void eraseCell(Game& game, Cell cell);

}  // namespace kestrano
