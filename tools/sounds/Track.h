// A stereo sound being built: sample storage and circular mixing for music loops.
#pragma once

#include <cstddef>
#include <vector>

namespace kestrano::sounds {

struct Track {
  int rate = 44100;
  // A looping track mixes everything that runs past its end back into its start, so the last
  // sample flows into the first exactly as when the piece repeats.
  bool loops = false;
  std::vector<float> left;
  std::vector<float> right;

  Track(int sampleRate, double seconds, bool looping);

  std::size_t size() const { return left.size(); }
  // Adds one stereo sample at index; outside the track it wraps (loop) or is dropped (one-shot).
  void add(long long index, float l, float r) {
    const auto n = static_cast<long long>(left.size());
    if (index < 0 || index >= n) {
      if (!loops || n == 0) return;
      index = ((index % n) + n) % n;
    }
    left[static_cast<std::size_t>(index)] += l;
    right[static_cast<std::size_t>(index)] += r;
  }
};

// Turns a looping track so that the file starts the given time before the loop's first beat:
// the seam then falls in the quiet before the downbeat instead of on its attack.
void startBefore(Track& track, double seconds);

// Scales the track by a factor.
void scale(Track& track, double factor);

}  // namespace kestrano::sounds
