// The game's entry point on the real desktop: one copy only, the window, the start-up sequence,
// then the event loop until the player quits or the desktop closes the window.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/PlayLoop.h"
#include "app/Startup.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "party/BestTimes.h"
#include "party/Settings.h"
#include "platform/ImageFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "platform/sdl/SdlBackend.h"
#include "sound/Sound.h"

namespace {

// The tests of the real program set a fixed seed in KESTRANO_SEED, which makes its choice of
// tableaux the same on every run. Players never set it.
std::uint64_t randomSeed() {
  if (const char* seed = std::getenv("KESTRANO_SEED"); seed != nullptr && *seed != '\0') {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(seed, &end, 10);
    if (end != nullptr && *end == '\0') {
      return value;
    }
  }
  return kestrano::platform::Random::clockSeed();
}

}  // namespace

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
  // SDL starts before any thread or large picture exists: its start may fork.
  platform::SdlBackend::startEarly();
  const std::string appFolder =
      platform::gameDataFolder(platform::programFolder(), assets::kPictureFolder);
  const std::string pictures = appFolder + assets::kPictureFolder;
  platform::SdlBackend::Options options;
  options.handPointerPath = pictures + assets::kHandPointer;
  options.handHotX = assets::kHandHotX;
  options.handHotY = assets::kHandHotY;
  options.scale = commandLine.scale;
  // The game's world (its pictures decoded, its windows and their elements made) is built while
  // the window system starts and opens the window: the two share the machine's cores instead of
  // waiting for each other. Nothing of the world touches the window system until it is open.
  platform::SdlBackend backend;
  std::optional<platform::WindowSystem> ws;
  std::optional<platform::SoundControl> sound;
  platform::Random random(randomSeed());
  std::optional<Game> game;
  std::optional<platform::Image> icon;
  std::string languageWarning;
  std::thread builder([&] {
    // The language too is chosen, and its catalogue read, while the window opens.
    StartLanguage language =
        startLanguage(commandLine.language, environmentVariable, appFolder + assets::kLocaleFolder);
    languageWarning = std::move(language.warning);
    ws.emplace(backend, appFolder + assets::kFontFolder);
    sound.emplace(backend);
    game.emplace(*ws, *sound, random, appFolder, std::move(language.language));
    icon = platform::loadImageFile(pictures + assets::kIcon);
  });
  const bool opened = backend.open(options);
  builder.join();
  std::fputs(languageWarning.c_str(), stderr);
  if (!opened) {
    std::fprintf(stderr, "Kestrano: no display is available.\n");
    return 1;
  }
  if (icon) {
    backend.setIcon(*icon);
  }
  const platform::Translations& tr = game->language.texts;
  // TRANSLATORS: the window's caption in the task bar: the game's name.
  if (const std::string caption(tr("Kestrano")); caption != options.caption) {
    backend.setCaption(caption);
  }
  try {
    startSoundSettings(*game, userSettingsFile(), commandLine.mute);
    formLoad(*game, userScoresPaths());
    wirePlayLoop(*game);
    ws->showMain();
  } catch (const platform::ProgramEnd& end) {
    return end.exitCode;
  }
  return ws->run();
}
