// The help page and the catalogue.
#include "sound/Help.h"

#include <filesystem>

#include "game/AssetNames.h"
#include "game/Game.h"

namespace kestrano {

namespace {

bool blank(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void openHelp(Game& game, const std::string& path) {
  if (blank(path)) {
    return;
  }
  // Whether anything opens depends on the game's own help page, whatever path was asked for:
  // without it the desktop has no program to find for it. What the desktop is handed is the
  // path asked for.
  const std::string page = game.state.appFolder + assets::kHelpPage;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(page, ec)) {
    return;
  }
  game.ws.backend().openDocument(path);
}

void showCatalogue(Game& game) {
  game.sound.showFile(game.languageFile(game.state.appFolder + assets::kCatalogue));
}

}  // namespace kestrano
