// A soft stereo room: parallel damped combs into allpass diffusers, mixed under the dry sound.
#pragma once

#include "Track.h"

namespace kestrano::sounds {

struct Room {
  double size = 0.8;     // 0..1, longer tail when larger
  double damping = 0.5;  // 0..1, darker tail when larger
  double wet = 0.25;
  double width = 1.0;  // 0 mono tail .. 1 fully spread
};

// Adds the room to the track. A looping track is processed as if it had already played once, so
// the tail of its end rings on into its start.
void addRoom(Track& track, const Room& room);

}  // namespace kestrano::sounds
