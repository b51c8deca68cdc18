// Writes the help page with its pictures and the catalogue page beside the game, in French and
// in each language named: its pages come from the sources' folder of that language's name, and
// are written, with the help pictures that carry words, in a folder of that name beside the
// French file (aidekestrano/en/aide.htm, aidekestrano/images/en/menu-jeu.png, en/catalogue.htm);
// the pictures without words are shared.
// Usage: kestrano_help_tool <game folder> <folder of the page sources> [language...]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "GameArt.h"
#include "Illustrations.h"
#include "game/AssetNames.h"

namespace fs = std::filesystem;
using namespace kestrano;

namespace {

constexpr const char* kHelpFolder = "aidekestrano";
constexpr const char* kImageFolder = "aidekestrano/images";
constexpr const char* kHelpSource = "aide.htm";
constexpr const char* kCatalogueSource = "catalogue.htm";
// The pages' looks, shared by their languages, beside the French help page.
constexpr const char* kHelpStyle = "aide.css";
constexpr const char* kCatalogueStyle = "catalogue.css";

bool copyPage(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), error.message().c_str());
  return !error;
}

bool makeFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
  return !error;
}

// The help pictures that show the game's words: the two menus.
bool writeMenus(const help::GameArt& art, const fs::path& images) {
  bool ok = help::writeGameMenu(art, (images / "menu-jeu.png").string());
  return help::writeAboutMenu(art, (images / "menu-a-propos.png").string()) && ok;
}

// A language's pages and the pictures with its words.
bool writeLanguage(const fs::path& game, const fs::path& sources, const std::string& language) {
  const fs::path help = game / kHelpFolder / language, images = game / kImageFolder / language;
  if (!makeFolder(help) || !makeFolder(images) || !makeFolder(game / language)) return false;
  const fs::path pictures = game / assets::kPictureFolder;
  const help::GameArt art((pictures / language).string() + "/", pictures.string());
  bool ok = writeMenus(art, images);
  ok = copyPage(sources / language / kHelpSource, help / kHelpSource) && ok;
  ok = copyPage(sources / language / kCatalogueSource, game / language / assets::kCatalogue) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <game folder> <page sources> [language...]\n", argv[0]);
    return 2;
  }
  const fs::path game = argv[1];
  const fs::path sources = argv[2];
  if (!makeFolder(game / kImageFolder)) return 1;

  const help::GameArt art((game / assets::kPictureFolder).string());
  if (!art.hasSheet()) std::printf("no tile sheet yet: the help pictures use plain tiles\n");

  const fs::path images = game / kImageFolder;
  bool ok = true;
  for (const help::BoardExample& example : help::boardExamples()) {
    ok = help::writeBoard(art, example, (images / example.file).string()) && ok;
  }
  ok = help::writeStatusStrip(art, (images / "horloge.png").string()) && ok;
  ok = writeMenus(art, images) && ok;
  ok = help::writeTileSamples(art, (images / "tuiles.png").string()) && ok;
  ok = help::writeObstacle(art, (images / "obstacle.png").string()) && ok;
  ok = copyPage(sources / kHelpSource, game / kHelpFolder / kHelpSource) && ok;
  ok = copyPage(sources / kCatalogueSource, game / assets::kCatalogue) && ok;
  for (const char* style : {kHelpStyle, kCatalogueStyle}) {
    ok = copyPage(sources / style, game / kHelpFolder / style) && ok;
  }
  for (int i = 3; i < argc; ++i) ok = writeLanguage(game, sources, argv[i]) && ok;
  if (!ok) std::fprintf(stderr, "the help page is incomplete\n");
  return ok ? 0 : 1;
}
