// One road for every command: a key takes the road of the menu row or button it stands for, and
// never starts its command inside another command's pass of the pump. Two inputs handled in one
// pump run one after the other, each checked as things stand when its turn comes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/AssetNames.h"
#include "scenario/KeyPresses.h"

namespace kestrano {
namespace {

using namespace geometry;
using namespace testing;  // the keys and the prepared game of KeyPresses.h

constexpr int kJouerRow = 0, kPauseRow = 1;
constexpr Cell kFreeC{3, 8};  // the first tile of the one pair a hint can take
constexpr Cell kBlockedA{1, 1};

// One input of a pair, queued without being handled.
struct Input {
  const char* name;
  std::function<void(HeadlessGame&)> queueIt;
  bool rowOfJeu = false;  // the "Jeu" menu is open before the pair comes
};
Input key(const Press& p) {
  return {p.name, [p](HeadlessGame& h) { queue(h, p); }};
}
Input row(const char* name, int index) {
  return {name,
          [index](HeadlessGame& h) {
            const auto [x, y] = menuRowPoint(index);
            h.backend.clickAt(x, y);
          },
          true};
}

int dealsHeard(HeadlessGame& h) {
  int deals = 0;
  for (const std::string& e : effectsPlayed(h)) deals += e == assets::kEffectDealt ? 1 : 0;
  return deals;
}

TEST(CommandRoad, TwoCommandInputsInOnePumpRunOneAfterTheOther) {
  struct Case {
    Input first, second;
    bool inPlay;
    std::vector<std::string> dialogs;  // shown, in order
    int hintsSpent;
    int deals;
  };
  const Input ctrlQ = key(kCtrlQ), p = key(kP), ctrlN = key(kCtrlN), h = key(kH), f1 = key(kF1);
  const Input jouerRow = row("the \"Jouer\" row", kJouerRow);
  const Input pauseRow = row("the \"Pause\" row", kPauseRow);
  const Case cases[] = {
      // Two keys: the second waits for the first command to end, then runs if its row is offered.
      {ctrlQ, p, true, {"frmQuit", "frmPause"}, 0, 0},
      {p, ctrlQ, true, {"frmPause", "frmQuit"}, 0, 0},
      {ctrlN, ctrlN, false, {"frmNom"}, 0, 1},  // "Jouer" is greyed once the party runs
      {h, ctrlQ, true, {"frmQuit"}, 1, 0},
      {ctrlQ, h, true, {"frmQuit"}, 1, 0},
      {h, h, true, {}, 2, 0},  // the second finds no pair but is charged, as the button's is
      {f1, p, true, {"frmPause"}, 0, 0},
      // A key and a row: the row's menu closes before the key's command runs, so a row clicked
      // after the key is a click on the board beneath.
      {jouerRow, ctrlN, false, {"frmNom"}, 0, 1},
      {ctrlN, jouerRow, false, {"frmNom"}, 0, 1},
      {pauseRow, ctrlQ, true, {"frmPause", "frmQuit"}, 0, 0},
      {ctrlQ, pauseRow, true, {"frmQuit"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first.name << " then " << c.second.name
                                      << (c.inPlay ? ", in play" : ", idle"));
    HeadlessGame game;
    prepare(game, c.inPlay);
    if (c.first.rowOfJeu || c.second.rowOfJeu) {
      game.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
      handleQueued(game);
      ASSERT_TRUE(game.game.fdJong.pctMnuJeu.visible());
    }
    const std::int32_t hints = game.game.state.hintsLeft;
    c.first.queueIt(game);
    c.second.queueIt(game);
    handleQueued(game);
    runFor(game, 3000);  // a deal, a hint's animation: whatever the pair began is over

    const GameState& s = game.game.state;
    EXPECT_EQ(game.backend.shownDialogs, c.dialogs);
    EXPECT_EQ(hints - s.hintsLeft, c.hintsSpent);
    EXPECT_EQ(dealsHeard(game), c.deals);
    const bool inPlayAfter = c.inPlay || c.deals > 0;
    EXPECT_EQ(s.gameRunning, inPlayAfter ? running::kPlaying : running::kNoTableau);
    EXPECT_EQ(game.game.fdJong.minuterie.running(), inPlayAfter) << "the clock runs with play";
    EXPECT_EQ(game.game.fdJong.pctEcran.visible(), inPlayAfter);
    EXPECT_TRUE(game.game.fdJong.window.enabled());
    EXPECT_FALSE(s.inputLock);
    EXPECT_EQ(game.game.fdJong.commandAfterAnimation, command::kNone);
  }
}

// The hint asked for while the press on a tile is still playing its sound runs once that press
// is over: it takes the pair, the pick with it, and the board answers the next click.
TEST(CommandRoad, AHintAskedDuringAPressRunsAfterIt) {
  HeadlessGame h;
  prepare(h, true);
  pressCell(h, kFreeC);
  queue(h, kH);
  releaseCell(h, kFreeC);
  handleQueued(h);
  runFor(h, 2000);

  const GameState& s = h.game.state;
  EXPECT_EQ(effectsPlayed(h), (std::vector<std::string>{assets::kEffectPick, assets::kEffectHint}));
  EXPECT_EQ(s.board(3, 8), kEmpty);
  EXPECT_EQ(s.board(4, 8), kEmpty);
  EXPECT_EQ(s.firstCol, kNone) << "no pick is left on the emptied cell";
  EXPECT_FALSE(h.game.fdJong.imgMark.visible());

  clickCell(h, kBlockedA);
  handleQueued(h);
  EXPECT_EQ(s.firstCol, kBlockedA.col);
  EXPECT_EQ(s.firstRow, kBlockedA.row);
  ASSERT_TRUE(h.game.fdJong.imgMark.visible());
  EXPECT_EQ(h.game.fdJong.imgMark.rect().x, cellAreaX(kBlockedA.col));
  EXPECT_EQ(h.game.fdJong.imgMark.rect().y, cellAreaY(kBlockedA.row));
}

// The keys of the board take the road of the others: an arrow and a Space pressed while the hint
// they follow is drawing its path wait for it, then move the frame and pick as things stand then.
TEST(CommandRoad, BoardKeysDuringAHintWaitForItsEnd) {
  HeadlessGame h;
  prepare(h, true);
  queue(h, kDown);  // the frame on (1, 1), an a of the blocked pairs
  handleQueued(h);
  queue(h, kH);
  queue(h, kRight);
  queue(h, kSpace);
  handleQueued(h);
  runFor(h, 2000);

  const GameState& s = h.game.state;
  EXPECT_EQ(s.board(3, 8), kEmpty) << "the hint took the free pair";
  EXPECT_EQ(s.board(4, 8), kEmpty);
  EXPECT_EQ(effectsPlayed(h), (std::vector<std::string>{assets::kEffectHint, assets::kEffectPick}));
  EXPECT_EQ(s.firstCol, 2) << "the arrow moved the frame once the hint was over";
  EXPECT_EQ(s.firstRow, 1);
  ASSERT_TRUE(h.game.fdJong.imgFocus.visible());
  EXPECT_EQ(h.game.fdJong.imgFocus.rect().x, cellAreaX(2) + kFocusInset);
}

// A desktop may send keys to a minimised window: neither the pause nor a key that would end it
// does anything there, and the clock stays stopped until the window comes back.
TEST(CommandRoad, KeysDoNothingWhileTheWindowIsMinimised) {
  HeadlessGame h;
  prepare(h, true);
  h.backend.clickAt(kMnuResize.x + 5, kMnuResize.y + 5);
  handleQueued(h);
  ASSERT_TRUE(h.backend.minimised);
  const std::int32_t left = h.game.state.timeLeft;
  const std::int32_t hints = h.game.state.hintsLeft;
  for (const Press& p : {kP, Press{"X", platform::Key::Letter, 'x', {}}, kH, kCtrlQ, kM}) {
    queue(h, p);
    handleQueued(h);
  }
  runFor(h, 5000);
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{});
  EXPECT_FALSE(h.game.fdJong.minuterie.running());
  EXPECT_EQ(h.game.state.timeLeft, left);
  EXPECT_EQ(h.game.state.hintsLeft, hints);
  EXPECT_FALSE(std::filesystem::exists(h.settingsFile)) << "M switched nothing";
}

}  // namespace
}  // namespace kestrano
