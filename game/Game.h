// The running game: its state, the window system and sound control it runs on, its pictures and
// its main window. One object, built by main() on the real desktop or by a test on the simulated
// one.
#pragma once

#include <string>

#include "game/GameState.h"
#include "game/MainWindow.h"
#include "game/Pictures.h"
#include "platform/Random.h"
#include "platform/SoundControl.h"
#include "platform/WindowSystem.h"

namespace kestrano {

struct Game {
  // appFolder: the program's folder, with or without its trailing separator.
  Game(platform::WindowSystem& ws, platform::SoundControl& sound, platform::Random& random,
       const std::string& appFolder);

  platform::WindowSystem& ws;
  platform::SoundControl& sound;
  platform::Random& random;
  GameState state;
  Pictures pictures;
  MainWindow fdJong;
};

}  // namespace kestrano
