// The hint's removal: the first removable pair in reading order goes, as if the player had
// picked it, with the same path animation and erasing.
#pragma once

namespace kestrano {

struct Game;

// Holds the input lock while it runs and releases it at the end. Whatever it finds, it leaves
// no pick selected and the mark hidden. It plays no sound of its own. Lets pending events run.
void useHint(Game& game);

}  // namespace kestrano
