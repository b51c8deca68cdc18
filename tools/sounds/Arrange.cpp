// Turning written parts into notes on the track.
#include "Arrange.h"

#include <cmath>
#include <string>

#include "Score.h"

namespace kestrano::sounds {

namespace {

// Beats are doubles, so a bar start a hair off a whole bar still counts.
constexpr double kBeatTolerance = 1e-9;
constexpr double kPadOverlap =
    0.4;  // seconds a pad chord holds into the next, so the bed never dips
constexpr double kPadSpread = 0.6;  // pad notes fan out across this much of the stereo field

// Scales random.signedNext() by amount; a zero amount gives no looseness and leaves the notes as
// written.
double loosen(double amount, Random& random) {
  return amount * random.signedNext();
}

// Each octave doubles the frequency: octave 1 is twice, -1 is half.
double transposed(double freq, const Feel& feel) {
  return freq * std::exp2(feel.octave);
}

// Both sides of a bar line count: in 4/4, fmod giving 0.0000000001 or 3.9999999999 are both on the
// bar start.
bool onBarStart(double beat, const Tempo& tempo) {
  const double inBar = std::fmod(beat, static_cast<double>(tempo.beatsPerBar));
  return inBar < kBeatTolerance || tempo.beatsPerBar - inBar < kBeatTolerance;
}

// Level times a random change of up to touch, then the accent on a bar start: level 0.5 with
// accent 0.2 and no touch gives 0.6.
double touchOf(const Feel& feel, double beat, const Tempo& tempo, Random& random) {
  double v = feel.level * (1.0 + loosen(feel.touch, random));
  if (onBarStart(beat, tempo)) v *= 1.0 + feel.accent;
  return v;
}

}  // namespace

// Every chord's bars, in seconds: 8 bars of 4 beats at 120 bpm is 32 beats of 0.5 s, 16 s.
double harmonySeconds(const std::vector<ChordSpan>& chords, const Tempo& tempo) {
  int bars = 0;
  for (const ChordSpan& c : chords) bars += c.bars;
  return bars * tempo.beatsPerBar * tempo.secondsPerBeat();
}

void playLine(Track& track, const Voice& voice, std::string_view text,
              const std::vector<ChordSpan>& chords, const Tempo& tempo, const Feel& feel,
              Random& random) {
  const Line line = parseLine(text, tempo.beatsPerBar);
  const double seconds = line.beats * tempo.secondsPerBeat();
  // A line must end with the harmony, within a microsecond, or the loop would drift.
  if (std::fabs(seconds - harmonySeconds(chords, tempo)) > 1e-6) {
    throw ScoreError("a line lasts " + std::to_string(seconds) + " s, the harmony " +
                     std::to_string(harmonySeconds(chords, tempo)) + " s");
  }
  for (const ScoreNote& n : line.notes) {
    // Looseness moves only the start; the sounding length is the written one shortened by legato.
    const double start = n.beat * tempo.secondsPerBeat() + loosen(feel.timing, random);
    play(track, voice,
         {start, transposed(n.freq, feel), n.beats * tempo.secondsPerBeat() * feel.legato,
          touchOf(feel, n.beat, tempo, random), feel.pan},
         random);
  }
}

void playPad(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
             const Tempo& tempo, const Feel& feel, Random& random) {
  double start = 0;
  for (const ChordSpan& c : chords) {
    const std::vector<double> tones = parseChord(c.tones);
    const double length = c.bars * tempo.beatsPerBar * tempo.secondsPerBeat();
    for (std::size_t i = 0; i < tones.size(); ++i) {
      // The chord's notes spread evenly across kPadSpread around the part's pan: three notes sit
      // at -0.3, 0 and +0.3. A single note stays at the centre.
      const double spread =
          tones.size() > 1 ? kPadSpread * (static_cast<double>(i) / (tones.size() - 1) - 0.5) : 0;
      // Lower notes of the chord a little louder: a bed, not a choir.
      const double level = feel.level * (1.0 - 0.35 * static_cast<double>(i) / tones.size());
      play(track, voice,
           {start, transposed(tones[i], feel), length + kPadOverlap, level, feel.pan + spread},
           random);
    }
    // Chords follow each other from time 0 with no gap; the overlap only lengthens each note.
    start += length;
  }
}

void playBass(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
              const Tempo& tempo, const Feel& feel, Random& random) {
  const double bar = tempo.beatsPerBar * tempo.secondsPerBeat();
  double start = 0;
  for (const ChordSpan& c : chords) {
    // Half the chord's lowest note: the root an octave below the chord, then moved by the part's
    // octave.
    const double root = transposed(parseChord(c.tones).front() / 2, feel);
    for (int b = 0; b < c.bars; ++b) {
      // The first bar of a chord is struck firmly, the bars after it only touched again.
      const double level = feel.level * (b == 0 ? 1.0 : 0.6) * (1.0 + loosen(feel.touch, random));
      // One note per bar, each with its own timing and touch looseness.
      play(track, voice,
           {start + loosen(feel.timing, random), root, bar * feel.legato, level, feel.pan}, random);
      start += bar;
    }
  }
}

void playArpeggio(Track& track, const Voice& voice, const std::vector<ChordSpan>& chords,
                  const Tempo& tempo, const std::vector<int>& pattern, double stepBeats,
                  const Feel& feel, Random& random) {
  double beat = 0;
  for (const ChordSpan& c : chords) {
    const std::vector<double> tones = parseChord(c.tones);
    // Steps in the chord, rounded so 4 beats / 0.5 gives exactly 8 despite floating error.
    const auto steps = static_cast<int>(std::llround(c.bars * tempo.beatsPerBar / stepBeats));
    for (int s = 0; s < steps; ++s) {
      // The pattern repeats along the steps and each entry wraps to the chord: pattern entry 3 on
      // a triad picks note 0.
      const auto index =
          static_cast<std::size_t>(pattern[static_cast<std::size_t>(s) % pattern.size()]) %
          tones.size();
      // Higher notes drift right, lower ones left, like the keys under two hands.
      const double pan = feel.pan + 0.5 * (static_cast<double>(index) / tones.size() - 0.4);
      play(track, voice,
           {beat * tempo.secondsPerBeat() + loosen(feel.timing, random),
            transposed(tones[index], feel), stepBeats * tempo.secondsPerBeat(),
            touchOf(feel, beat, tempo, random), pan},
           random);
      // The beat runs on across chords, so touchOf's accents fall on the piece's bar starts.
      beat += stepBeats;
    }
  }
}

}  // namespace kestrano::sounds
