// The pictures of the main window, loaded once from the "pictures" folder beside the program.
#pragma once

#include <string>

#include "platform/Image.h"

namespace kestrano {

struct Pictures {
  platform::Image background;   // 800 x 600, the window's own picture
  platform::Image sheet;        // pctPion: tiles, digits, letters
  platform::Image mnuJeuBase1;  // "Jeu" menu states, no tableau in play
  platform::Image mnuJeuBase2;  // "Jeu" menu states, tableau in play
  platform::Image mnuPropBase;  // "A propos" menu states
  platform::Image clockBar;     // 16 x 10 gradient, stretched to the bar's width
  platform::Image hints;        // three hint symbols, 60 x 20
  platform::Image ball;         // 20 x 20 path ball
};

// Loads every picture from `folder` (ending in a separator). A missing or damaged file gives a
// plain picture of the right size, so the game still runs.
Pictures loadPictures(const std::string& folder);

}  // namespace kestrano
