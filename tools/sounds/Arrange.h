// Laying out a piece: melody lines from the score notation, a pad and a bass under the harmony,
// and arpeggios broken from the chords, with a slight human looseness in time and touch.
#pragma once

#include <string_view>
#include <vector>

#include "Track.h"
#include "Voice.h"

namespace kestrano::sounds {

struct Tempo {
  double bpm;
  int beatsPerBar;
  double secondsPerBeat() const { return 60.0 / bpm; }
};

// One chord of the harmony, its notes lowest first, held for a number of bars.
struct ChordSpan {
  const char* tones;
  int bars;
};

// How a part is played.
struct Feel {
  double level = 1.0;
  double pan = 0.0;
  double timing = 0.0;   // largest early or late placement, seconds
  double touch = 0.0;    // largest change of loudness, as a fraction
  double accent = 0.0;   // extra loudness on the first beat of a bar, as a fraction
  double legato = 0.95;  // fraction of its written length a held note sounds
  int octave = 0;        // octaves the part sounds above (or below) the written notes
};

// Length of the harmony in seconds: the length of the loop.
double harmonySeconds(const std::vector<ChordSpan>& chords, const Tempo& tempo);

// Each of these throws ScoreError when the part does not fit the harmony's length.
void playLine(Track& track, const Voice& voice, std::string_view text,
              const std::vector<ChordSpan>& chords, const Tempo& tempo, const Feel& feel,
              Random& random);
void playPad(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
             const Tempo& tempo, const Feel& feel, Random& random);
void playBass(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
              const Tempo& tempo, const Feel& feel, Random& random);
// Breaks each chord into steps of stepBeats, taking chord notes in the order of pattern (indices
// into the chord, wrapped to its size).
void playArpeggio(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
                  const Tempo& tempo, const std::vector<int>& pattern, double stepBeats,
                  const Feel& feel, Random& random);

}  // namespace kestrano::sounds
