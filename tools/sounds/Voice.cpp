// Additive note rendering. Each partial runs as a rotating phasor, refreshed every short block so
// that vibrato and glides stay smooth without a sine call per sample.
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrano::sounds {

namespace {

constexpr int kBlock = 32;               // samples between frequency refreshes
constexpr double kSilence = 1e-4;        // -80 dB: a partial this faint is finished
constexpr double kFadeSeconds = 0.05;    // fade of a ringing tone cut at maxRing
constexpr double kNyquistMargin = 0.45;  // partials above this fraction of the rate are left out

double centsToRatio(double cents) {
  return std::exp2(cents / 1200.0);
}

// A raised-cosine ramp from 0 to 1: no corner at either end, so no click.
double smoothRamp(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double noteDuration(const Voice& voice, const Note& note) {
  if (voice.sustained) return note.length + voice.release;
  double natural = 0;
  for (const Partial& p : voice.partials) {
    natural = std::max(natural, p.decay > 0 ? std::log(1.0 / kSilence) / p.decay : voice.maxRing);
  }
  return std::min(natural, voice.maxRing);
}

double gate(const Voice& voice, const Note& note, double duration, double t) {
  double g = smoothRamp(t / voice.attack);
  if (voice.sustained) {
    if (t > note.length) g *= 1.0 - smoothRamp((t - note.length) / voice.release);
  } else if (t > duration - kFadeSeconds) {
    g *= 1.0 - smoothRamp((t - (duration - kFadeSeconds)) / kFadeSeconds);
  }
  return g;
}

double pitchRatio(const Voice& voice, double t) {
  double cents = 0;
  if (voice.glideCents != 0) cents += voice.glideCents * std::exp(-t / voice.glideTime);
  if (voice.vibratoCents != 0 && t > voice.vibratoDelay) {
    const double depth = voice.vibratoCents * smoothRamp((t - voice.vibratoDelay) / 0.5);
    cents += depth * std::sin(2 * std::numbers::pi * voice.vibratoRate * (t - voice.vibratoDelay));
  }
  return centsToRatio(cents);
}

// Renders one copy of the note at the given detune and stereo gains.
void renderCopy(Track& track, const Voice& voice, const Note& note, double detuneCents,
                double gainLeft, double gainRight, double phaseSeed) {
  const double rate = track.rate;
  const double duration = noteDuration(voice, note);
  const auto first = static_cast<long long>(std::llround(note.start * rate));
  const auto count = static_cast<long long>(duration * rate);
  const double baseFreq = note.freq * centsToRatio(detuneCents);

  struct Phasor {
    double re, im, level, decayPerSample, ratio;
  };
  std::vector<Phasor> phasors;
  for (std::size_t k = 0; k < voice.partials.size(); ++k) {
    const Partial& p = voice.partials[k];
    if (baseFreq * p.ratio > kNyquistMargin * rate) continue;
    // Spread the starting phases so that stacked partials do not line up into a sharp peak.
    const double phase =
        std::fmod(phaseSeed + 0.37 * static_cast<double>(k), 1.0) * 2 * std::numbers::pi;
    phasors.push_back(
        {std::cos(phase), std::sin(phase), p.level, std::exp(-p.decay / rate), p.ratio});
  }

  for (long long start = 0; start < count; start += kBlock) {
    const double t0 = start / rate;
    const double freq = baseFreq * pitchRatio(voice, t0);
    const long long end = std::min(count, start + kBlock);
    for (Phasor& ph : phasors) {
      const double norm = 1.0 / std::hypot(ph.re, ph.im);  // keep the phasor on the unit circle
      ph.re *= norm;
      ph.im *= norm;
    }
    std::vector<std::pair<double, double>> steps;
    steps.reserve(phasors.size());
    for (const Phasor& ph : phasors) {
      const double w = 2 * std::numbers::pi * freq * ph.ratio / rate;
      steps.emplace_back(std::cos(w), std::sin(w));
    }
    for (long long i = start; i < end; ++i) {
      double sample = 0;
      for (std::size_t k = 0; k < phasors.size(); ++k) {
        Phasor& ph = phasors[k];
        sample += ph.level * ph.im;
        const double re = ph.re * steps[k].first - ph.im * steps[k].second;
        ph.im = ph.re * steps[k].second + ph.im * steps[k].first;
        ph.re = re;
        ph.level *= ph.decayPerSample;
      }
      const double v = sample * gate(voice, note, duration, i / rate) * note.velocity;
      track.add(first + i, static_cast<float>(v * gainLeft), static_cast<float>(v * gainRight));
    }
  }
}

void renderNoise(Track& track, const Voice& voice, const Note& note, double gainLeft,
                 double gainRight, Random& random) {
  const double rate = track.rate;
  const auto first = static_cast<long long>(std::llround(note.start * rate));
  const auto count = static_cast<long long>(std::log(1.0 / kSilence) / voice.noiseDecay * rate);
  const double fall = std::exp(-voice.noiseDecay / rate);
  double level = voice.noise * note.velocity;
  double smooth = 0;
  for (long long i = 0; i < count; ++i) {
    smooth += voice.noiseTone * (random.signedNext() - smooth);
    const double v = smooth * level * smoothRamp(i / (0.0015 * rate));
    level *= fall;
    track.add(first + i, static_cast<float>(v * gainLeft), static_cast<float>(v * gainRight));
  }
}

}  // namespace

double Random::next() {
  // xorshift64*: small, fast and the same on every platform.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 2685821657736338717ULL) >> 11) * 0x1.0p-53;
}

void play(Track& track, const Voice& voice, const Note& note, Random& random) {
  // Constant-power panning keeps a note equally loud wherever it sits.
  const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4;
  const double gainLeft = std::cos(angle);
  const double gainRight = std::sin(angle);
  const double phaseSeed = random.next();
  if (voice.chorusCents != 0) {
    const double half = std::numbers::sqrt2 / 2;
    renderCopy(track, voice, note, voice.chorusCents, gainLeft * half * 1.2, gainRight * half * 0.6,
               phaseSeed);
    renderCopy(track, voice, note, -voice.chorusCents, gainLeft * half * 0.6,
               gainRight * half * 1.2, phaseSeed + 0.5);
  } else {
    renderCopy(track, voice, note, 0, gainLeft, gainRight, phaseSeed);
  }
  if (voice.noise > 0) renderNoise(track, voice, note, gainLeft, gainRight, random);
}

}  // namespace kestrano::sounds
