// The game's entry point on the real desktop: one copy only, the window, the start-up sequence,
// then the event loop until the player quits or the desktop closes the window.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/FullScreen.h"
#include "app/Language.h"
#include "app/PlayLoop.h"
#include "app/Startup.h"
#include "app/Terminal.h"
#include "files/BestTimes.h"
#include "files/Settings.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "platform/ImageFile.h"
#include "platform/sdl/SdlBackend.h"
#include "sound/Sound.h"
#include "system/FreedMemory.h"
#include "system/ProgramFolder.h"
#include "system/SingleInstance.h"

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
  return kestrano::Random::clockSeed();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kestrano;
  system::returnLargeFreedBlocks();
  // The language comes first: every word the program prints is in it, the command line's
  // refusals and its usage text included.
  const std::vector<std::string> arguments = commandLineArguments(argc, argv);
  const std::string program = system::programFolder();
  const std::string appFolder = system::gameDataFolder(program, assets::kPictureFolder);
  StartLanguage language =
      startLanguage(languageAsked(arguments), environmentVariable,
                    system::gameLocaleFolder(program, appFolder, assets::kLocaleFolder));
  const Translations& texts = language.language.texts;
  // A language asked for that the game does not have is said first, before whatever else the
  // command line has to say.
  std::fputs(language.warning.c_str(), stderr);
  const CommandLine commandLine = readCommandLine(arguments, texts);
  if (commandLine.exitCode) {
    return *commandLine.exitCode;
  }
  // A second copy ends at once, showing and reading nothing, and says why. Without a runtime
  // folder the lock lives in the player's data folder, made for it if need be.
  const ScoresPaths scores = userScoresPaths();
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  const std::string lockPath =
      system::SingleInstance::lockPath(runtimeFolder, scoresFolderOf(scores));
  if (runtimeFolder == nullptr || runtimeFolder[0] != '/') {
    std::error_code ignored;  // a folder that cannot be made leaves the game without a lock
    std::filesystem::create_directories(scoresFolderOf(scores), ignored);
  }
  const system::SingleInstance instance(lockPath);
  if (!instance.acquired()) {
    // TRANSLATORS: on the terminal: {lock} is the lock file the running copy holds.
    sayOnTerminal(Warning{translatable("Kestrano : une autre copie du jeu est en marche (elle "
                                       "tient {lock}) ; celle-ci s'arrête."),
                          {{"lock", lockPath}}},
                  texts);
    return 0;
  }
  const std::string pictures = appFolder + assets::kPictureFolder;
  platform::SdlBackend::Options options;
  options.handPointerPath = pictures + assets::kHandPointer;
  options.handHotX = assets::kHandHotX;
  options.handHotY = assets::kHandHotY;
  options.scale = commandLine.scale;
  // The window system starts and the window opens first, then the game's world is built (its
  // windows and the pictures of the first frame). All on this one
  // thread: with a second thread beside it, the window system's start costs more than the
  // overlap gains (every read of the desktop's keyboard tables takes a lock, and the search for a
  // message bus forks a process whose every page then has to be copied on write).
  platform::SdlBackend backend;
  if (!backend.open(options)) {
    // TRANSLATORS: on the terminal: the game found no screen to open its window on.
    sayOnTerminal(Warning{translatable("Kestrano : aucun écran n'est disponible."), {}}, texts);
    return 1;
  }
  sayOnTerminal(backend.openWarnings(), texts);
  platform::WindowSystem ws(backend, appFolder + assets::kFontFolder);
  platform::SoundControl sound(backend);
  Random random(randomSeed());
  Game game(ws, sound, random, appFolder, std::move(language.language));
  game.warn = [&game](const Warning& warning) { sayOnTerminal(warning, game.language.texts); };
  const Translations& tr = game.language.texts;
  // TRANSLATORS: the window's caption in the task bar: the game's name.
  if (const std::string caption(tr("Kestrano")); caption != options.caption) {
    backend.setCaption(caption);
  }
  try {
    startSoundSettings(game, userSettingsFile(), commandLine.mute);
    formLoad(game, scores);
    wirePlayLoop(game);
    startFullScreen(game, commandLine.fullScreen);
    ws.showMain();
  } catch (const platform::ProgramEnd& end) {
    return end.exitCode;
  }
  // The icon is read once the first frame is on the screen: the frame does not need it.
  if (const auto icon = platform::loadImageFile(pictures + assets::kIcon)) {
    backend.setIcon(*icon);
  }
  return ws.run();
}
