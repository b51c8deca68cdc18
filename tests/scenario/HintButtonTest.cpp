// The hint button: charged on the press, carried out on the release, the selection it drops, and
// the end of the tableau when the hint took the last pair.
#include <gtest/gtest.h>

#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"

namespace kestrano {
namespace {

using namespace geometry;
using testing::fieldMatchesBoard;
using testing::handleQueued;
using testing::kOnePair;
using testing::runFor;

// clang-format off
// In reading order the b pair comes first (touching), then the a pair, two rows apart, then c.
const testing::BoardText kTwoPairs = {
    "....................",
    "...bb...............",
    "..a.................",
    "....................",
    "..a.................",
    "....................",
    "....................",
    "....................",
    "...........cc.......",
    "....................",
};
const testing::BoardText kNext = {
    "....................",
    ".cc.................",
    ".dd.................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

class HintButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { h.startPlaying(); }
  GameState& s() { return h.game.state; }
  static constexpr int kX = kImgAide.x + 5;
  static constexpr int kY = kImgAide.y + kImgAide.h / 2;
  void pressHint() {
    h.backend.pressAt(kX, kY);
    handleQueued(h);
  }
  void releaseHint() {
    h.backend.releaseAt(kX, kY);
    handleQueued(h);
  }
  testing::HeadlessGame h;
};

TEST_F(HintButtonTest, ThePressSpendsAHintAndTheReleaseRemovesTheFirstPair) {
  testing::playLayouts(h, {kTwoPairs});
  h.backend.headlessAudio().log.clear();
  pressHint();
  EXPECT_EQ(s().hintsLeft, 2);
  EXPECT_EQ(h.game.fdJong.imgAide.rect().w, 2 * kHintSymbolWidth);
  EXPECT_EQ(s().board(3, 1), 2);  // nothing removed yet
  EXPECT_TRUE(testing::effectsPlayed(h).empty());

  releaseHint();
  EXPECT_EQ(testing::effectsPlayed(h), (std::vector<std::string>{assets::kEffectHint}));
  EXPECT_EQ(s().board(3, 1), kEmpty);
  EXPECT_EQ(s().board(4, 1), kEmpty);
  EXPECT_EQ(s().board(2, 2), 1);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_EQ(s().hintsLeft, 2);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_FALSE(s().inputLock);

  // The next hint takes the a pair, with its path.
  const std::int64_t start = h.backend.nowMs();
  pressHint();
  releaseHint();
  EXPECT_EQ(h.backend.nowMs() - start, 150 * 2 + 50);
  EXPECT_EQ(s().board(2, 2), kEmpty);
  EXPECT_EQ(s().board(2, 4), kEmpty);
  EXPECT_EQ(s().hintsLeft, 1);
}

TEST_F(HintButtonTest, TheLastHintHidesTheDisplayOnThePressAndIsStillCarriedOut) {
  testing::playLayouts(h, {kTwoPairs});
  s().hintsLeft = 1;
  pressHint();
  EXPECT_EQ(s().hintsLeft, 0);
  EXPECT_FALSE(h.game.fdJong.imgAide.visible());
  releaseHint();
  EXPECT_EQ(s().board(3, 1), kEmpty);
  EXPECT_TRUE(fieldMatchesBoard(h.game));

  // With no hint left the display is gone and a press there finds the background.
  h.backend.headlessAudio().log.clear();
  pressHint();
  releaseHint();
  EXPECT_EQ(s().hintsLeft, 0);
  EXPECT_EQ(s().board(2, 2), 1);
  EXPECT_TRUE(testing::effectsPlayed(h).empty());
}

TEST_F(HintButtonTest, AHintDropsTheTileThePlayerHadSelected) {
  testing::playLayouts(h, {kTwoPairs});
  testing::clickCell(h, {2, 2});
  runFor(h, 200);
  ASSERT_EQ(s().firstCol, 2);
  ASSERT_TRUE(h.game.fdJong.imgMark.visible());
  pressHint();
  releaseHint();
  EXPECT_EQ(s().firstCol, kNone);
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());
  EXPECT_EQ(s().board(2, 2), 1);  // the hint took the b pair, not the selected tile's
}

TEST_F(HintButtonTest, TheButtonDoesNothingWithoutATableau) {
  ASSERT_TRUE(h.game.fdJong.imgAide.visible());
  pressHint();
  releaseHint();
  EXPECT_EQ(s().hintsLeft, 3);
  EXPECT_TRUE(testing::effectsPlayed(h).empty());
}

TEST_F(HintButtonTest, AHintThatTakesTheLastPairDealsTheNextTableauWithOneMoreHint) {
  struct Case {
    int before, after;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.before);
    testing::playLayouts(h, {kOnePair, kNext});
    s().hintsLeft = c.before;
    pressHint();
    releaseHint();
    EXPECT_TRUE(s().partySolved[0]);
    EXPECT_EQ(s().currentTableau, 1);
    EXPECT_EQ(s().board(1, 1), 3);
    EXPECT_TRUE(fieldMatchesBoard(h.game));
    EXPECT_EQ(s().hintsLeft, c.after);
    EXPECT_EQ(h.game.fdJong.imgAide.rect().w, kHintSymbolWidth * c.after);
    EXPECT_EQ(s().gameRunning, running::kPlaying);
    EXPECT_FALSE(s().inputLock);
    EXPECT_TRUE(h.game.fdJong.minuterie.running());
    EXPECT_TRUE(h.game.fdJong.window.enabled());
  }
}

TEST_F(HintButtonTest, AHintThatTakesTheLastPairOfThePartyPlaysTheVictoryAndEndsIt) {
  // Tableau 1 is the only one left; the party has no player, so nothing is offered for saving.
  testing::playLayouts(h, {kNext, kOnePair}, {0});
  ASSERT_EQ(s().currentTableau, 1);
  h.backend.headlessAudio().log.clear();
  const std::int64_t start = h.backend.nowMs();
  pressHint();
  releaseHint();
  EXPECT_GE(h.backend.nowMs() - start, 12400);
  const auto effects = testing::effectsPlayed(h);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), assets::kEffectVictory), 3);
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_EQ(s().currentTableau, 0);
  EXPECT_FALSE(s().inputLock);
  EXPECT_FALSE(h.game.fdJong.pctEcran.visible());
  EXPECT_FALSE(h.game.fdJong.minuterie.running());
  EXPECT_TRUE(h.game.fdJong.window.enabled());
  EXPECT_TRUE(h.backend.shownDialogs.empty());
  // The menu offers "Jouer" again.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  handleQueued(h);
  EXPECT_TRUE(h.game.fdJong.ssMnuJeu[0]->enabled());
  EXPECT_FALSE(h.game.fdJong.ssMnuJeu[1]->enabled());
}

}  // namespace
}  // namespace kestrano
