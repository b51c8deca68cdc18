// The tableau in front of the player or set aside: the sequences that hide it behind a dialog and
// bring it back, and forgetting the selection. Their order matters because the music calls let
// pending events run: the clock is stopped before the music starts, and started again only once
// the tableau shows.
#pragma once

namespace kestrano {

struct Game;

// Before a dialog that stands in front of the tableau ("Pause", "Abandon", "Meilleurs temps",
// "Quitter"): the playing area hidden, the clock stopped, then the music on.
// Lets pending events run.
void setTableauAside(Game& game);

// After such a dialog, when a tableau is still in play: the playing area shown, the clock
// running.
void bringTableauBack(Game& game);

// No tile selected: the picks reset and the selection mark hidden, without a sound.
void forgetSelection(Game& game);

}  // namespace kestrano
