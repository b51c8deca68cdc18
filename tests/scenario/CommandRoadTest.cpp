// One road for every command: a key takes the road of the menu row or button it stands for, and
// never starts its command inside another command's pass of the pump. Two inputs handled in one
// pump run one after the other, each checked as things stand when its turn comes. Keys typed
// ahead go, in order, to whatever has the keyboard when their turn comes, as on a desktop: a
// dialog that opens meanwhile takes them, and a window disabled for a deal drops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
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
      // Two keys: the second waits for the first command to end, then goes to whatever has the
      // keyboard. A dialog the first opened takes it: frmQuit ignores P and H, frmNom Ctrl+N, and
      // Ctrl+Q types a character, which ends the pause.
      {ctrlQ, p, true, {"frmQuit"}, 0, 0},
      {p, ctrlQ, true, {"frmPause"}, 0, 0},
      {ctrlQ, h, true, {"frmQuit"}, 0, 0},
      {ctrlN, ctrlN, false, {"frmNom"}, 0, 1},
      // Otherwise its command runs if its row is offered.
      {h, ctrlQ, true, {"frmQuit"}, 1, 0},
      {h, h, true, {}, 2, 0},  // the second finds no pair but is charged, as the button's is
      {f1, p, true, {"frmPause"}, 0, 0},
      // A key and a row: the row's menu closes before the key's command runs, so a row clicked
      // after the key is a click on the board beneath (or on the dialog the key opened). A key
      // after a row goes to the row's dialog.
      {jouerRow, ctrlN, false, {"frmNom"}, 0, 1},
      {ctrlN, jouerRow, false, {"frmNom"}, 0, 1},
      {pauseRow, ctrlQ, true, {"frmPause"}, 0, 0},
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

// Two keys typed together, the first opening a dialog: the dialog takes the second, which answers
// it, and nothing of it reaches the board below (the frame stands on a tile the second key would
// otherwise pick).
TEST(TypeAhead, ADialogTakesTheKeyTypedWithTheOneThatOpenedIt) {
  struct Case {
    Press opens;
    Press answers;
    const char* dialog;
  };
  for (const Case& c : {Case{kCtrlQ, kEnter, "frmQuit"}, Case{kP, kSpace, "frmPause"}}) {
    SCOPED_TRACE(::testing::Message() << c.opens.name << " then " << c.answers.name);
    HeadlessGame h;
    h.startPlaying();
    playLayouts(h, {kTwoBlockedPairsAndAFreeOne});
    queue(h, kDown);  // the frame on (1, 1), a tile
    handleQueued(h);
    ASSERT_TRUE(h.game.fdJong.imgFocus.visible());
    h.backend.headlessAudio().log.clear();
    queue(h, c.opens);
    queue(h, c.answers);
    EXPECT_NO_THROW(runFor(h, 1000)) << "the dialog waits for an answer that came before it";

    const GameState& s = h.game.state;
    EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{c.dialog});
    EXPECT_EQ(h.ws.activeWindow(), &h.game.fdJong.window) << "the dialog is answered";
    EXPECT_EQ(s.firstCol, kNone) << "no tile picked";
    EXPECT_FALSE(h.game.fdJong.imgMark.visible());
    EXPECT_EQ(effectsPlayed(h), std::vector<std::string>{assets::kEffectDialog});
    EXPECT_TRUE(h.game.fdJong.minuterie.running()) << "the tableau is back in play";
  }
}

// clang-format off
// One pair three cells apart and an obstacle, ten seconds on the clock: the pair's path draws
// three balls (450 ms), and its removal clears the board.
const BoardText kOnePairApart = {
    "....................",
    "....................",
    "....................",
    "....................",
    ".....a...a..........",
    "....................",
    "....................",
    "....................",
    ".#..................",
    "....................",
};
// clang-format on
constexpr Cell kApartFirst{5, 4};
constexpr Cell kApartSecond{9, 4};

// The pair of kOnePairApart picked and released; `keys` typed 100 ms later, while its path runs.
void removeThePairTyping(HeadlessGame& h, std::initializer_list<Press> keys) {
  clickCell(h, kApartFirst);
  runFor(h, 200);
  clickCell(h, kApartSecond);
  for (const Press& p : keys) queue(h, p, h.backend.nowMs() + kClickMs + 100);
}

// Ctrl+Q and Escape typed while a path of balls runs: frmQuit comes once the path is over, and
// the Escape, typed before it came, answers it.
TEST(TypeAhead, KeysTypedDuringAPathGoToTheDialogTheFirstOpens) {
  HeadlessGame h;
  h.startPlaying();
  playLayouts(h, {kLongestRingPath});
  bool pathOver = false;
  h.backend.whenShown("frmQuit", [&h, &pathOver] {
    const GameState& s = h.game.state;
    pathOver = s.board(1, 1) == kEmpty && s.board(18, 1) == kEmpty && !s.inputLock;
  });
  clickCell(h, {1, 1});
  runFor(h, 200);
  clickCell(h, {18, 1});
  queue(h, kCtrlQ, h.backend.nowMs() + kClickMs + 300);
  queue(h, kEscape, h.backend.nowMs() + kClickMs + 400);
  EXPECT_NO_THROW(runFor(h, 5000)) << "frmQuit waits for an answer that came before it";

  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmQuit"});
  EXPECT_TRUE(pathOver) << "frmQuit came after the path";
  EXPECT_EQ(h.ws.activeWindow(), &h.game.fdJong.window) << "Escape answered \"Non\"";
  EXPECT_TRUE(h.game.fdJong.minuterie.running());
  EXPECT_TRUE(h.game.fdJong.pctEcran.visible());
}

// Enter typed during the last pair's path closes the record's notice as soon as it shows, where it
// would otherwise stay its seven seconds.
TEST(TypeAhead, EnterTypedDuringTheLastPathClosesTheRecordsNotice) {
  HeadlessGame h;
  h.startPlaying();
  h.game.state.playerName = "ANNE";
  playLayouts(h, {kOnePairApart, kOnePairApart, kOnePairApart});
  std::int64_t shownAt = -1;
  std::int64_t goneAt = -1;
  h.backend.whenShown("frmBest", [&] { shownAt = h.backend.nowMs(); });
  h.backend.onPresent = [&] {
    if (shownAt >= 0 && goneAt < 0 && h.ws.activeWindow() == &h.game.fdJong.window) {
      goneAt = h.backend.nowMs();
    }
  };
  removeThePairTyping(h, {kEnter});
  runFor(h, 3000);

  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmBest"});
  ASSERT_GE(shownAt, 0);
  ASSERT_GE(goneAt, 0);
  EXPECT_LT(goneAt - shownAt, 1000) << "the notice closed on the Enter typed before it";
  EXPECT_EQ(h.game.state.currentTableau, 1) << "the next tableau is dealt";
  EXPECT_EQ(h.game.state.gameRunning, running::kPlaying);
}

// H typed during the last pair's path finds the window disabled for the next deal when its turn
// comes: it is dropped, as the keys typed during the deal are, and takes no hint on the tableau
// the player has not yet seen.
TEST(TypeAhead, AKeyWhoseTurnComesDuringADealIsDropped) {
  HeadlessGame h;
  h.startPlaying();
  playLayouts(h, {kOnePairApart, kOnePairApart, kOnePairApart});
  h.backend.headlessAudio().log.clear();
  removeThePairTyping(h, {kH});
  runFor(h, 3000);

  const GameState& s = h.game.state;
  EXPECT_TRUE(h.backend.shownDialogs.empty()) << "no player, no record";
  EXPECT_EQ(s.currentTableau, 1) << "the next tableau is dealt";
  EXPECT_EQ(s.hintsLeft, kMaxHints);
  const std::vector<std::string> heard = effectsPlayed(h);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), std::string(assets::kEffectHint)), 0);
  EXPECT_TRUE(isTile(s.board(kApartFirst.col, kApartFirst.row))) << "the new tableau is whole";
  EXPECT_TRUE(isTile(s.board(kApartSecond.col, kApartSecond.row)));
}

// Enter held down answers one dialog, not the next one too: Enter presses "Oui" to quitting, and
// its repeats, still coming when the offer to save the party shows, leave the offer to the player,
// who declines it.
TEST(TypeAhead, AKeyHeldDownAnswersOneDialogNotTheNext) {
  HeadlessGame h;
  h.startPlaying();
  GameState& s = h.game.state;
  s.playerName = "ANNE";
  s.partyName = "ANNE1";
  s.partySolved[5] = true;
  s.solvedSinceSave[5] = true;
  h.backend.whenShown("frmQuit", [&h] {
    const std::int64_t t = h.backend.nowMs();
    queue(h, kTab, t + 50);  // to "Oui"
    queue(h, kEnter, t + 100);
    for (int i = 0; i < 10; ++i) {
      platform::RawEvent repeat;
      repeat.type = platform::RawEvent::Type::KeyDown;
      repeat.key = platform::Key::Enter;
      repeat.repeat = true;
      h.backend.at(t + 600 + 33 * i, repeat);
    }
  });
  h.backend.whenShown("frmSauvePartie", [&h] {
    clickDialogButton(h, {dialogs::DialogId::frmSauvePartie, "imgNon"}, h.backend.nowMs() + 2000);
  });
  queue(h, kCtrlQ);
  EXPECT_THROW(runFor(h, 5000), platform::ProgramEnd);

  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmQuit", "frmSauvePartie"}));
  EXPECT_FALSE(std::filesystem::exists(s.dataFolder + "ANNE1.sks")) << "the held Enter saved it";
}

}  // namespace
}  // namespace kestrano
