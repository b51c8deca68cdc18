// A whole party on the simulated desktop, driven by the player's clicks: "Jouer", a name, the
// deal, pairs removed in a certified order and the last one by a hint, a record with its notice,
// the next tableau with the hint earned back, then "Quitter", "Oui", a party name, and both files
// on disk byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "scenario/PlayScreen.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using namespace geometry;
using testing::clickDialogButton;
using testing::handleQueued;
using testing::runFor;

std::string bestTimesLine(int seconds, const std::string& holder) {
  char time[8];
  std::snprintf(time, sizeof time, "%05d", seconds);
  // Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict) on "\"" + std::string(time).
  return std::string("\"") + time + holder + "\"\r\n";
}

TEST(Party, FromJouerToQuitterWithBothFilesWrittenByteForByte) {
  testing::HeadlessGame h(20240611);
  h.startPlaying();
  GameState& s = h.game.state;
  testing::whenShown(h, DialogId::frmNom, [&] {
    h.backend.type("anne");
    clickDialogButton(h, {DialogId::frmNom, "imgLoad"});
  });
  int recordShown = -1;
  testing::whenShown(h, DialogId::frmBest, [&] { recordShown = s.timeAllowed - s.timeLeft; });
  testing::chooseMenuRow(h, 0);
  handleQueued(h);
  ASSERT_EQ(s.gameRunning, running::kPlaying);
  ASSERT_EQ(s.playerName, "ANNE");
  const int first = s.currentTableau;
  ASSERT_EQ(s.hintsLeft, 3);

  // Every pair but the last by hand, in the certified order; the last one by a hint.
  const ClearingSequence& moves = testing::clearingSequences().at(first);
  ASSERT_GE(moves.size(), 2u);
  testing::removePairs(h, ClearingSequence(moves.begin(), moves.end() - 1));
  ASSERT_FALSE(s.partySolved[first]);
  ASSERT_TRUE(testing::fieldMatchesBoard(h.game));
  h.backend.pressAt(kImgAide.x + 5, kImgAide.y + 5);
  handleQueued(h);
  ASSERT_EQ(s.hintsLeft, 2);
  h.backend.releaseAt(kImgAide.x + 5, kImgAide.y + 5);
  handleQueued(h);

  // A record: the notice came up (and closed itself) and the next tableau was dealt with the
  // hint earned back.
  EXPECT_TRUE(s.partySolved[first]);
  ASSERT_GT(recordShown, 0);
  EXPECT_EQ(s.bestTimes[first], recordShown);
  EXPECT_EQ(s.bestNames[first], "ANNE            ");
  const int second = s.currentTableau;
  EXPECT_NE(second, first);
  EXPECT_EQ(s.gameRunning, running::kPlaying);
  EXPECT_EQ(s.hintsLeft, 3);
  EXPECT_EQ(h.game.fdJong.imgAide.rect().w, 3 * kHintSymbolWidth);
  EXPECT_TRUE(testing::fieldMatchesBoard(h.game));
  const int secondAllowance = s.timeAllowed;
  const ClearingSequence& next = testing::clearingSequences().at(second);
  testing::removePairs(h, ClearingSequence(next.begin(), next.begin() + 2));
  EXPECT_TRUE(testing::fieldMatchesBoard(h.game));

  // "Quitter", "Oui", and the party named.
  testing::answerWith(h, {DialogId::frmQuit, "imgOui"});
  testing::whenShown(h, DialogId::frmNomPartie, [&] {
    h.backend.type("Ma partie");
    clickDialogButton(h, {DialogId::frmNomPartie, "imgLoad"});
  });
  testing::chooseMenuRow(h, 4);
  EXPECT_THROW(handleQueued(h), platform::ProgramEnd);
  EXPECT_EQ(h.backend.shownDialogs,
            (std::vector<std::string>{"frmNom", "frmBest", "frmQuit", "frmNomPartie"}));

  std::string party = "\"ANNE\"\r\n";
  std::string best;
  for (int t = 0; t < kTableauCount; ++t) {
    party += t == first ? "#TRUE#\r\n" : "#FALSE#\r\n";
    if (t == first) {
      best += bestTimesLine(recordShown, "ANNE            ");
    } else if (t == second) {
      best += bestTimesLine(secondAllowance, kNoHolder);
    } else {
      best += bestTimesLine(kNoRecordTime, kNoHolder);
    }
  }
  EXPECT_EQ(testing::readBytes(s.dataFolder + "Ma partie.sks"), party);
  EXPECT_EQ(testing::readBytes(s.dataFolder + "ksbestTime.dat"), best);
}

}  // namespace
}  // namespace kestrano
