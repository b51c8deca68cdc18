// The game's entry point on the real desktop: one copy only, the window, the start-up sequence,
// then the event loop until the player quits or the desktop closes the window.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/WindowDrag.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "party/BestTimes.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "platform/sdl/SdlBackend.h"

int main(int argc, char** argv) {
  using namespace kestrano;
  const CommandLine commandLine = readCommandLine(argc, argv);
  if (commandLine.exitCode) {
    return *commandLine.exitCode;
  }
  // A second copy ends at once, showing, reading and writing nothing.
  const platform::SingleInstance instance(platform::SingleInstance::defaultLockPath());
  if (!instance.acquired()) {
    return 0;
  }
  const std::string appFolder = platform::withTrailingSeparator(platform::programFolder());
  const std::string pictures = appFolder + assets::kPictureFolder;
  platform::SdlBackend::Options options;
  options.iconPath = pictures + assets::kIcon;
  options.handPointerPath = pictures + assets::kHandPointer;
  options.handHotX = assets::kHandHotX;
  options.handHotY = assets::kHandHotY;
  options.scale = commandLine.scale;
  platform::SdlBackend backend(options);
  if (!backend.ok()) {
    std::fprintf(stderr, "Kestrano: no display is available.\n");
    return 1;
  }
  platform::WindowSystem ws(backend, appFolder + assets::kFontFolder);
  platform::SoundControl sound(backend);
  platform::Random random(platform::Random::clockSeed());
  Game game(ws, sound, random, appFolder);
  try {
    formLoad(game, userScoresPaths());
    wireWindowDrag(game);
    ws.showMain();
  } catch (const platform::ProgramEnd& end) {
    return end.exitCode;
  }
  return ws.run();
}
