// Level measurement and the final levelling of each sound, so that every piece of music sits at
// the same loudness, every effect at the same loudness, and nothing reaches full scale.
#pragma once

#include "Track.h"

namespace kestrano::sounds {

// Root mean square of both channels over the whole track, in dB of full scale.
double rmsDb(const Track& track);
// Root mean square of the loudest window of the given length: how loud a short effect sounds.
double loudestWindowDb(const Track& track, double windowSeconds);
// Largest absolute sample.
double peak(const Track& track);

// Scales the track so that the chosen measure reaches the target, then eases any sample above the
// knee smoothly towards the ceiling instead of letting it clip.
void levelMusic(Track& track, double targetRmsDb);
void levelEffect(Track& track, double targetWindowDb, double windowSeconds);

// Ends a one-shot track by the given time: a long smooth fade as a hand damping a string, then
// the cut; a track that falls silent earlier is cut just after its last audible sample.
void endWithin(Track& track, double seconds);

}  // namespace kestrano::sounds
