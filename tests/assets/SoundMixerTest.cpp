// The game's sound files as the game's mixer reads them: SDL_mixer, opened as the game opens it,
// takes every effect whole and every piece of music as Ogg music to stream, and an effect holds
// the sound the file decodes to, neither cut nor padded.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets/SoundWave.h"
#include "game/AssetNames.h"

namespace kestrano::soundcheck {
namespace {

constexpr int kMixRate = 22050;  // the rate the game opens the mixer at

std::string pathOf(const char* name) {
  return std::string(KESTRANO_GAME_DIR) + "/" + name;
}

class SoundMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) oldDriver_ = old;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(0);
    ASSERT_EQ(Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    open_ = true;
  }
  void TearDown() override {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (oldDriver_.empty()) {
      ::unsetenv("SDL_AUDIODRIVER");
    } else {
      ::setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
    }
  }

 private:
  bool open_ = false;
  std::string oldDriver_;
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
    Mix_FreeChunk(chunk);
  }

  for (const char* name :
       {assets::kMusicTableau1, assets::kMusicTableau0, assets::kMusicTableau2}) {
    Mix_Music* music = Mix_LoadMUS(pathOf(name).c_str());
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << name;
    Mix_FreeMusic(music);
  }
}

}  // namespace
}  // namespace kestrano::soundcheck
