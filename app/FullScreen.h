// Full screen: F11 and --fullscreen. The game fills the screen at the largest whole scale that
// fits, centred on the felt's colour, and every click and key acts as in the window; F11 again
// brings the window back where it was. The choice is kept in the settings file for the next runs.
#pragma once

namespace kestrano {

struct Game;

// Before the window shows: full screen when the command line asks for it or the settings file
// (read by startSoundSettings) keeps it. The command line's choice is not written down.
void startFullScreen(Game& game, bool asked);

// F11: full screen, or the window again; kept in the settings file.
void switchFullScreen(Game& game);

}  // namespace kestrano
