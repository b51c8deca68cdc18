// Loudness measures and levelling of the finished sounds.
#include "Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrano::sounds {

namespace {

constexpr double kKnee = 0.75;         // samples below this pass untouched
constexpr double kCeiling = 0.89;      // about -1 dB of full scale: the loudest a sample may be
constexpr double kTailSilence = 1e-3;  // -60 dB under the peak: inaudible after the sound itself
constexpr double kTailFadeSeconds = 0.02;
constexpr double kDampFraction = 0.4;  // share of the allowed time over which a ringing tail fades

// Clamping to 1e-12 keeps silence finite: a zero amplitude reads as -240 dB instead of minus
// infinity.
double toDb(double amplitude) {
  return 20.0 * std::log10(std::max(amplitude, 1e-12));
}

// Room is 0.14, so a sample of 0.9 becomes 0.75 + 0.14 * tanh(1.07), about 0.861; any magnitude
// stays below 0.89 and keeps its sign.
void softCeiling(Track& track) {
  const double room = kCeiling - kKnee;
  auto shape = [room](float x) {
    const double a = std::fabs(x);
    if (a <= kKnee) return x;
    // A tanh shoulder: continuous in value and slope at the knee, never above the ceiling.
    const double shaped = kKnee + room * std::tanh((a - kKnee) / room);
    return static_cast<float>(x < 0 ? -shaped : shaped);
  };
  std::transform(track.left.begin(), track.left.end(), track.left.begin(), shape);
  std::transform(track.right.begin(), track.right.end(), track.right.begin(), shape);
}

}  // namespace

// Averages the squares of both channels over 2 * size values; the max with 1 makes an empty track
// return toDb(0), -240 dB, instead of dividing by zero.
double rmsDb(const Track& track) {
  double sum = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
  }
  return toDb(std::sqrt(sum / (2.0 * std::max<std::size_t>(track.size(), 1))));
}

// The window is clamped to the track, so a track shorter than the window is measured whole; at
// 22050 Hz a 0.1 s window is 2205 frames.
double loudestWindowDb(const Track& track, double windowSeconds) {
  const std::size_t window =
      std::min(track.size(), static_cast<std::size_t>(windowSeconds * track.rate));
  if (window == 0) return toDb(0);
  double sum = 0;
  for (std::size_t i = 0; i < window; ++i) {
    sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
  }
  double best = sum;
  // Slides the window one frame at a time, adding the entering frame and removing the leaving one,
  // so the cost stays linear in the track's length.
  for (std::size_t i = window; i < track.size(); ++i) {
    sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
    const std::size_t j = i - window;
    sum -= track.left[j] * track.left[j] + track.right[j] * track.right[j];
    best = std::max(best, sum);
  }
  // Rounding in the running subtraction can leave a tiny negative sum, hence the max with zero
  // before the square root.
  return toDb(std::sqrt(std::max(best, 0.0) / (2.0 * window)));
}

double peak(const Track& track) {
  double p = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    p = std::max({p, std::fabs(double{track.left[i]}), std::fabs(double{track.right[i]})});
  }
  return p;
}

void levelMusic(Track& track, double targetRmsDb) {
  // The gain is 10^((target - measured) / 20): a track measured at -26 dB with a target of -20 dB
  // is multiplied by about 2.0, and the soft ceiling then catches the peaks pushed past the knee.
  scale(track, std::pow(10.0, (targetRmsDb - rmsDb(track)) / 20.0));
  softCeiling(track);
}

void levelEffect(Track& track, double targetWindowDb, double windowSeconds) {
  scale(track, std::pow(10.0, (targetWindowDb - loudestWindowDb(track, windowSeconds)) / 20.0));
  softCeiling(track);
}

void endWithin(Track& track, double seconds) {
  // At 22050 Hz and 2 s, limit is 44100 and damp 17640, so the raised-cosine fade covers frames
  // 26460 to 44099, its gain falling from 1 to nearly 0.
  const std::size_t limit = std::min(track.size(), static_cast<std::size_t>(seconds * track.rate));
  const auto damp = static_cast<std::size_t>(kDampFraction * seconds * track.rate);
  for (std::size_t i = limit - std::min(limit, damp); i < limit; ++i) {
    const double x = static_cast<double>(limit - i) / static_cast<double>(damp);
    const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    track.left[i] = static_cast<float>(track.left[i] * g);
    track.right[i] = static_cast<float>(track.right[i] * g);
  }
  track.left.resize(limit);
  track.right.resize(limit);

  // The peak is taken after the damping fade; on a silent track the floor is 0, no frame is below
  // it, and nothing is trimmed.
  const double floor = kTailSilence * peak(track);
  std::size_t last = track.size();
  while (last > 0 && std::fabs(track.left[last - 1]) < floor &&
         std::fabs(track.right[last - 1]) < floor) {
    --last;
  }
  // The 20 ms linear fade, 441 frames at 22050 Hz, starts at the last audible frame and is cut
  // short if the track ends first.
  const auto fade = static_cast<std::size_t>(kTailFadeSeconds * track.rate);
  const std::size_t end = std::min(track.size(), last + fade);
  for (std::size_t i = last; i < end; ++i) {
    const double g = 1.0 - static_cast<double>(i - last) / static_cast<double>(fade);
    track.left[i] = static_cast<float>(track.left[i] * g);
    track.right[i] = static_cast<float>(track.right[i] * g);
  }
  track.left.resize(end);
  track.right.resize(end);
}

}  // namespace kestrano::sounds
