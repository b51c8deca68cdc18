// The tableau clock and the bottom strip: the one-second tick that shrinks the clock bar and
// ends a tableau whose time has run out, the best-time marker, the hint symbols and the
// three-digit tableau number.
#pragma once

namespace kestrano {

struct Game;

// One tick of the clock: a second less, the bar one pixel shorter, and when the time is up
// (never while a removal or hint holds the input lock) the time-out with its replay question.
// Lets pending events run.
void minuterieTimer(Game& game);

// The red marker where the bar's end stood when the tableau's best time was set.
void showBestMarker(Game& game);

// One symbol per hint left; the display (and button) is hidden when none is left.
void showHints(Game& game);

// `n` as three digits from the sheet's digit strip, drawn on the window's own picture.
void showTableauNumber(Game& game, int n);

}  // namespace kestrano
