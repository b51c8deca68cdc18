// The scores of the three pieces. Every part is written over the same harmony and the harmony's
// last chord leads back to its first, so each piece flows from its end into its start.
#include "Pieces.h"

#include "Arrange.h"
#include "Instruments.h"
#include "Master.h"
#include "Reverb.h"

namespace kestrano::sounds {

namespace {

// A quarter beat of the loop's end is rotated to the front of the file by startBefore.
constexpr double kLeadInBeats = 0.25;  // the file starts this far before the first downbeat

// The track loops, so notes and reverb running past harmonySeconds wrap into its start through
// Track::add and addRoom's second pass.
Track loopFor(const std::vector<ChordSpan>& chords, const Tempo& tempo) {
  return Track(kMusicRate, harmonySeconds(chords, tempo), true);
}

// The room comes before the levelling so that the measured loudness and the soft ceiling act on
// the wet sound as heard; the rotation only moves samples and leaves the whole-track RMS
// unchanged.
Track finishLoop(Track track, const Room& room, const Tempo& tempo) {
  addRoom(track, room);
  startBefore(track, kLeadInBeats * tempo.secondsPerBeat());
  levelMusic(track, kMusicRmsDb);
  return track;
}

}  // namespace

Track morningMusic() {
  const Tempo tempo{76, 4};
  // The last chord, on A, leads back to the first, on D, which closes the loop harmonically.
  const std::vector<ChordSpan> chords = {
      {"D3 A3 E4 F#4", 2}, {"B2 F#3 A3 D4", 2},  {"G2 D3 B3 F#4", 2}, {"A2 E3 A3 D4", 2},
      {"D3 A3 E4 F#4", 2}, {"F#2 C#3 A3 E4", 2}, {"G2 D3 B3 E4", 2},  {"A2 E3 A3 C#4", 2}};
  // Sixteen bars of four beats; the last ends on a two-beat rest, so the seam falls in a gap of
  // the melody.
  const char* melody =
      "F#5:1.5 E5:0.5 D5:1 A4:1 | B4:1 D5:1 E5:2 | F#5:1.5 A5:0.5 F#5:1 E5:1 | D5:1 E5:1 B4:2 |"
      "A4:1 B4:0.5 D5:0.5 E5:1 D5:1 | B4:3 r:1 | A4:1 D5:1 E5:1 F#5:1 | E5:3 r:1 |"
      "A5:1.5 F#5:0.5 E5:1 D5:1 | E5:1 F#5:1 A5:2 | B5:1.5 A5:0.5 F#5:1 E5:1 | F#5:3 r:1 |"
      "E5:1 D5:1 B4:1 D5:1 | E5:2 D5:1 B4:1 | A4:1.5 B4:0.5 D5:1 E5:1 | E5:2 r:2 |";
  // The bells sound only in the second half of every even bar, where the melody holds a note or
  // thins out.
  const char* bells =
      "r:4 | r:2 A5:2 | r:4 | r:2 F#5:2 | r:4 | r:2 D6:2 | r:4 | r:2 E6:2 |"
      "r:4 | r:2 D6:2 | r:4 | r:2 C#6:2 | r:4 | r:2 B5:2 | r:4 | r:2 E6:2 |";

  Track track = loopFor(chords, tempo);
  // One generator is shared by every part in call order, so inserting or reordering a part changes
  // the draws of each later part and so the rendered loop.
  Random random(0x4B45535452414E4FULL);
  playPad(track, instruments::pad(), chords, tempo, {.level = 0.05}, random);
  playBass(track, instruments::bass(), chords, tempo, {.level = 0.16, .timing = 0.005}, random);
  // Pattern entries index the chord tones, lowest first; they stay within 0..3 because every chord
  // here names four notes.
  playArpeggio(track, instruments::harp(), chords, tempo, {0, 1, 2, 3, 1, 2, 3, 2}, 0.5,
               {.level = 0.10, .timing = 0.008, .touch = 0.15, .accent = 0.3}, random);
  playLine(track, instruments::harp(), melody, chords, tempo,
           {.level = 0.30, .pan = 0.1, .timing = 0.01, .touch = 0.1, .accent = 0.1, .octave = 0},
           random);
  // Panned to the opposite side from the melody, so the two high lines sit apart.
  playLine(track, instruments::bell(), bells, chords, tempo,
           {.level = 0.10, .pan = -0.35, .timing = 0.006, .touch = 0.1}, random);
  // Size 0.78 gives addRoom a comb feedback of 0.78 * 0.28 + 0.7, about 0.918; width 1.0 makes the
  // cross-channel tail gain zero.
  return finishLoop(std::move(track), {.size = 0.78, .damping = 0.55, .wet = 0.9, .width = 1.0},
                    tempo);
}

Track lullabyMusic() {
  const Tempo tempo{80, 3};
  // Twelve chords; the last two, on E, lead back to the A minor opening.
  const std::vector<ChordSpan> chords = {
      {"A2 E3 G3 C4", 2}, {"F2 C3 E3 A3", 2}, {"C3 G3 C4 E4", 2}, {"G2 D3 G3 B3", 2},
      {"A2 E3 G3 C4", 2}, {"D3 A3 C4 F4", 2}, {"F2 C3 E3 A3", 2}, {"E2 B2 D3 G#3", 2},
      {"F2 C3 E3 A3", 2}, {"G2 D3 E3 B3", 2}, {"E2 B2 D3 G3", 2}, {"E2 B2 D3 A3", 2}};
  // Twenty-four bars of three beats; the last bar rests on its downbeat and climbs C5, D5 as a
  // pickup into the opening E5.
  const char* melody =
      "E5:2 D5:1 | C5:1 A4:2 | C5:1 D5:1 E5:1 | A4:3 |"
      "G4:1 A4:1 C5:1 | E5:2 D5:1 | D5:3 | r:1 G4:1 A4:1 |"
      "C5:2 A4:1 | E5:2 G5:1 | A5:2 G5:1 | E5:1 D5:2 |"
      "C5:1 D5:1 E5:1 | G5:1 E5:2 | D5:3 | r:3 |"
      "A5:2 G5:1 | E5:2 C5:1 | D5:2 E5:1 | G5:3 |"
      "E5:2 D5:1 | C5:1 A4:1 G4:1 | A4:3 | r:1 C5:1 D5:1 |";
  // A few high answers in the bars where the melody holds or rests.
  const char* answers =
      "r:3 | r:3 | r:3 | r:1 E6:1 C6:1 | r:3 | r:3 | r:1 B5:1 G5:1 | r:3 |"
      "r:3 | r:3 | r:3 | r:3 | r:3 | r:3 | r:1 B5:1 G#5:1 | E5:1 D5:1 B4:1 |"
      "r:3 | r:3 | r:3 | r:1 D6:1 B5:1 | r:3 | r:3 | r:1 E6:1 D6:1 | r:3 |";

  Track track = loopFor(chords, tempo);
  Random random(0x4C554C4C414259ULL);
  playPad(track, instruments::pad(), chords, tempo, {.level = 0.05, .octave = 0}, random);
  playBass(track, instruments::bass(), chords, tempo, {.level = 0.13, .timing = 0.005}, random);
  // Oom-pah-pah: a low chord note on the beat, two higher ones after it.
  playArpeggio(track, instruments::harp(), chords, tempo, {1, 2, 3, 1, 3, 2}, 1.0,
               {.level = 0.09, .pan = 0.0, .timing = 0.01, .touch = 0.12, .accent = 0.35}, random);
  playLine(track, instruments::mallet(), melody, chords, tempo,
           {.level = 0.34, .pan = -0.1, .timing = 0.008, .touch = 0.1, .accent = 0.12}, random);
  playLine(track, instruments::celesta(), answers, chords, tempo,
           {.level = 0.09, .pan = 0.4, .timing = 0.006, .touch = 0.1}, random);
  // Width 0.9 with wet 0.8 gives each channel 0.76 of its own tail and 0.04 of the other's.
  return finishLoop(std::move(track), {.size = 0.72, .damping = 0.6, .wet = 0.8, .width = 0.9},
                    tempo);
}

Track gardenMusic() {
  const Tempo tempo{66, 4};
  const std::vector<ChordSpan> chords = {
      {"F2 C3 E3 A3", 2}, {"D3 A3 C4 E4", 2}, {"Bb2 F3 A3 D4", 2}, {"C3 G3 A3 D4", 2},
      {"F2 C3 E3 A3", 2}, {"A2 E3 G3 C4", 2}, {"Bb2 F3 A3 C4", 2}, {"C3 G3 Bb3 D4", 2}};
  // The melody ends on C5 and a rest over the C chord, which moves to the F chord that opens the
  // loop.
  const char* melody =
      "A5:3 G5:1 | F5:2 C5:2 | D5:1.5 F5:0.5 A5:2 | G5:4 |"
      "F5:2 D5:1 C5:1 | D5:3 r:1 | C5:1 D5:1 F5:1 G5:1 | G5:3 r:1 |"
      "A5:3 C6:1 | A5:2 G5:2 | C6:1.5 A5:0.5 G5:2 | A5:4 |"
      "D6:2 C6:1 A5:1 | G5:2 F5:2 | G5:1 F5:1 D5:1 C5:1 | C5:3 r:1 |";

  Track track = loopFor(chords, tempo);
  Random random(0x47415244454EULL);
  playPad(track, instruments::pad(), chords, tempo, {.level = 0.055}, random);
  playBass(track, instruments::bass(), chords, tempo, {.level = 0.15, .timing = 0.005}, random);
  playArpeggio(track, instruments::celesta(), chords, tempo, {0, 1, 2, 3, 2, 3, 1, 2}, 0.5,
               {.level = 0.12, .timing = 0.006, .touch = 0.2, .accent = 0.25, .octave = 2}, random);
  playLine(track, instruments::flute(), melody, chords, tempo,
           {.level = 0.2, .pan = 0.05, .timing = 0.012, .touch = 0.08, .legato = 0.92}, random);
  // The largest and wettest room of the three: size 0.82 gives a comb feedback of about 0.93.
  return finishLoop(std::move(track), {.size = 0.82, .damping = 0.5, .wet = 1.0, .width = 1.0},
                    tempo);
}

}  // namespace kestrano::sounds
