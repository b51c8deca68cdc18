// The running game: its state, the window system and sound control it runs on, its pictures and
// its main window. One object, built by main() on the real desktop or by a test on the simulated
// one.
#pragma once

#include <functional>
#include <string>

#include "game/GameState.h"
#include "game/MainWindow.h"
#include "game/Pictures.h"
#include "platform/SoundControl.h"
#include "platform/WindowSystem.h"
#include "rules/Random.h"
#include "words/Translations.h"
#include "words/Warning.h"

namespace kestrano {

struct Game {
  // appFolder: the program's folder, with or without its trailing separator. `spoken`: the
  // language of every text the player reads, and of the pictures and pages with words in them.
  Game(platform::WindowSystem& ws, platform::SoundControl& sound, Random& random,
       const std::string& appFolder, Language spoken = {});

  // The file `path` names (a picture, the help page, the catalogue page) in the game's language,
  // or the French file where the language has none of its own.
  std::string languageFile(const std::string& path) const {
    return kestrano::languageFile(path, language.code);
  }

  // Tells the player the warnings of the player's files and settings, through `warn`.
  void tell(const Warnings& warnings) const {
    for (const Warning& warning : warnings) {
      if (warn) warn(warning);
    }
  }

  platform::WindowSystem& ws;
  platform::SoundControl& sound;
  Random& random;
  GameState state;
  const Language language;
  Pictures pictures;
  MainWindow fdJong;
  // Where the warnings go: the program says them on standard error in the player's language, a
  // test keeps them. The game's code below the program returns them, and prints nothing.
  std::function<void(const Warning&)> warn;
};

}  // namespace kestrano
