// The tableau clock and the status strip: the tick and the bar, the time-out with its replay
// question, a removal in the last seconds, the best-time marker, the hint symbols and the
// three-digit number.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/StatusStrip.h"
#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using namespace geometry;
using testing::clickCell;
using testing::fieldMatchesBoard;
using testing::runFor;

// clang-format off
// Ten occupied cells: 40 seconds. a at both ends of row 1, joined over the ring by a path of
// nineteen balls (2.9 s); c twice, touching, in row 8; six obstacles.
const testing::BoardText kLongPath = {
    "....................",
    ".a................a.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...#.#.#.#.#.#......",
    ".cc.................",
    "....................",
};
// The same without the c pair: removing the a pair clears it.
const testing::BoardText kLongPathLast = {
    "....................",
    ".a................a.",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "...#.#.#.#.#.#.#.#..",
    "....................",
    "....................",
};
// Four tiles: 10 seconds.
const testing::BoardText kShort = {
    "....................",
    ".aa.................",
    ".bb.................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { h.startPlaying(); }
  GameState& s() { return h.game.state; }
  int barWidth() { return h.game.fdJong.imgTime.rect().w; }
  // Answers frmPerdu with `button` and notes when it came up and the time left then.
  void answerPerdu(dialogs::ButtonHandle button) {
    testing::whenShown(h, DialogId::frmPerdu, [this, button] {
      perduAt.push_back(h.backend.nowMs());
      timeLeftAtPerdu.push_back(s().timeLeft);
      testing::clickDialogButton(h, button);
    });
  }
  std::vector<std::int64_t> perduAt;
  std::vector<int> timeLeftAtPerdu;
  testing::HeadlessGame h;
};

TEST_F(ClockTest, EachTickTakesASecondOffAndShortensTheBar) {
  testing::playLayouts(h, {kLongPath});
  ASSERT_EQ(s().timeAllowed, 40);
  ASSERT_TRUE(h.game.fdJong.minuterie.running());
  EXPECT_EQ(barWidth(), 40);
  runFor(h, 999);
  EXPECT_EQ(s().timeLeft, 40);
  runFor(h, 1);
  EXPECT_EQ(s().timeLeft, 39);
  EXPECT_EQ(barWidth(), 39);
  runFor(h, 5000);
  EXPECT_EQ(s().timeLeft, 34);
  EXPECT_EQ(barWidth(), 34);
  // The bar on the screen: the gradient over 34 pixels, then the groove's background.
  const platform::Image& frame = h.backend.lastFrame();
  EXPECT_NE(frame.at(kClockBarLeft + 33, kClockBarTop + 5),
            h.game.pictures.background.get().at(kClockBarLeft + 33, kClockBarTop + 5));
  EXPECT_EQ(frame.at(kClockBarLeft + 34, kClockBarTop + 5),
            h.game.pictures.background.get().at(kClockBarLeft + 34, kClockBarTop + 5));
}

TEST_F(ClockTest, TimeRunsOutOnTheTickThatBringsTheTimeLeftToOne) {
  answerPerdu({DialogId::frmPerdu, "imgNon"});
  testing::playLayouts(h, {kShort});
  const std::int64_t dealt = h.backend.nowMs();
  ASSERT_EQ(s().timeAllowed, 10);
  std::vector<int> widths;
  platform::Timer watch(h.ws, 1, [&] { widths.push_back(barWidth()); });
  watch.start();
  runFor(h, 8000);
  EXPECT_EQ(s().timeLeft, 2);
  EXPECT_TRUE(perduAt.empty());
  runFor(h, 1000);
  watch.stop();
  ASSERT_EQ(perduAt.size(), 1u);
  EXPECT_EQ(perduAt[0], dealt + 9000);  // the player had nine ticks
  EXPECT_EQ(timeLeftAtPerdu[0], 1);
  EXPECT_EQ(std::count(widths.begin(), widths.end(), 1), 0);
}

TEST_F(ClockTest, ATimeOutAnsweredAnnulerEndsTheParty) {
  answerPerdu({DialogId::frmPerdu, "imgNon"});
  s().bestTimes[0] = 4;  // a record: the marker stands at 106
  testing::playLayouts(h, {kShort});
  h.ws.doEvents();
  ASSERT_TRUE(testing::numberShows(h, 0));
  const platform::Rect marker = h.game.fdJong.lBest.rect();
  ASSERT_EQ(marker.x, 106);
  clickCell(h, {1, 1});
  runFor(h, 10000);
  ASSERT_EQ(perduAt.size(), 1u);
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_EQ(s().currentTableau, 0);
  EXPECT_EQ(s().firstCol, kNone);
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());
  EXPECT_FALSE(h.game.fdJong.pctEcran.visible());
  EXPECT_FALSE(h.game.fdJong.minuterie.running());
  EXPECT_TRUE(h.game.fdJong.window.enabled());
  EXPECT_EQ(barWidth(), kClockBarMaxWidth);
  EXPECT_TRUE(testing::numberShows(h, 0));
  EXPECT_EQ(h.game.fdJong.lBest.rect(), marker);
  // The music started before the dialog goes on.
  EXPECT_EQ(h.sound.getMusicFile(), s().appFolder + assets::kMusicTableau0);
  const auto& log = h.backend.headlessAudio().log;
  const auto lastMusic = std::find_if(log.rbegin(), log.rend(), [](const std::string& line) {
    return line.find("music") != std::string::npos;
  });
  ASSERT_NE(lastMusic, log.rend());
  EXPECT_EQ(*lastMusic, "music loop " + s().appFolder + assets::kMusicTableau0);
}

TEST_F(ClockTest, ATimeOutAnsweredRejouerDealsTheSameTableauWithItsFullTimeAndTheSameHints) {
  answerPerdu({DialogId::frmPerdu, "imgTrois"});
  // Tableau 1 of a two-tableau catalogue, so the number shows something else than "000".
  testing::playLayouts(h, {kLongPath, kShort}, {0});
  ASSERT_EQ(s().currentTableau, 1);
  s().hintsLeft = 1;
  showHints(h.game);
  clickCell(h, {1, 1});
  clickCell(h, {2, 1}, platform::kLeftButton, h.backend.nowMs() + 200);
  runFor(h, 1000);
  ASSERT_EQ(s().board(1, 1), kEmpty);
  runFor(h, 8000);
  ASSERT_EQ(perduAt.size(), 1u);
  // Dealt again: the ten seconds, the whole layout, its number, the marker, the hints kept.
  EXPECT_EQ(s().currentTableau, 1);
  EXPECT_EQ(s().timeLeft, 10);
  EXPECT_EQ(s().timeAllowed, 10);
  EXPECT_EQ(barWidth(), 10);
  EXPECT_EQ(s().board(1, 1), 1);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_TRUE(h.game.fdJong.pctEcran.visible());
  h.ws.doEvents();
  EXPECT_TRUE(testing::numberShows(h, 1));
  EXPECT_EQ(h.game.fdJong.lBest.rect().x, kGrooveLeft + 10 - s().bestTimes[1]);
  EXPECT_EQ(s().hintsLeft, 1);
  EXPECT_EQ(h.game.fdJong.imgAide.rect().w, kHintSymbolWidth);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_TRUE(h.game.fdJong.minuterie.running());
  EXPECT_TRUE(h.game.fdJong.window.enabled());
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Arrow);
  EXPECT_TRUE(h.sound.getMusicFile().empty());
  runFor(h, 1000);
  EXPECT_EQ(s().timeLeft, 9);
}

TEST_F(ClockTest, ARemovalInTheLastSecondsThatClearsTheBoardCountsAsSolved) {
  answerPerdu({DialogId::frmPerdu, "imgNon"});
  testing::playLayouts(h, {kLongPathLast, kShort});
  ASSERT_EQ(s().currentTableau, 0);
  // Two seconds left when the second tile is released; the path takes 2.9 s.
  runFor(h, (s().timeAllowed - 2) * 1000 + 500);
  clickCell(h, {1, 1});
  runFor(h, 300);
  ASSERT_EQ(s().timeLeft, 2);
  clickCell(h, {18, 1});
  runFor(h, 3000);
  EXPECT_TRUE(perduAt.empty());
  EXPECT_TRUE(s().partySolved[0]);
  EXPECT_EQ(s().currentTableau, 1);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
}

TEST_F(ClockTest, ARemovalInTheLastSecondsThatLeavesTilesEndsAtTheFirstTickAfterIt) {
  answerPerdu({DialogId::frmPerdu, "imgNon"});
  testing::playLayouts(h, {kLongPath});
  runFor(h, (s().timeAllowed - 2) * 1000 + 500);
  clickCell(h, {1, 1});
  runFor(h, 300);
  ASSERT_EQ(s().timeLeft, 2);
  std::vector<std::pair<int, bool>> ticks;  // time left and lock at each tick during the path
  platform::Timer watch(h.ws, 1, [&] {
    if (ticks.empty() || ticks.back().first != s().timeLeft) {
      ticks.emplace_back(s().timeLeft, s().inputLock);
    }
  });
  watch.start();
  const std::int64_t release = h.backend.nowMs() + testing::kClickMs;
  clickCell(h, {18, 1});
  runFor(h, 5000);
  watch.stop();
  ASSERT_EQ(s().board(1, 1), kEmpty);
  // During the 2.9 s of the path the time fell to 0 and below, the bar stayed empty, and no
  // time-out came; the first tick after the path ended it.
  ASSERT_EQ(perduAt.size(), 1u);
  EXPECT_GT(perduAt[0], release + 2900);
  EXPECT_LE(perduAt[0], release + 2900 + 1000);
  EXPECT_LE(timeLeftAtPerdu[0], -1);
  bool fellBelowOneUnderTheLock = false;
  for (const auto& [left, locked] : ticks) {
    if (left <= 1 && locked) fellBelowOneUnderTheLock = true;
  }
  EXPECT_TRUE(fellBelowOneUnderTheLock);
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
}

TEST_F(ClockTest, UnderTheLockTheTimeMayGoBelowZeroButTheBarStaysEmpty) {
  testing::playLayouts(h, {kShort});
  s().inputLock = true;
  runFor(h, 15000);
  EXPECT_EQ(s().timeLeft, -5);
  EXPECT_EQ(barWidth(), 0);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_TRUE(h.backend.shownDialogs.empty());
}

TEST_F(ClockTest, TheBestTimeMarkerStandsWhereTheBarEndedWhenTheRecordWasSet) {
  struct Case {
    int allowed, best, x;
  };
  const Case cases[] = {
      {570, 100, 570},  // 100 + 570 - 100
      {90, 90, 100},    // no record: the stored best time is the allowance
      {600, 0, 700},    // the groove's end
      {600, -20, 700},  // never beyond it
  };
  for (const Case& c : cases) {
    s().currentTableau = 5;
    s().timeAllowed = c.allowed;
    s().bestTimes[5] = c.best;
    showBestMarker(h.game);
    h.ws.doEvents();
    const platform::Rect r = h.game.fdJong.lBest.rect();
    EXPECT_EQ(r.x, c.x) << c.best;
    EXPECT_EQ(r.w, 1);
    EXPECT_EQ(r.y, kBestMarkerTop);
    EXPECT_EQ(r.h, kBestMarkerBottom - kBestMarkerTop);
    EXPECT_EQ(h.backend.lastFrame().at(c.x, kBestMarkerTop + 4), platform::rgb(255, 0, 0));
  }
}

TEST_F(ClockTest, TheHintDisplayShowsOneSymbolPerHintAndHidesWithNone) {
  for (int hints : {3, 2, 1, 0}) {
    s().hintsLeft = hints;
    showHints(h.game);
    h.ws.doEvents();
    const platform::ImageElement& aide = h.game.fdJong.imgAide;
    const platform::Image& frame = h.backend.lastFrame();
    EXPECT_EQ(aide.visible(), hints > 0);
    if (hints > 0) {
      EXPECT_EQ(aide.rect().w, kHintSymbolWidth * hints);
    }
    // The symbols shown, then the window's background where the others stood.
    const int shown = kHintSymbolWidth * hints;
    if (shown > 0) {
      platform::Image expected = h.game.pictures.background;
      platform::drawOver(h.game.pictures.hints, expected, kImgAide.x, kImgAide.y,
                         {kImgAide.x, kImgAide.y, shown, kImgAide.h});
      EXPECT_TRUE(platform::samePixels(frame, kImgAide.x, kImgAide.y, expected, kImgAide.x,
                                       kImgAide.y, shown, kImgAide.h));
    }
    EXPECT_TRUE(platform::samePixels(frame, kImgAide.x + shown, kImgAide.y,
                                     h.game.pictures.background, kImgAide.x + shown, kImgAide.y,
                                     kHintSymbolsWidth - shown, kImgAide.h))
        << hints;
  }
}

TEST_F(ClockTest, TheTableauNumberIsCopiedFromTheDigitStripOntoTheWindow) {
  for (int n : {305, 7, 0, 399}) {
    showTableauNumber(h.game, n);
    EXPECT_TRUE(testing::numberShows(h, n)) << n;
  }
  // Drawn on the window's own picture: it stays when the frame is composed again.
  showTableauNumber(h.game, 305);
  EXPECT_TRUE(platform::samePixels(h.game.fdJong.window.surface(), kTableauDigitLefts[0],
                                   kTableauDigitTop, h.game.pictures.sheet, kDigitWidth * 3,
                                   kDigitStripTop, kDigitWidth, kDigitHeight));
  h.ws.invalidate();
  h.ws.presentNow();
  EXPECT_TRUE(testing::numberShows(h, 305));
}

}  // namespace
}  // namespace kestrano
