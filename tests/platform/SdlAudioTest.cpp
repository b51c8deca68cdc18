// Sound on the real backend: without a sound device, or with a missing or damaged file, the game
// goes on silent; and a game with nothing to be heard opens no sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/sdl/SdlBackend.h"
#include "support/DisplayRequired.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace kestrano::platform {
namespace {

class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
      old_ = old;
    }
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (old_.empty()) {
      ::unsetenv("SDL_AUDIODRIVER");
    } else {
      ::setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

TEST(SdlAudio, WithoutASoundDeviceEveryCallIsSilent) {
  ScopedAudioDriver driver("no-such-driver");
  SdlAudio audio;
  EXPECT_FALSE(audio.open());
  audio.playMusic(std::string(KESTRANO_GAME_DIR) + "/ks32b04.dat", true);
  audio.playEffect(std::string(KESTRANO_GAME_DIR) + "/ks32b07.dat");
  audio.stopEffect();
  audio.stopMusic();
}

TEST(SdlAudio, MissingAndDamagedFilesStaySilent) {
  ScopedAudioDriver driver("dummy");
  testing::ScratchFolder dir;
  const std::string damaged = dir.folder() + "ks32b07.dat";
  std::ofstream(damaged) << "RIFF this is not a sound";
  SdlAudio audio;
  ASSERT_TRUE(audio.open());
  for (const std::string& path : {dir.folder() + "missing.dat", damaged}) {
    audio.playEffect(path);
    audio.playEffect(path);
    audio.playMusic(path, true);
    audio.stopMusic();
  }
  audio.playMusic(std::string(KESTRANO_GAME_DIR) + "/ks32b04.dat", true);
  audio.stopMusic();
}

TEST(SdlAudio, TheDeviceOpensOnlyOnceTheWindowShowsAndASoundIsToBeHeard) {
  ScopedAudioDriver driver("dummy");
  const testing::ScopedVariable video("SDL_VIDEODRIVER", "dummy");
  SDL_Quit();  // what earlier tests left started is stopped, so that nothing is open yet
  SdlBackend backend(SdlBackend::Options{});
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  RawEvent event;
  auto waitForAll = [&] {
    while (backend.waitEvent(event, 0)) {
    }
  };
  backend.audio().playMusic(std::string(KESTRANO_GAME_DIR) + "/ks32b04.dat", true);
  waitForAll();
  EXPECT_FALSE(backend.soundDeviceOpened()) << "the window is not shown yet";
  backend.audio().stopMusic();
  backend.showWindow();
  // Silent so far: what a muted game asks of the output is to stop what does not play.
  backend.audio().stopEffect();
  waitForAll();
  EXPECT_FALSE(backend.soundDeviceOpened());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  backend.audio().playEffect(std::string(KESTRANO_GAME_DIR) + "/ks32b07.dat");
  backend.waitEvent(event, 0);
  EXPECT_TRUE(backend.soundDeviceOpened());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace kestrano::platform
