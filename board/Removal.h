// Removing the pair the player picked: the path search, then the board, the path animation and
// the erasing of both tiles, or the refusal sound when no path joins them.
#pragma once

#include "rules/Board.h"

namespace kestrano {

struct Game;
struct GameState;

// Works on the picks. Sets the input lock and leaves it set for the caller to release. With no
// path, plays the refusal and keeps the picks and the mark; with one, the pair goes and the
// picks are reset. Without a first pick it does nothing at all. Lets pending events run.
void tryRemovePair(Game& game);

// Two cells that touch, side by side or diagonally, go without the path animation.
bool pathIsAnimated(Cell first, Cell second);

// Both picked cells emptied on the board, the second first.
void emptyPickedPair(GameState& state);

// Both picked tiles erased to the background, the first then the second, then shown.
void erasePickedPair(Game& game);

}  // namespace kestrano
