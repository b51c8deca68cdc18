// The tableau clock: the one-second tick that shrinks the clock bar and ends a tableau whose time
// has run out, with the question to replay it.
#pragma once

namespace kestrano {

struct Game;

// One tick of the clock: a second less, the bar one pixel shorter, and when the time is up
// (never while a removal or hint holds the input lock) the time-out with its replay question.
// Lets pending events run.
void minuterieTimer(Game& game);

}  // namespace kestrano
