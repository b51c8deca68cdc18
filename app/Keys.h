// The main window's keys. Each stands for a path of the mouse and goes through it, with its
// sounds, so it acts only when that path is open: a greyed menu row, the input lock or a deal (the
// window then takes no input) leave it without effect. A key that comes while another command is
// under way waits until it is over (the window system types it ahead), then goes to whatever has
// the keyboard: a dialog opened meanwhile takes it, and a deal drops it. While a dialog is up the
// keys are the dialog's, and letters are text; while the window is minimised no key does
// anything. So F11, M and S, like the others, do nothing during a deal or in a dialog.
//   Escape          closes an open menu, as a press beside it
//   F1              "Aide"
//   H               the hint button
//   P, Pause        "Pause"
//   Ctrl+N          "Jouer"
//   Ctrl+Q, Ctrl+W  "Quitter", with its question
//   M, S            the music, the sound effects, off and on again (kept for the next runs)
//   arrows          the keyboard's frame on the board, one cell at a time (see KeyFrame.h)
//   Space, Enter    a click on the cell under that frame
//   F11             full screen, and the window again (kept for the next runs)
#pragma once

#include "platform/Elements.h"

namespace kestrano {

struct Game;

// True when the key is one of the above (a key held down acts once); its text is then not
// typed. Lets pending events run.
bool mainWindowKey(Game& game, const platform::KeyEvent& key);

}  // namespace kestrano
