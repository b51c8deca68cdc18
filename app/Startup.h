// The start-up sequence of the main window, run once before it is first shown.
#pragma once

#include "files/FileList.h"

namespace kestrano {

struct Game;
struct ScoresPaths;

// Everything from the program's folder to the first music, in the game's order. The caller has
// already made sure no other copy runs. `scores` says where the scores folder lies.
// Lets pending events run.
void formLoad(Game& game, const ScoresPaths& scores);

}  // namespace kestrano
