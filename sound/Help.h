// Leaving the game for its help page and the publisher's catalogue: both are documents beside
// the program, handed to the desktop's default program.
#pragma once

#include <string>

namespace kestrano {

struct Game;

// Opens the help page `path` in the player's browser. Nothing happens when the path is blank, the
// help page is missing or no program opens it.
void openHelp(Game& game, const std::string& path);
// The catalogue command: the sound control shows the catalogue file beside the program, in the
// game's language where it has its own.
void showCatalogue(Game& game);

}  // namespace kestrano
