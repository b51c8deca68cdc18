// Sound on the real backend, heard through SDL's disk driver: without a sound device, or with a
// missing or damaged file, the game goes on silent while the game's own files are heard; and a
// game with nothing to be heard opens no sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/AssetNames.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"
#include "support/DiskAudio.h"
#include "support/DisplayRequired.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace kestrano::platform {
namespace {

std::string gameFile(const char* name) {
  return std::string(KESTRANO_GAME_DIR) + "/" + name;
}

TEST(SdlAudio, WithoutASoundDeviceEveryCallIsSilent) {
  const testing::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  SdlAudio audio;
  EXPECT_FALSE(audio.open());
  audio.playMusic(gameFile(assets::kMusicTableau0), true);
  audio.playEffect(gameFile(assets::kEffectPick));
  audio.stopEffect();
  audio.stopMusic();
}

TEST(SdlAudio, MissingAndDamagedFilesStaySilent) {
  testing::DiskAudio output;
  testing::ScratchFolder dir;
  const std::string damaged = dir.folder() + "ks32b07.dat";
  std::ofstream(damaged) << "RIFF this is not a sound";
  SdlAudio audio;
  ASSERT_TRUE(audio.open());
  audio.playMusic(gameFile(assets::kMusicTableau0), true);
  EXPECT_TRUE(output.heardWithin(500)) << "the game's own music";
  for (const std::string& path : {dir.folder() + "missing.dat", damaged}) {
    audio.playMusic(path, true);  // in place of the music that played: silence
    audio.playEffect(path);
    audio.playEffect(path);
    EXPECT_TRUE(output.silentFor(300)) << path;
  }
  audio.stopMusic();
  audio.playEffect(gameFile(assets::kEffectPick));
  EXPECT_TRUE(output.heardWithin(500)) << "the game's own effect";
}

TEST(SdlAudio, TheDeviceOpensOnlyOnceTheWindowShowsAndASoundIsToBeHeard) {
  testing::DiskAudio output;
  const testing::ScopedVariable video("SDL_VIDEODRIVER", "dummy");
  SDL_Quit();  // what earlier tests left started is stopped, so that nothing is open yet
  SdlBackend backend(SdlBackend::Options{});
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  RawEvent event;
  auto waitForAll = [&] {
    while (backend.waitEvent(event, 0)) {
    }
  };
  backend.audio().playMusic(gameFile(assets::kMusicTableau0), true);
  waitForAll();
  EXPECT_FALSE(backend.soundDeviceOpened()) << "the window is not shown yet";
  backend.audio().stopMusic();
  backend.showWindow();
  // Silent so far: what a muted game asks of the output is to stop what does not play.
  backend.audio().stopEffect();
  waitForAll();
  EXPECT_FALSE(backend.soundDeviceOpened());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(output.deviceOpened());

  backend.audio().playEffect(gameFile(assets::kEffectPick));
  backend.waitEvent(event, 0);
  EXPECT_TRUE(backend.soundDeviceOpened());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(output.heardWithin(500)) << "the effect asked for as the device opened";
}

}  // namespace
}  // namespace kestrano::platform
