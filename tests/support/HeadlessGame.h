// A whole game on the simulated desktop, for scenario tests: virtual time, scripted input, the
// pictures and fonts of the build folder, and a scores folder of its own in a fresh temporary
// folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/Startup.h"
#include "party/BestTimes.h"
#include "platform/headless/HeadlessBackend.h"

namespace kestrano::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrano-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct HeadlessGame {
  explicit HeadlessGame(std::uint64_t seed = 1)
      : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"),
        sound(backend),
        random(seed),
        game(ws, sound, random, KESTRANO_GAME_DIR) {
    sound.setRecording(true);
  }

  // Runs the start-up sequence with the scores folder under the temporary folder and shows the
  // main window.
  void start() {
    formLoad(game, ScoresPaths{data.path()});
    ws.showMain();
  }

  TempFolder data;
  platform::HeadlessBackend backend;
  platform::WindowSystem ws;
  platform::SoundControl sound;
  platform::Random random;
  Game game;
};

}  // namespace kestrano::testing
