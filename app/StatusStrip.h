// The bottom strip as the player reads it: the clock bar, the red marker of the tableau's best
// time, the hint symbols and the three-digit tableau number.
#pragma once

namespace kestrano {

struct Game;

// The clock bar `width` pixels long; while a removal holds the input lock the time may fall below
// zero, and the bar is empty then.
void showClockBar(Game& game, int width);

// The red marker where the bar's end stood when the tableau's best time was set.
void showBestMarker(Game& game);

// One symbol per hint left; the display (and button) is hidden when none is left.
void showHints(Game& game);

// `n` as three digits from the sheet's digit strip, drawn on the window's own picture.
void showTableauNumber(Game& game, int n);

}  // namespace kestrano
