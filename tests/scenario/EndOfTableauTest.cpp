// The end of a tableau cleared by hand: the solved flags, the best time of a named player with
// its notice, the next tableau with its number, marker and hints, and the last tableau of the
// party ending in the victory and the offer to save.
#include <gtest/gtest.h>

#include "files/BestTimes.h"
#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"
#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using namespace geometry;
using testing::clickCell;
using testing::fieldMatchesBoard;
using testing::kOnePair;
using testing::runFor;

// clang-format off
// 30 s
const testing::BoardText kNext = {
    "....................",
    ".ccdd...............",
    ".ddcc...............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

// Clears kOnePair `seconds` after it was dealt.
void clearAfter(testing::HeadlessGame& h, int seconds) {
  runFor(h, seconds * 1000 - 200);
  clickCell(h, {5, 4});
  clickCell(h, {6, 4}, platform::kLeftButton, h.backend.nowMs() + 200);
  runFor(h, 200 + testing::kClickMs);
}

class EndOfTableauTest : public ::testing::Test {
 protected:
  void SetUp() override { h.startPlaying(); }
  GameState& s() { return h.game.state; }
  void clearAfter(int seconds) { kestrano::clearAfter(h, seconds); }
  testing::HeadlessGame h;
};

TEST_F(EndOfTableauTest, AClearedBoardIsSolvedAndTheNextTableauDealtWithOneMoreHint) {
  struct Case {
    int hintsBefore, hintsAfter;
  };
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 3}}) {
    SCOPED_TRACE(c.hintsBefore);
    testing::playLayouts(h, {kOnePair, kNext});
    s().hintsLeft = c.hintsBefore;
    h.backend.headlessAudio().log.clear();
    bool hiddenDuringDeal = false;
    platform::Timer watch(h.ws, 1, [&] {
      if (!h.game.fdJong.window.enabled() && !h.game.fdJong.minuterie.running()) {
        hiddenDuringDeal = true;
      }
    });
    watch.start();
    clearAfter(3);
    watch.stop();
    EXPECT_TRUE(hiddenDuringDeal);
    EXPECT_TRUE(s().partySolved[0]);
    EXPECT_TRUE(s().solvedSinceSave[0]);
    // No player: no record, no notice.
    EXPECT_EQ(s().bestTimes[0], 10);
    EXPECT_EQ(s().bestNames[0], kNoHolder);
    EXPECT_TRUE(h.backend.shownDialogs.empty());
    // The next tableau, its music played during the deal and stopped after it.
    EXPECT_EQ(s().currentTableau, 1);
    EXPECT_EQ(s().timeAllowed, 30);
    EXPECT_TRUE(fieldMatchesBoard(h.game));
    const auto& log = h.backend.headlessAudio().log;
    EXPECT_NE(
        std::find(log.begin(), log.end(), "music loop " + s().appFolder + assets::kMusicTableau1),
        log.end());
    EXPECT_TRUE(h.sound.getMusicFile().empty());
    h.ws.doEvents();
    EXPECT_TRUE(testing::numberShows(h, 1));
    EXPECT_EQ(h.game.fdJong.lBest.rect().x, kGrooveLeft);
    EXPECT_EQ(s().hintsLeft, c.hintsAfter);
    EXPECT_EQ(h.game.fdJong.imgAide.rect().w, kHintSymbolWidth * c.hintsAfter);
    EXPECT_EQ(s().gameRunning, running::kPlaying);
    EXPECT_FALSE(s().inputLock);
    EXPECT_TRUE(h.game.fdJong.window.enabled());
    EXPECT_TRUE(h.game.fdJong.minuterie.running());
    EXPECT_TRUE(h.game.fdJong.pctEcran.visible());
  }
}

TEST_F(EndOfTableauTest, ANamedPlayerSetsARecordOnlyWhenStrictlyFaster) {
  struct Case {
    int stored;  // the best time before
    int taken;   // seconds on the clock when the board is cleared
    bool record;
  };
  const Case cases[] = {
      {10, 3, true},  // no record yet: the allowance is the stored time
      {5, 3, true},
      {3, 3, false},  // equal is no record
      {2, 3, false},
  };
  std::vector<int> shownTimes;
  testing::whenShown(h, DialogId::frmBest, [&] {
    shownTimes.push_back(s().bestTimes[s().currentTableau]);
    h.backend.clickAt(400, 300);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << " then " << c.taken);
    shownTimes.clear();
    s().playerName = "MARIE-CHRISTINE-LOUISE";  // longer than the 16 characters a holder keeps
    s().bestTimes[0] = c.stored;
    s().bestNames[0] = kNoHolder;
    // The records of the cases before are on the disk, and would count: each case starts afresh.
    std::filesystem::remove(s().dataFolder + s().bestTimesFile);
    testing::playLayouts(h, {kOnePair, kNext});
    clearAfter(c.taken);
    if (c.record) {
      EXPECT_EQ(shownTimes, std::vector<int>{c.taken});
      EXPECT_EQ(s().bestTimes[0], c.taken);
      EXPECT_EQ(s().bestNames[0], "MARIE-CHRISTINE-");
    } else {
      EXPECT_TRUE(shownTimes.empty());
      EXPECT_EQ(s().bestTimes[0], c.stored);
      EXPECT_EQ(s().bestNames[0], kNoHolder);
    }
    EXPECT_EQ(s().currentTableau, 1);
  }
  // A short name is padded. The time beats the records so far, the one on the disk too: the
  // table in memory is set back here, but the file keeps the best record any run has set.
  s().playerName = "ANNE";
  s().bestTimes[0] = kNoRecordTime;
  testing::playLayouts(h, {kOnePair, kNext});
  clearAfter(2);
  EXPECT_EQ(s().bestNames[0], "ANNE            ");
}

// A record reaches the disk as soon as it is set, before its notice: a game killed then keeps it.
TEST_F(EndOfTableauTest, ARecordIsOnDiskWhenItsNoticeShows) {
  s().playerName = "ANNE";
  GameState onDisk;
  testing::whenShown(h, DialogId::frmBest, [&] {
    onDisk.dataFolder = s().dataFolder;
    onDisk.bestTimesFile = s().bestTimesFile;
    EXPECT_TRUE(readBestTimes(onDisk).empty());
    h.backend.clickAt(400, 300);
  });
  testing::playLayouts(h, {kOnePair, kNext});
  clearAfter(4);
  ASSERT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmBest"});
  EXPECT_EQ(onDisk.bestTimes[0], 4);
  EXPECT_EQ(onDisk.bestNames[0], "ANNE            ");
}

// Two copies of the game share one scores folder, each with the records it read at start. BOB's
// clears tableau 0 first, and his record reaches the disk; then ANNE's clears it. Her time is a
// record only when it beats his: slower or as fast, her copy shows no notice and takes his record,
// which stays on the disk; faster, the notice and the disk's record are hers.
TEST(EndOfTableauRecords, TwoCopiesSharingTheScoresFolderEachNoticeOnlyTheirOwnRecord) {
  struct Case {
    const char* what;
    int bobs, annes;  // seconds each takes
    bool annesRecord;
  };
  const Case cases[] = {
      {"BOB faster", 1, 3, false},
      {"the same time", 3, 3, false},
      {"ANNE faster", 4, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchFolder shared;
    testing::HeadlessGame bob(1), anne(2);
    bob.startPlayingIn(shared.path());
    anne.startPlayingIn(shared.path());
    bob.game.state.playerName = "BOB";
    anne.game.state.playerName = "ANNE";
    testing::whenShown(bob, DialogId::frmBest, [&] { bob.backend.clickAt(400, 300); });
    std::vector<std::string> noticed;  // the holder ANNE's notice shows, with the time
    testing::whenShown(anne, DialogId::frmBest, [&] {
      const GameState& s = anne.game.state;
      noticed.push_back(s.bestNames[0] + std::to_string(s.bestTimes[0]));
      anne.backend.clickAt(400, 300);
    });
    testing::playLayouts(bob, {kOnePair, kNext});
    testing::playLayouts(anne, {kOnePair, kNext});
    clearAfter(bob, c.bobs);
    ASSERT_EQ(bob.backend.shownDialogs, std::vector<std::string>{"frmBest"});
    clearAfter(anne, c.annes);

    const GameState& s = anne.game.state;
    GameState onDisk;
    onDisk.dataFolder = s.dataFolder;
    onDisk.bestTimesFile = s.bestTimesFile;
    EXPECT_TRUE(readBestTimes(onDisk).empty());
    const int best = c.annesRecord ? c.annes : c.bobs;
    const std::string holder = c.annesRecord ? "ANNE            " : "BOB             ";
    EXPECT_EQ(noticed, c.annesRecord ? std::vector<std::string>{holder + std::to_string(best)}
                                     : std::vector<std::string>{});
    EXPECT_EQ(s.bestTimes[0], best);
    EXPECT_EQ(s.bestNames[0], holder);
    EXPECT_EQ(onDisk.bestTimes[0], best);
    EXPECT_EQ(onDisk.bestNames[0], holder);
    EXPECT_EQ(s.currentTableau, 1) << "the next tableau is dealt either way";
    EXPECT_TRUE(anne.warnings.empty());
  }
}

TEST_F(EndOfTableauTest, TheLastUnsolvedTableauEndsWithTheVictoryThenTheOfferToSave) {
  // A party of the real catalogue with every tableau but one solved, the last one cleared by
  // hand in a certified order.
  const int last = 123;
  bool victoryBeforeOffer = false;
  testing::whenShown(h, DialogId::frmNomPartie, [&] {
    const auto& area = h.game.fdJong.pctEcran;
    victoryBeforeOffer =
        !area.visible() &&
        platform::samePixels(area.image(), kVictoryLetterLeft, kVictoryLetterTop,
                             h.game.pictures.sheet, kCellWidth * kVictoryFirstColumn,
                             kCellHeight * kVictoryUprightRow, kCellWidth * kVictoryLetterCount,
                             kCellHeight);
    h.backend.type("DERNIER");
    testing::clickDialogButton(h, {DialogId::frmNomPartie, "imgLoad"});
  });
  s().playerName = "ANNE";
  for (int t = 0; t < s().layoutCount; ++t) s().partySolved[t] = t != last;
  dealAndResume(h.game, kFirstTableau);
  ASSERT_EQ(s().currentTableau, last);
  testing::removePairs(h, testing::clearingSequences().at(last));

  EXPECT_TRUE(victoryBeforeOffer);
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmBest", "frmNomPartie"}));
  EXPECT_TRUE(allTableauxSolved(s()));
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_EQ(s().currentTableau, 0);
  EXPECT_EQ(s().partyName, "DERNIER");
  EXPECT_TRUE(std::filesystem::exists(s().dataFolder + "DERNIER.sks"));
  EXPECT_FALSE(std::any_of(s().solvedSinceSave.begin(), s().solvedSinceSave.end(),
                           [](bool b) { return b; }));
  EXPECT_FALSE(h.game.fdJong.pctEcran.visible());
  EXPECT_FALSE(h.game.fdJong.minuterie.running());
  EXPECT_TRUE(h.game.fdJong.window.enabled());
}

}  // namespace
}  // namespace kestrano
