// The three pieces of music that play while no tableau is in play. Each is one seamless loop.
#pragma once

#include "Track.h"

namespace kestrano::sounds {

inline constexpr int kMusicRate = 22050;
inline constexpr double kMusicRmsDb = -20.0;

// D major, four beats, harp and bells: the welcome music, also for tableaux 0, 3, 6 ...
Track morningMusic();
// A minor, three beats, a wooden mallet over a harp: tableaux 1, 4, 7 ...
Track lullabyMusic();
// F major, four slow beats, a flute over small bells: tableaux 2, 5, 8 ...
Track gardenMusic();

}  // namespace kestrano::sounds
