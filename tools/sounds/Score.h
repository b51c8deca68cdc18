// The little notation the pieces are written in: "F#5:1.5" is F sharp of the fifth octave held for
// one and a half beats, "r:1" a rest of one beat, "|" a bar line (checked against the metre).
#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kestrano::sounds {

struct ScoreNote {
  double beat;   // start, in beats from the start of the line
  double beats;  // length
  double freq;   // Hz
};

class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3", in equal temperament.
double noteFrequency(std::string_view name);

struct Line {
  std::vector<ScoreNote> notes;
  double beats = 0;  // whole length, rests included
};

// Parses a line of notes ending on a bar line; every bar must hold exactly beatsPerBar beats.
// Throws ScoreError.
Line parseLine(std::string_view text, int beatsPerBar);

// Parses the space-separated note names of a chord, lowest first. Throws ScoreError.
std::vector<double> parseChord(std::string_view text);

}  // namespace kestrano::sounds
