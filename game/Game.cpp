// Putting the running game together.
#include "game/Game.h"

#include "game/AssetNames.h"
#include "platform/ProgramFolder.h"

namespace kestrano {

Game::Game(platform::WindowSystem& ws, platform::SoundControl& sound, platform::Random& random,
           const std::string& appFolder)
    : ws(ws),
      sound(sound),
      random(random),
      pictures(loadPictures(platform::withTrailingSeparator(appFolder) + assets::kPictureFolder)),
      fdJong(ws, pictures) {
  state.appFolder = platform::withTrailingSeparator(appFolder);
}

}  // namespace kestrano
