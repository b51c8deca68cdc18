// The six short effects of play: each a one-shot that starts at once and ends cleanly.
#pragma once

#include "Track.h"

namespace kestrano::sounds {

inline constexpr int kEffectRate = 44100;
inline constexpr double kEffectWindowSeconds = 0.1;  // effects are levelled on their loudest tenth
inline constexpr double kEffectWindowDb = -17.0;

Track dealtEffect();    // the tableau is laid out and the clock is about to start
Track pickEffect();     // a tile is picked or let go
Track hintEffect();     // a hint is spent
Track dialogEffect();   // a dialog opens
Track refusedEffect();  // two tiles that cannot go together
Track victoryEffect();  // the flourish of a finished party

}  // namespace kestrano::sounds
