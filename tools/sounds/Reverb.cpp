// The classic arrangement of eight feedback combs with damping and four allpass filters per
// channel, its delay lengths scaled to the track's sample rate.
#include "Reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace kestrano::sounds {

namespace {

// Delay lengths in samples at 44100 Hz; Channel scales them, so at 22050 Hz the first comb holds
// 558 samples.
constexpr std::array<int, 8> kCombTuning = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassTuning = {556, 441, 341, 225};
constexpr int kTuningRate = 44100;
constexpr int kStereoSpread = 23;
// Kept small because eight combs with feedback up to 0.98 are summed.
constexpr double kInputGain = 0.015;
constexpr double kAllpassFeedback = 0.5;

class Comb {
 public:
  explicit Comb(std::size_t length) : buffer_(length, 0.0) {}
  // Returns the value written one buffer length of calls ago; the feedback passes through the
  // one-pole lowpass in store_, so higher damping darkens each round trip.
  double run(double input, double feedback, double damping) {
    const double out = buffer_[pos_];
    store_ = out * (1 - damping) + store_ * damping;
    buffer_[pos_] = input + store_ * feedback;
    pos_ = (pos_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
  double store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t length) : buffer_(length, 0.0) {}
  double run(double input) {
    const double delayed = buffer_[pos_];
    buffer_[pos_] = input + delayed * kAllpassFeedback;
    pos_ = (pos_ + 1) % buffer_.size();
    return delayed - input;
  }

 private:
  std::vector<double> buffer_;
  std::size_t pos_ = 0;
};

struct Channel {
  std::vector<Comb> combs;
  std::vector<Allpass> allpasses;

  Channel(int rate, int spread) {
    const double s = static_cast<double>(rate) / kTuningRate;
    for (int n : kCombTuning) combs.emplace_back(static_cast<std::size_t>((n + spread) * s));
    for (int n : kAllpassTuning) allpasses.emplace_back(static_cast<std::size_t>((n + spread) * s));
  }

  // The combs run in parallel and their sum goes through the allpasses in series.
  double run(double input, double feedback, double damping) {
    double out = 0;
    for (Comb& c : combs) out += c.run(input, feedback, damping);
    for (Allpass& a : allpasses) out = a.run(out);
    return out;
  }
};

}  // namespace

void addRoom(Track& track, const Room& room) {
  // Size 0..1 maps to feedback 0.7..0.98 and damping 0..1 to 0..0.4; wet1 scales each channel's
  // own tail and wet2 the other's.
  const double feedback = room.size * 0.28 + 0.7;
  const double damping = room.damping * 0.4;
  const double wet1 = room.wet * (room.width / 2 + 0.5);
  const double wet2 = room.wet * ((1 - room.width) / 2);
  Channel left(track.rate, 0);
  Channel right(track.rate, kStereoSpread);

  // These copies are needed because track is overwritten in place while the input must come from
  // the untouched dry samples.
  const std::vector<float> dryLeft = track.left;
  const std::vector<float> dryRight = track.right;
  const std::size_t n = track.size();
  // A loop runs through the room twice and keeps the second pass, whose start already hears the
  // tail of the end; a one-shot runs once.
  const int passes = track.loops ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const double input = (dryLeft[i] + dryRight[i]) * kInputGain;
      const double outLeft = left.run(input, feedback, damping);
      const double outRight = right.run(input, feedback, damping);
      // Only the last pass writes; on a loop the first pass just fills the filter buffers with the
      // end's tail.
      if (pass + 1 == passes) {
        track.left[i] = static_cast<float>(dryLeft[i] + outLeft * wet1 + outRight * wet2);
        track.right[i] = static_cast<float>(dryRight[i] + outRight * wet1 + outLeft * wet2);
      }
    }
  }
}

}  // namespace kestrano::sounds
