// A whole game on the simulated desktop, for scenario tests: virtual time, scripted input, the
// pictures and fonts of the build folder, and a scores folder of its own in a fresh temporary
// folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/FullScreen.h"
#include "app/PlayLoop.h"
#include "app/Startup.h"
#include "files/BestTimes.h"
#include "game/Game.h"
#include "platform/headless/HeadlessBackend.h"
#include "sound/Sound.h"
#include "support/ScratchFolder.h"
#include "words/Translations.h"

namespace kestrano::testing {

struct HeadlessGame {
  // The game speaks `language` (French unless told) and finds its files in `appFolder` (the
  // build's game folder unless told); its window is at `scale` (the game's own size unless told).
  explicit HeadlessGame(std::uint64_t seed = 1, Language language = {},
                        const std::string& appFolder = KESTRANO_GAME_DIR, int scale = 1)
      : backend(scale),
        ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"),
        sound(backend),
        random(seed),
        game(ws, sound, random, appFolder, std::move(language)) {
    sound.setRecording(true);
    game.warn = [this](const Warning& warning) { warnings.push_back(warning); };
  }

  // Runs the start-up sequence with the scores folder under the temporary folder (and the sound
  // settings of `settingsFile`, silent with `mute`) and shows the main window.
  void start() {
    startSoundSettings(game, settingsFile, mute);
    formLoad(game, ScoresPaths{data.path().string()});
    ws.showMain();
  }

  // The same, with the play loop's handlers on the main window's elements and its clock, as the
  // program runs.
  void startPlaying() { startPlayingIn(data.path()); }

  // The same on a data folder that outlives this game, as the program started again finds the
  // files its previous run left.
  void startPlayingIn(const std::filesystem::path& dataHome) {
    startSoundSettings(game, settingsFile, mute);
    formLoad(game, ScoresPaths{dataHome.string()});
    wirePlayLoop(game);
    startFullScreen(game, fullScreen);
    ws.showMain();
  }

  ScratchFolder data;
  // As the program's command line and configuration folder give them.
  std::string settingsFile = (data.path() / "config" / "kestrano" / "settings").string();
  bool mute = false;
  bool fullScreen = false;  // --fullscreen
  platform::HeadlessBackend backend;
  platform::WindowSystem ws;
  platform::SoundControl sound;
  Random random;
  Game game;
  // What the game told the player, which the program says on standard error.
  Warnings warnings;
};

}  // namespace kestrano::testing
