// Start-up: the program's folder, one running copy only, and the window at rest afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "game/Geometry.h"
#include "support/ClockBarCheck.h"
#include "support/HeadlessGame.h"
#include "system/ProgramFolder.h"
#include "system/SingleInstance.h"

namespace kestrano {
namespace {

using namespace geometry;

TEST(ProgramFolder, EndsInExactlyOneSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"/games/kestrano", "/games/kestrano/"},
      {"/games/kestrano/", "/games/kestrano/"},
      {"/games/kestrano//", "/games/kestrano/"},
      {"/", "/"},
      {"", "/"},
  };
  for (const auto& [folder, expected] : cases) {
    EXPECT_EQ(system::withTrailingSeparator(folder), expected) << folder;
  }
}

TEST(SingleInstance, ASecondCopyFindsTheLockTakenUntilTheFirstEnds) {
  testing::ScratchFolder dir;
  const std::string lock = dir.folder() + "kestrano.lock";
  {
    system::SingleInstance first(lock);
    ASSERT_TRUE(first.acquired());
    system::SingleInstance second(lock);
    EXPECT_FALSE(second.acquired());
  }
  system::SingleInstance again(lock);
  EXPECT_TRUE(again.acquired());
}

// Another user cannot plant the lock: a link in its place is never followed, so nothing is made
// where it leads and no one else's file is locked in the player's name.
TEST(SingleInstance, ALinkInTheLocksPlaceIsNeverFollowed) {
  testing::ScratchFolder dir;
  const std::string lock = dir.folder() + "kestrano.lock";
  const std::string planted = dir.folder() + "made-by-the-game";
  std::filesystem::create_symlink(planted, lock);
  const system::SingleInstance first(lock);
  EXPECT_TRUE(first.acquired()) << "the player's game still runs";
  EXPECT_FALSE(std::filesystem::exists(planted));
  EXPECT_TRUE(std::filesystem::is_symlink(lock));
}

TEST(SingleInstance, TheLockLivesInTheRuntimeFolderOrElseInThePlayersDataFolder) {
  using system::SingleInstance;
  EXPECT_EQ(SingleInstance::lockPath("/run/user/1000", "/home/anne/.local/share/q/k/"),
            "/run/user/1000/kestrano.lock");
  for (const char* runtime : {static_cast<const char*>(nullptr), "", "run/relative"}) {
    EXPECT_EQ(SingleInstance::lockPath(runtime, "/home/anne/.local/share/q/k/"),
              "/home/anne/.local/share/q/k/.kestrano.lock");
  }
  EXPECT_EQ(SingleInstance::lockPath(nullptr, ""), "") << "never a shared folder";
}

TEST(Startup, LeavesTheStateAtItsStartValues) {
  testing::HeadlessGame h;
  h.game.state.currentTableau = 12;  // whatever came before
  h.game.state.hintsLeft = 0;
  h.game.state.playerName = "PAUL";
  h.start();
  const GameState& s = h.game.state;
  EXPECT_EQ(s.bestTimesFile, "ksbestTime.dat");
  EXPECT_EQ(s.layoutCount, 400);
  EXPECT_EQ(s.layoutData.size(), 400u * 144u);
  EXPECT_EQ(s.dataFolder, h.data.folder() + "qxrscore/qxks32b/");
  EXPECT_EQ(s.gameRunning, 0);
  EXPECT_EQ(s.menuCommand, 0);
  EXPECT_EQ(s.currentTableau, 0);
  EXPECT_EQ(s.hintsLeft, 3);
  EXPECT_EQ(s.playerName, "");
  EXPECT_EQ(s.bestTimes[0], 900);
  EXPECT_EQ(s.bestNames[399], "................");
  for (const auto* ball : h.game.fdJong.imgBille) {
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->visible());
  }
  EXPECT_EQ(h.game.fdJong.lstFl.count(), 0u);
}

TEST(Startup, ReadsTheBestTimesAndListsTheSavedPartiesFoundInTheScoresFolder) {
  testing::HeadlessGame h;
  const std::filesystem::path scores = h.data.path() / "qxrscore" / "qxks32b";
  std::filesystem::create_directories(scores);
  std::string lines;
  for (int t = 0; t < 400; ++t) {
    lines += t == 7 ? "\"00043ANNE            \"\r\n" : "\"00900................\"\r\n";
  }
  std::ofstream(scores / "ksbestTime.dat", std::ios::binary) << lines;
  std::ofstream(scores / "PAUL.sks", std::ios::binary) << "\"PAUL\"\r\n";
  std::ofstream(scores / "notes.txt", std::ios::binary) << "not a party";
  h.start();
  EXPECT_EQ(h.game.state.bestTimes[7], 43);
  EXPECT_EQ(h.game.state.bestNames[7], "ANNE            ");
  EXPECT_EQ(h.game.state.bestTimes[8], 900);
  EXPECT_EQ(h.game.fdJong.lstFl.entries(), (std::vector<std::string>{"PAUL.sks"}));
}

TEST(Startup, StartsTheIdleMusic) {
  testing::HeadlessGame h;
  h.start();
  EXPECT_EQ(h.backend.headlessAudio().log,
            (std::vector<std::string>{"stop music",
                                      "music loop " + h.game.state.appFolder + "ks32b04.dat"}));
}

TEST(Startup, TheWindowAtRestShowsItsBackgroundAFullClockBarAndThreeHints) {
  testing::HeadlessGame h;
  h.start();
  ASSERT_TRUE(h.backend.shown);
  const platform::Image& frame = h.backend.lastFrame();
  const Pictures& p = h.game.pictures;
  ASSERT_EQ(frame.width(), kWindowWidth);
  ASSERT_EQ(frame.height(), kWindowHeight);
  // No tableau: the background picture, the clock bar, the red best-time marker at the groove's
  // right end, and the three hint symbols; nothing else.
  platform::Image expected = p.background;
  const platform::Rect all{0, 0, kWindowWidth, kWindowHeight};
  expected.fill({kGrooveRight, kBestMarkerTop, 1, kBestMarkerBottom - kBestMarkerTop},
                platform::rgb(255, 0, 0));
  platform::drawOver(p.hints, expected, kImgAide.x, kImgAide.y, all);
  const platform::Rect bar{kClockBarLeft, kClockBarTop, kClockBarMaxWidth, kClockBarHeight};
  for (int y = 0; y < kWindowHeight; ++y) {
    for (int x = 0; x < kWindowWidth; ++x) {
      if (!bar.contains(x, y)) {
        ASSERT_EQ(frame.at(x, y), expected.at(x, y)) << "at " << x << "," << y;
      }
    }
  }
  // The bar is a full clock, one pixel a second: 600 pixels from the groove's left end, the
  // gradient stretched over them. Its first column is the picture's first, its last the
  // picture's last, and each column between is a column of the picture, in the picture's order.
  EXPECT_EQ(h.game.fdJong.imgTime.rect(), bar);
  EXPECT_EQ(testing::clockBarMismatch(frame, p.background, p.clockBar, kClockBarMaxWidth), "");
  EXPECT_FALSE(h.game.fdJong.pctEcran.visible());
  EXPECT_FALSE(h.game.fdJong.pctMnuJeu.visible());
  EXPECT_FALSE(h.game.fdJong.pctMnuProp.visible());
}

TEST(Startup, AnIdleGameWaitsWithoutWork) {
  testing::HeadlessGame h;
  h.start();
  const int presents = h.backend.presents;
  // With no timer running and no input the idle loop would wait for ever: the simulated desktop
  // says so instead of spinning.
  EXPECT_THROW(h.ws.run(), platform::HeadlessIdle);
  EXPECT_EQ(h.backend.presents, presents) << "nothing changed, so nothing was drawn again";
}

}  // namespace
}  // namespace kestrano
