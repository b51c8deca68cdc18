// Writes the help page with its pictures and the catalogue page beside the game.
// Usage: kestrano_help_tool <game folder> <folder of the page sources>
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

bool copyPage(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), error.message().c_str());
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <game folder> <page sources>\n", argv[0]);
    return 2;
  }
  const fs::path game = argv[1];
  const fs::path sources = argv[2];
  std::error_code error;
  fs::create_directories(game / kImageFolder, error);
  if (error) {
    std::fprintf(stderr, "cannot make %s: %s\n", (game / kImageFolder).c_str(),
                 error.message().c_str());
    return 1;
  }

  const help::GameArt art((game / assets::kPictureFolder).string());
  if (!art.hasSheet()) std::printf("no tile sheet yet: the help pictures use plain tiles\n");

  const fs::path images = game / kImageFolder;
  bool ok = true;
  for (const help::BoardExample& example : help::boardExamples()) {
    ok = help::writeBoard(art, example, (images / example.file).string()) && ok;
  }
  ok = help::writeStatusStrip(art, (images / "horloge.png").string()) && ok;
  ok = help::writeGameMenu(art, (images / "menu-jeu.png").string()) && ok;
  ok = help::writeAboutMenu(art, (images / "menu-a-propos.png").string()) && ok;
  ok = help::writeTileSamples(art, (images / "tuiles.png").string()) && ok;
  ok = help::writeObstacle(art, (images / "obstacle.png").string()) && ok;
  ok = copyPage(sources / kHelpSource, game / kHelpFolder / kHelpSource) && ok;
  ok = copyPage(sources / kCatalogueSource, game / assets::kCatalogue) && ok;
  if (!ok) std::fprintf(stderr, "the help page is incomplete\n");
  return ok ? 0 : 1;
}
