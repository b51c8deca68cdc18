// Putting the running game together.
#include "game/Game.h"

#include <utility>

#include "game/AssetNames.h"
#include "system/ProgramFolder.h"

namespace kestrano {

// The members are built in their declaration order: language is moved in before pictures reads its
// code, and pictures are loaded before fdJong takes them.
Game::Game(platform::WindowSystem& ws, platform::SoundControl& sound, Random& random,
           const std::string& appFolder, Language spoken)
    : ws(ws),
      sound(sound),
      random(random),
      language(std::move(spoken)),
      pictures(loadPictures(system::withTrailingSeparator(appFolder) + assets::kPictureFolder,
                            language.code, ws.scale())),
      fdJong(ws, pictures, language.texts) {
  // Kept with the same trailing separator the pictures' folder was built with.
  state.appFolder = system::withTrailingSeparator(appFolder);
}

}  // namespace kestrano
