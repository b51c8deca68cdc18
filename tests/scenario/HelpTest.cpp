// Leaving the game for the help page and the catalogue: handed to the desktop's opener, never
// through a shell, and nothing at all when the page or the opener is missing.
#include <gtest/gtest.h>

#include <fstream>

#include "sound/Help.h"
#include "support/HeadlessGame.h"
#include "system/DocumentOpener.h"

namespace kestrano {
namespace {

TEST(Help, TheHelpPageBesideTheProgramIsHandedToTheDesktop) {
  testing::HeadlessGame h;
  const std::string page = h.game.state.appFolder + "aidekestrano/aide.htm";
  openHelp(h.game, page);
  EXPECT_EQ(h.backend.opened, (std::vector<std::string>{page}));
}

TEST(Help, NothingHappensForABlankPathOrAMissingPage) {
  testing::HeadlessGame h;
  openHelp(h.game, "   ");
  h.game.state.appFolder = h.data.folder() + "";  // a folder without the help page
  openHelp(h.game, h.game.state.appFolder + "aidekestrano/aide.htm");
  EXPECT_TRUE(h.backend.opened.empty());
}

TEST(Help, TheCatalogueGoesThroughTheSoundControlsShowMember) {
  testing::HeadlessGame h;
  showCatalogue(h.game);
  const std::string catalogue = h.game.state.appFolder + "catalogue.htm";
  EXPECT_EQ(h.sound.calls(), (std::vector<std::string>{"call 24 " + catalogue}));
  EXPECT_EQ(h.backend.opened, (std::vector<std::string>{catalogue}));
}

TEST(DocumentOpener, StartsTheOpenerWithTheFileAsOneArgumentAndNoShell) {
  testing::ScratchFolder dir;
  // A file name a shell would act on: if it went through one, "touched" would appear.
  const std::string file = dir.folder() + "a b;touch touched$(touch touched2).htm";
  std::ofstream(file) << "page";
  const std::string opener = dir.folder() + "opener";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/seen\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

  ASSERT_TRUE(system::openWithDefaultProgram(file, opener));
  const std::string seen = dir.folder() + "seen";
  for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i) {
    ::usleep(10000);
  }
  ::usleep(20000);
  std::ifstream in(seen);
  std::string count;
  std::string argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, file);
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "touched"));
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "touched2"));
}

TEST(DocumentOpener, DoesNothingWithoutTheFileOrTheOpener) {
  testing::ScratchFolder dir;
  const std::string file = dir.folder() + "page.htm";
  EXPECT_FALSE(system::openWithDefaultProgram(file, "/bin/true"));
  std::ofstream(file) << "page";
  EXPECT_FALSE(system::openWithDefaultProgram(file, "no-such-opener-anywhere"));
  EXPECT_TRUE(system::openWithDefaultProgram(file, "true"));
}

}  // namespace
}  // namespace kestrano
