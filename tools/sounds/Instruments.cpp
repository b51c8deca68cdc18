// Voice settings. Higher partials die away faster than the fundamental, as on real strings and
// bars, which is what keeps the plucked and struck tones soft rather than glassy.
#include "Instruments.h"

namespace kestrano::sounds::instruments {

// Whole-number partials, each weaker than the one below, with a third value that rises with the
// partial.
Voice harp() {
  Voice v;
  v.partials = {{1, 1.0, 2.0},  {2, 0.42, 3.4}, {3, 0.20, 5.0},
                {4, 0.10, 7.0}, {5, 0.05, 9.5}, {6, 0.025, 12.0}};
  v.attack = 0.004;
  v.maxRing = 3.5;
  v.noise = 0.015;
  v.noiseDecay = 120;
  v.noiseTone = 0.15;
  return v;
}

Voice bell() {
  Voice v;
  // The ratios 2.76, 5.40 and 8.93 are not whole multiples. The 0.5 partial sounds an octave below
  // the note.
  v.partials = {{0.5, 0.20, 0.9},  {1, 1.0, 1.3},     {2.0, 0.38, 2.0},
                {2.76, 0.22, 3.0}, {5.40, 0.08, 5.5}, {8.93, 0.03, 8.0}};
  v.attack = 0.003;
  v.maxRing = 5.0;
  return v;
}

Voice mallet() {
  Voice v;
  // Three partials with ratios that are not whole multiples; the noise burst is short, with a
  // decay of 250.
  v.partials = {{1, 1.0, 3.0}, {3.93, 0.22, 11.0}, {9.2, 0.05, 24.0}};
  v.attack = 0.003;
  v.maxRing = 2.5;
  v.noise = 0.04;
  v.noiseDecay = 250;
  v.noiseTone = 0.08;
  return v;
}

Voice flute() {
  Voice v;
  v.partials = {{1, 1.0, 0.15}, {2, 0.22, 0.3}, {3, 0.08, 0.4}, {4, 0.03, 0.5}};
  // Sustained, so the note holds for its written length; the vibrato only starts 0.35 s in.
  v.sustained = true;
  v.attack = 0.09;
  v.release = 0.35;
  v.vibratoCents = 11;
  v.vibratoRate = 4.6;
  v.vibratoDelay = 0.35;
  v.noise = 0.02;
  v.noiseDecay = 18;
  v.noiseTone = 0.1;
  return v;
}

Voice pad() {
  Voice v;
  // Every third value is zero, unlike the plucked and struck voices; the shape comes from the slow
  // attack and release instead.
  v.partials = {{1, 1.0, 0}, {2, 0.38, 0}, {3, 0.17, 0}, {4, 0.08, 0}, {5, 0.04, 0}, {6, 0.02, 0}};
  v.sustained = true;
  v.attack = 1.6;
  v.release = 2.2;
  v.chorusCents = 6;
  return v;
}

Voice bass() {
  Voice v;
  v.partials = {{1, 1.0, 0.35}, {2, 0.28, 0.7}, {3, 0.07, 1.2}};
  v.sustained = true;
  v.attack = 0.03;
  v.release = 0.9;
  return v;
}

Voice celesta() {
  Voice v;
  v.partials = {{1, 1.0, 2.6}, {2, 0.16, 4.5}, {3.0, 0.10, 6.0}, {4.07, 0.05, 9.0}};
  v.attack = 0.002;
  v.maxRing = 3.0;
  return v;
}

Voice woodTick() {
  Voice v;
  // Large third values and a 0.35 s ring keep it short; the pitch glides 120 cents over the first
  // 12 ms.
  v.partials = {{1, 1.0, 28.0}, {2.71, 0.35, 55.0}, {5.1, 0.10, 90.0}};
  v.attack = 0.0015;
  v.maxRing = 0.35;
  v.glideCents = 120;
  v.glideTime = 0.012;
  v.noise = 0.10;
  v.noiseDecay = 400;
  v.noiseTone = 0.25;
  return v;
}

Voice buzz() {
  Voice v;
  // The glide is negative, the opposite way to woodTick's, over 20 ms; the 0.06 s release cuts the
  // note off quickly.
  v.partials = {{1, 1.0, 6}, {3, 0.36, 8}, {5, 0.18, 11}, {7, 0.09, 14}, {9, 0.045, 18}};
  v.sustained = true;
  v.attack = 0.008;
  v.release = 0.06;
  v.glideCents = -40;
  v.glideTime = 0.02;
  return v;
}

}  // namespace kestrano::sounds::instruments
