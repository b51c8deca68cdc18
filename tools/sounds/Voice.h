// Instrument voices of the synthesiser: additive partials with smooth envelopes, a touch of breath
// or click noise, gentle vibrato and pitch glide, rendered note by note into a track.
#pragma once

#include <cstdint>
#include <vector>

#include "Track.h"

namespace kestrano::sounds {

// One sine component of a voice: its frequency as a multiple of the note's pitch, its level, and
// how fast it dies away (per second; 0 keeps it for as long as the note lasts).
struct Partial {
  double ratio;
  double level;
  double decay;
};

struct Voice {
  std::vector<Partial> partials;
  double attack = 0.004;    // seconds of smooth rise
  bool sustained = false;   // held at level for the note's length (pads, flute) or left to ring
  double release = 0.3;     // seconds of fade after a held note ends
  double maxRing = 4.0;     // a ringing tone is faded out after this many seconds at the latest
  double vibratoCents = 0;  // depth of the vibrato, reached after vibratoDelay
  double vibratoRate = 5.0;
  double vibratoDelay = 0.4;
  double glideCents = 0;  // the note starts this far above its pitch and settles
  double glideTime = 0.03;
  double noise = 0;  // level of a short noise burst (mallet click, breath)
  double noiseDecay = 80;
  double noiseTone = 0.2;  // one-pole smoothing of the noise: lower is darker
  double chorusCents = 0;  // a second copy detuned by this much, spread across left and right
};

struct Note {
  double start;   // seconds
  double freq;    // Hz
  double length;  // seconds
  double velocity;
  double pan;  // -1 left .. +1 right
};

// A small deterministic generator, so that every build writes the same bytes.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed ? seed : 1) {}
  // Uniform in [0, 1).
  double next();
  // Uniform in [-1, 1).
  double signedNext() { return 2.0 * next() - 1.0; }

 private:
  std::uint64_t state_;
};

// Renders the note into the track, mixing it with what is already there.
void play(Track& track, const Voice& voice, const Note& note, Random& random);

}  // namespace kestrano::sounds
