// Sound storage of the synthesiser.
#include "Track.h"

#include <algorithm>
#include <cmath>

namespace kestrano::sounds {

// left is declared before right, so its size is set when right copies it; 2.5 s at 22050 Hz rounds
// to 55125 frames.
Track::Track(int sampleRate, double seconds, bool looping)
    : rate(sampleRate),
      loops(looping),
      left(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0f),
      right(left.size(), 0.0f) {}

void startBefore(Track& track, double seconds) {
  // The modulo folds a lead of a whole loop or more back into range; rotating at size - lead moves
  // the last lead frames to the front, so with 1000 frames and lead 100, frame 900 becomes frame
  // 0.
  const std::size_t lead =
      static_cast<std::size_t>(std::llround(seconds * track.rate)) % track.size();
  const auto middle = static_cast<std::ptrdiff_t>(track.size() - lead);
  std::rotate(track.left.begin(), track.left.begin() + middle, track.left.end());
  std::rotate(track.right.begin(), track.right.begin() + middle, track.right.end());
}

void scale(Track& track, double factor) {
  for (std::size_t i = 0; i < track.size(); ++i) {
    track.left[i] = static_cast<float>(track.left[i] * factor);
    track.right[i] = static_cast<float>(track.right[i] * factor);
  }
}

}  // namespace kestrano::sounds
