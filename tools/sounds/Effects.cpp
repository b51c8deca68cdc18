// The effects, each written as a handful of notes on the game's instruments in a small room.
#include "Effects.h"

#include <vector>

#include "Instruments.h"
#include "Master.h"
#include "Reverb.h"
#include "Score.h"
#include "Voice.h"

namespace kestrano::sounds {

namespace {

constexpr double kMaxEffectSeconds = 4.0;  // room for the longest ring before trimming

struct Hit {
  double at;
  const char* note;
  double length;
  double level;
  double pan;
};

void playHits(Track& track, const Voice& voice, const std::vector<Hit>& hits, Random& random) {
  for (const Hit& h : hits) {
    play(track, voice, {h.at, noteFrequency(h.note), h.length, h.level, h.pan}, random);
  }
}

Track finish(Track track, const Room& room, double seconds) {
  addRoom(track, room);
  endWithin(track, seconds);
  levelEffect(track, kEffectWindowDb, kEffectWindowSeconds);
  return track;
}

Track newEffect() {
  return Track(kEffectRate, kMaxEffectSeconds, false);
}

}  // namespace

Track dealtEffect() {
  // Four rising notes of a major chord, the last one ringing: "ready".
  Track track = newEffect();
  Random random(6);
  playHits(track, instruments::harp(),
           {{0.00, "D5", 0.2, 0.55, 0},
            {0.07, "F#5", 0.2, 0.6, 0},
            {0.14, "A5", 0.2, 0.65, 0},
            {0.21, "D6", 0.6, 0.75, 0}},
           random);
  playHits(track, instruments::bell(), {{0.21, "D6", 0.6, 0.25, 0}}, random);
  return finish(std::move(track), {.size = 0.5, .damping = 0.5, .wet = 0.6}, 1.6);
}

Track pickEffect() {
  // A soft wooden knock: short, low in pitch, no ring.
  Track track = newEffect();
  Random random(7);
  playHits(track, instruments::woodTick(), {{0.0, "E5", 0.1, 0.8, 0}}, random);
  return finish(std::move(track), {.size = 0.2, .damping = 0.7, .wet = 0.25}, 0.3);
}

Track hintEffect() {
  // A quick upward sparkle of small bells that settles on one clear note.
  Track track = newEffect();
  Random random(8);
  playHits(track, instruments::celesta(),
           {{0.000, "C6", 0.2, 0.35, 0},
            {0.045, "D6", 0.2, 0.38, 0},
            {0.090, "E6", 0.2, 0.41, 0},
            {0.135, "G6", 0.2, 0.44, 0},
            {0.180, "A6", 0.2, 0.47, 0},
            {0.225, "C7", 0.4, 0.5, 0}},
           random);
  playHits(track, instruments::bell(), {{0.225, "G5", 0.5, 0.35, 0}}, random);
  return finish(std::move(track), {.size = 0.6, .damping = 0.4, .wet = 0.7}, 1.6);
}

Track dialogEffect() {
  // Two bell strokes a fifth apart, the second softer: a polite knock on the door.
  Track track = newEffect();
  Random random(9);
  playHits(track, instruments::bell(), {{0.0, "A5", 0.5, 0.7, 0}, {0.13, "E6", 0.5, 0.5, 0}},
           random);
  return finish(std::move(track), {.size = 0.55, .damping = 0.5, .wet = 0.5}, 1.5);
}

Track refusedEffect() {
  // Two low muted notes falling a minor third: "no", without harshness.
  Track track = newEffect();
  Random random(10);
  playHits(track, instruments::buzz(), {{0.0, "B3", 0.09, 0.8, 0}, {0.13, "G#3", 0.15, 0.8, 0}},
           random);
  return finish(std::move(track), {.size = 0.2, .damping = 0.8, .wet = 0.2}, 0.5);
}

Track victoryEffect() {
  // A harp sweep up the D major chord, crowned by a chord of bells over a soft bed.
  Track track = newEffect();
  Random random(11);
  playHits(track, instruments::harp(),
           {{0.00, "D4", 0.2, 0.45, -0.3},
            {0.08, "F#4", 0.2, 0.5, -0.2},
            {0.16, "A4", 0.2, 0.55, -0.1},
            {0.24, "D5", 0.2, 0.6, 0.0},
            {0.32, "F#5", 0.2, 0.65, 0.1},
            {0.40, "A5", 0.2, 0.7, 0.2}},
           random);
  playHits(track, instruments::bell(),
           {{0.52, "D5", 1.0, 0.35, 0},
            {0.52, "F#5", 1.0, 0.3, 0},
            {0.52, "A5", 1.0, 0.3, 0},
            {0.52, "D6", 1.0, 0.4, 0}},
           random);
  Voice bed = instruments::pad();
  bed.attack = 0.25;
  bed.release = 1.0;
  playHits(track, bed, {{0.40, "D4", 1.2, 0.12, 0}, {0.40, "A4", 1.2, 0.1, 0}}, random);
  return finish(std::move(track), {.size = 0.7, .damping = 0.5, .wet = 0.7}, 3.0);
}

}  // namespace kestrano::sounds
