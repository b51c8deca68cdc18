// Checks of the nine generated sound files, on the signal decoded from their Ogg Vorbis: each
// decodes, lasts as long as its use allows, never clips, sits at the loudness of its kind, and
// each piece of music loops without a click.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "assets/SoundWave.h"
#include "game/AssetNames.h"

namespace kestrano::soundcheck {
namespace {

constexpr double kFullScaleMargin = 0.97;  // the loudest sample stays below this
constexpr double kMusicRmsSpreadDb = 2.0;  // the three pieces sit this close in loudness
constexpr double kEffectSpreadDb = 3.0;    // the six effects sit this close in loudness
constexpr double kLoudnessWindow = 0.1;    // effects are judged on their loudest tenth
constexpr double kSeamStepMargin = 1.5;    // a seam may be this much steeper than steep steps
constexpr double kSeamWindow = 0.05;       // level continuity is judged on 50 ms windows
constexpr double kSeamLevelFloorDb = 3.0;  // level changes below this are never heard as a jump
constexpr double kMusicMaxBytes = 512.0 * 1024;  // the whole game installs in under 10 MB

const char* const kMusic[] = {assets::kMusicTableau1, assets::kMusicTableau0,
                              assets::kMusicTableau2};
const char* const kEffects[] = {assets::kEffectDealt,   assets::kEffectPick,
                                assets::kEffectHint,    assets::kEffectDialog,
                                assets::kEffectRefused, assets::kEffectVictory};

std::string pathOf(const char* name) {
  return std::string(KESTRANO_GAME_DIR) + "/" + name;
}

// Each file is read once for the whole run.
const Wave& load(const char* name) {
  static std::map<std::string, Wave> cache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    found = cache.emplace(name, readOggVorbis(pathOf(name)).value_or(Wave{})).first;
  }
  return found->second;
}

double rmsOfDifference(const Wave& a, const Wave& b, std::size_t frames) {
  double diff = 0;
  double ref = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double x = a.channels[0][i];
    const double y = b.channels[0][i];
    diff += (x - y) * (x - y);
    ref += x * x;
  }
  return std::sqrt(diff / std::max(ref, 1e-12));
}

TEST(SoundFiles, EveryFileIsOggVorbisThatDecodes) {
  for (const char* name : kMusic) {
    const Wave& w = load(name);
    ASSERT_GT(w.frames(), 0u) << name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << name << " at " << w.rate << " Hz";
    EXPECT_LE(static_cast<double>(std::filesystem::file_size(pathOf(name))), kMusicMaxBytes)
        << name;
  }
  for (const char* name : kEffects) {
    const Wave& w = load(name);
    ASSERT_GT(w.frames(), 0u) << name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << name << " at " << w.rate << " Hz";
  }
}

TEST(SoundFiles, MusicLastsBetweenHalfAMinuteAndAMinuteAndAHalf) {
  for (const char* name : kMusic) {
    EXPECT_GE(load(name).seconds(), 30.0) << name;
    EXPECT_LE(load(name).seconds(), 90.0) << name;
  }
}

TEST(SoundFiles, EffectsAreShortStartAtOnceAndEndCleanly) {
  for (const char* name : kEffects) {
    const Wave& w = load(name);
    ASSERT_GT(w.frames(), 0u) << name;
    const double longest = std::string(name) == assets::kEffectVictory ? 3.5 : 3.0;
    EXPECT_GT(w.seconds(), 0.05) << name;
    EXPECT_LE(w.seconds(), longest) << name;

    // A sound that waits before it starts feels late after the click that asked for it.
    const double p = peak(w);
    std::size_t first = 0;
    while (first < w.frames() && std::fabs(w.channels[0][first]) < p / 10) ++first;
    EXPECT_LT(static_cast<double>(first) / w.rate, 0.03) << name;

    // The last 10 ms are near silence: a sound cut while still loud ends with a click.
    const auto tail = static_cast<std::size_t>(0.01 * w.rate);
    double tailPeak = 0;
    for (const auto& ch : w.channels) {
      for (std::size_t i = w.frames() - tail; i < w.frames(); ++i) {
        tailPeak = std::max(tailPeak, std::fabs(ch[i]));
      }
    }
    EXPECT_LT(tailPeak, p / 100) << name;
  }
}

TEST(SoundFiles, NothingClips) {
  std::vector<const char*> all(std::begin(kMusic), std::end(kMusic));
  all.insert(all.end(), std::begin(kEffects), std::end(kEffects));
  for (const char* name : all) {
    const Wave& w = load(name);
    ASSERT_GT(w.frames(), 0u) << name;
    EXPECT_LT(peak(w), kFullScaleMargin) << name;
    EXPECT_GT(peak(w), 0.1) << name << " is nearly silent";
  }
}

TEST(SoundFiles, LoudnessIsConsistentWithinEachKind) {
  double quietest = 0, loudest = -200;
  for (const char* name : kMusic) {
    const double db = rmsDb(load(name));
    quietest = std::min(quietest, db);
    loudest = std::max(loudest, db);
    EXPECT_GT(db, -28.0) << name;  // audible without turning the volume up
    EXPECT_LT(db, -12.0) << name;  // calm, not blaring
  }
  EXPECT_LE(loudest - quietest, kMusicRmsSpreadDb);

  quietest = 0;
  loudest = -200;
  for (const char* name : kEffects) {
    const double db = loudestWindowDb(load(name), kLoudnessWindow);
    quietest = std::min(quietest, db);
    loudest = std::max(loudest, db);
  }
  EXPECT_LE(loudest - quietest, kEffectSpreadDb);
}

TEST(SoundFiles, EachPieceOfMusicLoopsWithoutAClick) {
  for (const char* name : kMusic) {
    const Wave& w = load(name);
    ASSERT_GT(w.frames(), 0u) << name;
    for (std::size_t c = 0; c < w.channels.size(); ++c) {
      const SeamStep step = seamStep(w.channels[c]);
      EXPECT_LE(step.seam, kSeamStepMargin * step.ordinary) << name << " channel " << c;
    }
    const SeamLevel level = seamLevel(w, kSeamWindow);
    EXPECT_LE(level.seam, std::max(level.ordinary, kSeamLevelFloorDb)) << name;
  }
}

TEST(SoundFiles, TheThreePiecesAreDifferentMusic) {
  for (std::size_t i = 0; i < std::size(kMusic); ++i) {
    for (std::size_t j = i + 1; j < std::size(kMusic); ++j) {
      const Wave& a = load(kMusic[i]);
      const Wave& b = load(kMusic[j]);
      const std::size_t frames = std::min(a.frames(), b.frames());
      ASSERT_GT(frames, 0u);
      // Unrelated signals of equal loudness differ by about 1.4 times their level; a copy by 0.
      EXPECT_GT(rmsOfDifference(a, b, frames), 0.8) << kMusic[i] << " and " << kMusic[j];
    }
  }
}

}  // namespace
}  // namespace kestrano::soundcheck
