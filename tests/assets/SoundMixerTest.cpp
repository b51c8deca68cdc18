// The game's sound files as the game's mixer reads them: SDL_mixer, opened as the game opens it
// (on SDL's disk driver, which writes what would be heard to a file), takes every effect whole
// and every piece of music as Ogg music that it streams to the output, and an effect holds the
// sound the file decodes to, neither cut, padded nor silenced.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "assets/SoundWave.h"
#include "game/AssetNames.h"
#include "support/DiskAudio.h"

namespace kestrano::soundcheck {
namespace {

constexpr int kMixRate = 22050;  // the rate the game opens the mixer at

std::string pathOf(const char* name) {
  return std::string(KESTRANO_GAME_DIR) + "/" + name;
}

// The samples an effect holds once loaded, in the mixer's signed 16-bit format.
Wave heldSound(const Mix_Chunk& chunk, int rate, int channels) {
  Wave wave;
  wave.rate = rate;
  const std::size_t frames = chunk.alen / (2 * static_cast<std::size_t>(channels));
  wave.channels.assign(static_cast<std::size_t>(channels), std::vector<double>(frames));
  const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
  for (std::size_t f = 0; f < frames; ++f) {
    for (std::size_t c = 0; c < wave.channels.size(); ++c) {
      wave.channels[c][f] = samples[f * wave.channels.size() + c] / 32768.0;
    }
  }
  return wave;
}

// The level of a sound from `seconds` on, over a window of `length` seconds.
double levelAt(const Wave& wave, double seconds, double length) {
  const auto frame = [&](double t) {
    return std::min(wave.frames(), static_cast<std::size_t>(t * wave.rate));
  };
  return rmsDb(wave, frame(seconds), frame(seconds + length));
}

class SoundMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(0);
    ASSERT_EQ(Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    open_ = true;
  }
  void TearDown() override {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  testing::DiskAudio output;

 private:
  bool open_ = false;
};

TEST_F(SoundMixer, TakesEveryEffectWholeAndEveryPieceOfMusicAsOgg) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  const int bytesPerFrame = channels * SDL_AUDIO_BITSIZE(format) / 8;

  for (const char* name : {assets::kEffectDealt, assets::kEffectPick, assets::kEffectHint,
                           assets::kEffectDialog, assets::kEffectRefused, assets::kEffectVictory}) {
    Mix_Chunk* chunk = Mix_LoadWAV(pathOf(name).c_str());
    ASSERT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    const auto decoded = readOggVorbis(pathOf(name));
    ASSERT_TRUE(decoded.has_value()) << name;
    const double expected = decoded->seconds() * rate;
    const double frames = static_cast<double>(chunk->alen) / bytesPerFrame;
    // Converting between rates may add or drop a few frames at the ends, never more.
    EXPECT_NEAR(frames, expected, 0.01 * expected) << name;
    // Its sound, 25 ms at a time, at the decoded file's level at the same moment: a silenced,
    // shifted or cut effect leaves the level of the file somewhere.
    const Wave held = heldSound(*chunk, rate, channels);
    constexpr double kWindow = 0.025;
    double worst = 0;
    double worstAt = 0;
    for (int k = 0; (k + 1) * kWindow <= decoded->seconds(); ++k) {
      const double gap =
          std::fabs(levelAt(held, k * kWindow, kWindow) - levelAt(*decoded, k * kWindow, kWindow));
      if (gap > worst) {
        worst = gap;
        worstAt = k * kWindow;
      }
    }
    EXPECT_LE(worst, 1.0) << name << ": " << worst << " dB off the file at " << worstAt << " s";
    Mix_FreeChunk(chunk);
  }

  for (const char* name :
       {assets::kMusicTableau1, assets::kMusicTableau0, assets::kMusicTableau2}) {
    Mix_Music* music = Mix_LoadMUS(pathOf(name).c_str());
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << name;
    EXPECT_TRUE(output.silentFor(100)) << "nothing plays before " << name;
    ASSERT_EQ(Mix_PlayMusic(music, 0), 0) << name << ": " << Mix_GetError();
    EXPECT_TRUE(output.heardWithin(500)) << name;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
}

}  // namespace
}  // namespace kestrano::soundcheck
