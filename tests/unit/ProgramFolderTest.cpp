// Where the game finds its data: beside the program in the build tree, in the shared data folder
// once installed, and beside the program again when neither holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "system/ProgramFolder.h"

namespace kestrano::system {
namespace {

constexpr const char* kMarker = "pictures/";

TEST(GameDataFolder, FindsTheDataBesideTheProgramOrInTheInstalledFolder) {
  const struct {
    const char* what;
    std::vector<std::string> folders;  // made under the scratch folder before the lookup
    const char* program;
    const char* expected;
  } cases[] = {
      {"build tree", {"build/pictures"}, "build", "build/"},
      {"installed",
       {"usr/games", "usr/share/games/kestrano/pictures"},
       "usr/games",
       "usr/share/games/kestrano/"},
      {"installed, program folder given with its separator",
       {"usr/games", "usr/share/games/kestrano/pictures"},
       "usr/games/",
       "usr/share/games/kestrano/"},
      {"data beside the program wins over an installed copy",
       {"usr/games/pictures", "usr/share/games/kestrano/pictures"},
       "usr/games",
       "usr/games/"},
      {"an installed folder without the marker is not the data",
       {"usr/games", "usr/share/games/kestrano/fonts"},
       "usr/games",
       "usr/games/"},
      {"no data anywhere", {"opt/bin"}, "opt/bin", "opt/bin/"},
  };
  for (const auto& c : cases) {
    testing::ScratchFolder root;
    for (const std::string& folder : c.folders) {
      std::filesystem::create_directories(root.path() / folder);
    }
    EXPECT_EQ(gameDataFolder(root.folder() + c.program, kMarker), root.folder() + c.expected)
        << c.what;
  }
}

// The catalogues follow the data: inside it in the build tree, in the system's locale folder once
// installed, where every program keeps its own.
TEST(GameLocaleFolder, IsInTheBuildTreeOrTheSystemsLocaleFolder) {
  const struct {
    const char* what;
    const char* program;
    const char* data;
    const char* expected;
  } cases[] = {
      {"build tree", "/w/build", "/w/build/", "/w/build/locale/"},
      {"build tree, program folder given with its separator", "/w/build/", "/w/build/",
       "/w/build/locale/"},
      {"installed", "/usr/games", "/usr/share/games/kestrano/", "/usr/share/locale/"},
      {"installed elsewhere", "/opt/k/games/", "/opt/k/share/games/kestrano/",
       "/opt/k/share/locale/"},
      {"no data anywhere: the program's folder", "/opt/bin", "/opt/bin/", "/opt/bin/locale/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameLocaleFolder(c.program, c.data, "locale/"), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace kestrano::system
