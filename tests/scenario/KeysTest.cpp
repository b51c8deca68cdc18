// The main window's keys against the mouse paths they stand for: each does what its menu row or
// the hint button does, with its sounds, and nothing where that path is closed (a greyed row, the
// input lock, a deal under way); while a dialog is up the keys are the dialog's and letters are
// text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/AssetNames.h"
#include "scenario/KeyPresses.h"
#include "scenario/PlayScreen.h"

namespace kestrano {
namespace {

using namespace geometry;
using dialogs::DialogId;
using platform::Key;
using platform::Modifiers;
using testing::handleQueued;
using testing::HeadlessGame;
using namespace testing;  // the keys of KeyPresses.h

constexpr int kJouer = 0, kPause = 1, kAbandon = 2, kQuitter = 4, kAide = 5;

// Queues the key as pressed now, then lets the game handle everything queued. When it returns, the
// key's whole path has run, including any dialog the key opened and any deal it started.
void press(HeadlessGame& h, const Press& p) {
  queue(h, p);
  handleQueued(h);
}

// What a path did, as the player sees and hears it.
struct Outcome {
  // The dialogs shown and the files opened, each in the order they happened, then the calls the
  // sound object recorded and what the headless audio heard.
  std::vector<std::string> dialogs, opened, soundCalls, heard;
  std::int32_t gameRunning, currentTableau, hintsLeft, timeLeft;
  bool clockRunning, areaVisible, musicOn, effectsOn;
  std::string settings;  // the settings file, empty when there is none
  // Simulated time at the snapshot, so a key whose path waits longer or shorter than the mouse's
  // shows up as a difference.
  std::int64_t nowMs;
  Board board;
  platform::Image frame;
};
// Reads everything at the moment it is called, the settings file's bytes included, so take it only
// after handleQueued has finished the path being compared.
Outcome outcomeOf(HeadlessGame& h) {
  const GameState& s = h.game.state;
  return {h.backend.shownDialogs,
          h.backend.opened,
          h.sound.calls(),
          h.backend.headlessAudio().log,
          s.gameRunning,
          s.currentTableau,
          s.hintsLeft,
          s.timeLeft,
          h.game.fdJong.minuterie.running(),
          h.game.fdJong.pctEcran.visible(),
          h.sound.musicOn(),
          h.sound.effectsOn(),
          testing::readBytes(h.settingsFile),
          h.backend.nowMs(),
          s.board,
          h.backend.lastFrame()};
}
// Compares field by field rather than in one equality, so a failure names the part that differs.
// The board is compared by its cells, and the frames pixel by pixel over the whole window from the
// top-left corner.
void expectSame(const Outcome& key, const Outcome& mouse) {
  EXPECT_EQ(key.dialogs, mouse.dialogs);
  EXPECT_EQ(key.opened, mouse.opened);
  EXPECT_EQ(key.soundCalls, mouse.soundCalls);
  EXPECT_EQ(key.heard, mouse.heard);
  EXPECT_EQ(key.gameRunning, mouse.gameRunning);
  EXPECT_EQ(key.currentTableau, mouse.currentTableau);
  EXPECT_EQ(key.hintsLeft, mouse.hintsLeft);
  EXPECT_EQ(key.timeLeft, mouse.timeLeft);
  EXPECT_EQ(key.clockRunning, mouse.clockRunning);
  EXPECT_EQ(key.areaVisible, mouse.areaVisible);
  EXPECT_EQ(key.musicOn, mouse.musicOn);
  EXPECT_EQ(key.effectsOn, mouse.effectsOn);
  EXPECT_EQ(key.settings, mouse.settings);
  EXPECT_EQ(key.nowMs, mouse.nowMs);
  EXPECT_EQ(key.board.cells, mouse.board.cells);
  EXPECT_TRUE(
      platform::samePixels(key.frame, 0, 0, mouse.frame, 0, 0, kWindowWidth, kWindowHeight));
}

// Each case builds two fresh games prepared alike, one driven through the menu row and one by the
// key. A game already changed by one path cannot serve the other.
TEST(Keys, EachKeyRunsItsMenuRowAsTheMouseDoes) {
  struct Case {
    Press key;
    bool inPlay;
    int row;
    std::vector<std::string> dialogs;  // what the row shows, as the rules say
  };
  // P and Pause appear only in play and Ctrl+N only idle, because in the other state their row is
  // greyed, as KeysWhosePathIsClosedDoNothing checks. F1 and Ctrl+Q are tried in both states.
  const Case cases[] = {
      {kF1, false, kAide, {}},
      {kF1, true, kAide, {}},
      {kP, true, kPause, {"frmPause"}},
      {kPauseKey, true, kPause, {"frmPause"}},
      {kCtrlN, false, kJouer, {"frmNom"}},
      {kCtrlQ, false, kQuitter, {"frmQuit"}},
      {kCtrlQ, true, kQuitter, {"frmQuit"}},
      {kCtrlW, true, kQuitter, {"frmQuit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.key.name << (c.inPlay ? " in play" : " idle"));
    HeadlessGame byMouse;
    prepare(byMouse, c.inPlay);
    testing::chooseMenuRow(byMouse, c.row);
    handleQueued(byMouse);
    HeadlessGame byKey;
    prepare(byKey, c.inPlay);
    press(byKey, c.key);
    // Checked against the case's own list as well, because expectSame only proves the two paths
    // agree and would also pass if both showed nothing.
    EXPECT_EQ(byKey.backend.shownDialogs, c.dialogs);
    expectSame(outcomeOf(byKey), outcomeOf(byMouse));
    // The help row opens the help page under the app folder and shows no dialog.
    if (c.row == kAide) {
      EXPECT_EQ(byKey.backend.opened,
                (std::vector<std::string>{byKey.game.state.appFolder + assets::kHelpPage}));
    }
    // prepare's frmNom handler typed "anne". The name is kept in capitals and the party is
    // running.
    if (c.row == kJouer) {
      EXPECT_EQ(byKey.game.state.gameRunning, running::kPlaying);
      EXPECT_EQ(byKey.game.state.playerName, "ANNE");
    }
  }
}

TEST(Keys, HUsesAHintAsTheHintButtonDoes) {
  HeadlessGame byMouse;
  prepare(byMouse, true);
  // Press and release 5 pixels inside the hint button's corner, the mouse path the H key is
  // compared with.
  byMouse.backend.pressAt(kImgAide.x + 5, kImgAide.y + 5);
  byMouse.backend.releaseAt(kImgAide.x + 5, kImgAide.y + 5);
  handleQueued(byMouse);
  HeadlessGame byKey;
  prepare(byKey, true);
  press(byKey, kH);
  // The one hint leaves 2 and empties the cells the board calls (3, 8) and (4, 8), the free pair
  // of kTwoBlockedPairsAndAFreeOne.
  EXPECT_EQ(testing::effectsPlayed(byKey), (std::vector<std::string>{assets::kEffectHint}));
  EXPECT_EQ(byKey.game.state.hintsLeft, 2);
  EXPECT_EQ(byKey.game.state.board(3, 8), kEmpty);
  EXPECT_EQ(byKey.game.state.board(4, 8), kEmpty);
  expectSame(outcomeOf(byKey), outcomeOf(byMouse));

  // With the last hint spent the button is gone, and so is the key's hint.
  byKey.game.state.hintsLeft = 1;
  // With hintsLeft forced to 1 this H spends the last one, which hides the button. A further H
  // must then change neither the count nor the board, and play no effect.
  press(byKey, kH);
  ASSERT_EQ(byKey.game.state.hintsLeft, 0);
  ASSERT_FALSE(byKey.game.fdJong.imgAide.visible());
  // The sounds of the earlier hints are cleared, so only what the final press plays can fail the
  // check below.
  byKey.backend.headlessAudio().log.clear();
  const Board before = byKey.game.state.board;
  press(byKey, kH);
  EXPECT_EQ(byKey.game.state.hintsLeft, 0);
  EXPECT_EQ(byKey.game.state.board.cells, before.cells);
  EXPECT_TRUE(testing::effectsPlayed(byKey).empty());
}

// Shift held (as with Caps Lock on, the letters capitals) changes no key: each acts as without.
TEST(Keys, WithShiftHeldEachKeyActsAsWithout) {
  struct Case {
    Press key;
    bool inPlay;
  };
  // M and S appear only here. They count as doing something only through the assertion below,
  // which requires some change a player sees.
  const Case cases[] = {
      {kF1, false},   {kP, true},     {kPauseKey, true}, {kH, true}, {kCtrlN, false},
      {kCtrlQ, true}, {kCtrlW, true}, {kM, true},        {kS, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Shift+" << c.key.name);
    HeadlessGame plain;
    prepare(plain, c.inPlay);
    const Outcome before = outcomeOf(plain);
    press(plain, c.key);
    const Outcome after = outcomeOf(plain);
    // The key did something a player notices, so that doing the same means something.
    ASSERT_TRUE(after.dialogs != before.dialogs || after.opened != before.opened ||
                after.hintsLeft != before.hintsLeft || after.musicOn != before.musicOn ||
                after.effectsOn != before.effectsOn);
    // A second fresh game, because the plain press has already changed the first. Its shifted
    // press is compared with the plain game's outcome after its own press.
    HeadlessGame shifted;
    prepare(shifted, c.inPlay);
    press(shifted, withShift(c.key));
    expectSame(outcomeOf(shifted), after);
  }
}

TEST(Keys, KeysWhosePathIsClosedDoNothing) {
  struct Case {
    const char* why;
    bool inPlay;
    bool inputLock;
    std::vector<Press> keys;
  };
  // Each key runs in its own fresh game. The lock cases cover every key that has a path in that
  // state, and "no such key" covers letters without their Ctrl, letters with a Ctrl or Alt they do
  // not take, and a key the platform gives as Other.
  const Case cases[] = {
      {"greyed rows", false, false, {kP, kPauseKey}},
      {"a greyed row", true, false, {kCtrlN}},
      {"no tableau for the hint", false, false, {kH}},
      {"the input lock", true, true, {kF1, kP, kPauseKey, kH, kCtrlQ, kCtrlW}},
      {"the input lock", false, true, {kCtrlN, kF1, kCtrlQ}},
      {"no such key",
       true,
       false,
       {{"N", Key::Letter, 'n', {}},
        {"Q", Key::Letter, 'q', {}},
        {"Shift+N", Key::Letter, 'n', {.shift = true}},
        {"Ctrl+P", Key::Letter, 'p', {.ctrl = true}},
        {"Ctrl+Shift+P", Key::Letter, 'p', {.ctrl = true, .shift = true}},
        {"Ctrl+H", Key::Letter, 'h', {.ctrl = true}},
        {"Ctrl+M", Key::Letter, 'm', {.ctrl = true}},
        {"Ctrl+S", Key::Letter, 's', {.ctrl = true}},
        {"Alt+Ctrl+Q", Key::Letter, 'q', {.ctrl = true, .alt = true}},
        {"Alt+H", Key::Letter, 'h', {.alt = true}},
        {"F2", Key::Other, 0, {}}}},
  };
  for (const Case& c : cases) {
    for (const Press& key : c.keys) {
      SCOPED_TRACE(::testing::Message() << key.name << ", " << c.why);
      HeadlessGame h;
      prepare(h, c.inPlay);
      // The lock is set directly on the state after prepare, so only the press sees it. It is
      // cleared once the press has been handled, before the checks.
      h.game.state.inputLock = c.inputLock;
      const std::int32_t hints = h.game.state.hintsLeft;
      press(h, key);
      h.game.state.inputLock = false;
      EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{});
      EXPECT_EQ(h.backend.opened, std::vector<std::string>{});
      EXPECT_EQ(h.sound.calls(), std::vector<std::string>{});
      EXPECT_EQ(h.game.state.hintsLeft, hints);
      EXPECT_TRUE(h.sound.musicOn());
      EXPECT_TRUE(h.sound.effectsOn());
      // No settings file may appear, so no key saved the sound settings.
      EXPECT_FALSE(std::filesystem::exists(h.settingsFile));
      EXPECT_EQ(h.game.fdJong.commandAfterAnimation, command::kNone) << "nothing kept for later";
      // The party stands as prepare left it: playing with the clock running in play, no tableau
      // with the clock stopped when idle.
      EXPECT_EQ(h.game.state.gameRunning, c.inPlay ? running::kPlaying : running::kNoTableau);
      EXPECT_EQ(h.game.fdJong.minuterie.running(), c.inPlay);
    }
  }
}

TEST(Keys, DuringADealEveryKeyIsIgnored) {
  HeadlessGame h;
  prepare(h, false);
  const std::vector<Press> keys = {kF1, kP, kPauseKey, kH, kCtrlN, kCtrlQ, kCtrlW, kEscape, kM};
  bool queued = false;
  std::int64_t queuedAt = 0;
  MainWindow& w = h.game.fdJong;
  // Checks every 100 ms of simulated time. The first tick that finds the main window active but
  // disabled, while the state already says playing, is inside the deal, and it queues every key
  // there exactly once.
  platform::Timer watch(h.ws, 100, [&] {
    if (!queued && h.ws.activeWindow() == &w.window && !w.window.enabled() &&
        h.game.state.gameRunning == running::kPlaying) {
      for (const Press& key : keys) queue(h, key);
      queued = true;
      queuedAt = h.backend.nowMs();
    }
  });
  watch.start();
  // Ctrl+N shows frmNom (answered by prepare's handler) and then deals, and press returns only
  // when the deal is over.
  press(h, kCtrlN);
  watch.stop();
  ASSERT_TRUE(queued);
  EXPECT_TRUE(w.window.enabled()) << "the deal is over";
  // Time went on after the keys were queued, so they were waiting through part of the deal.
  EXPECT_GT(h.backend.nowMs(), queuedAt);
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmNom"});
  EXPECT_EQ(h.backend.opened, std::vector<std::string>{});
  EXPECT_EQ(h.game.state.hintsLeft, kStartHints);
  EXPECT_TRUE(h.sound.musicOn());
  EXPECT_FALSE(std::filesystem::exists(h.settingsFile));
  // A further handleQueued shows the keys were dropped rather than held back to run after the
  // deal.
  handleQueued(h);
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmNom"}) << "nothing kept for later";
}

TEST(Keys, EscapeClosesAnOpenMenuAsAPressBesideIt) {
  HeadlessGame h;
  prepare(h, true);
  MainWindow& w = h.game.fdJong;
  // Opens Jeu, records where the Abandon row lies, then presses Propos, which closes Jeu and opens
  // Propos.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  const auto [x, y] = testing::menuRowPoint(kAbandon);
  h.backend.clickAt(kMnuPropos.x + 10, kMnuPropos.y + 10);
  handleQueued(h);
  ASSERT_TRUE(w.pctMnuProp.visible());
  press(h, kEscape);
  EXPECT_FALSE(w.pctMnuProp.visible());
  EXPECT_EQ(h.game.state.menuCommand, command::kNone);

  // A row highlighted in the menu closed by Escape runs nothing after.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  // Pointing at the Abandon row highlights it and holds kAbandon as the menu command. Escape has
  // to drop that command as well as close the menu.
  testing::pointAt(h, x, y);
  handleQueued(h);
  ASSERT_EQ(h.game.state.menuCommand, command::kAbandon);
  press(h, kEscape);
  EXPECT_FALSE(w.pctMnuJeu.visible());
  EXPECT_EQ(h.game.state.menuCommand, command::kNone);
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{});

  // Under the input lock it still closes the menu, as a press beside it does.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  handleQueued(h);
  // The lock is set only after the menu has opened, since under it no menu opens at all.
  h.game.state.inputLock = true;
  press(h, kEscape);
  EXPECT_FALSE(w.pctMnuJeu.visible());
  h.game.state.inputLock = false;
}

TEST(Keys, WhileADialogIsUpTheKeysAreItsOwnAndLettersAreText) {
  HeadlessGame h;
  h.startPlaying();
  std::int64_t pauseShownAt = -1;
  std::int64_t pauseClosedAt = -1;
  // While the name dialog is up, six keys are queued ahead of its button. Only the plain letters
  // may turn into text, and none of the keys may answer or close it.
  h.backend.whenShown("frmNom", [&h] {
    for (const Press& key : {kH, kP, kCtrlQ, kF1, kM, kEscape}) queue(h, key);
    testing::clickDialogButton(h, {DialogId::frmNom, "imgLoad"});
  });
  // The pause dialog is sent Up at 500 ms and Ctrl+Q at 2000 ms after it shows. Only the second
  // has a character, so only it answers.
  h.backend.whenShown("frmPause", [&] {
    pauseShownAt = h.backend.nowMs();
    h.backend.key(Key::Up, pauseShownAt + 500);  // an arrow gives no character: no answer
    queue(h, kCtrlQ, pauseShownAt + 2000);       // Ctrl with a letter gives a control character
  });
  press(h, kCtrlN);
  // H, P and M became the name in capitals. Ctrl+Q, F1 and Escape added nothing, and neither the
  // help page nor the sound settings were touched.
  EXPECT_EQ(h.game.state.playerName, "HPM");
  EXPECT_EQ(h.backend.opened, std::vector<std::string>{});
  EXPECT_TRUE(h.sound.musicOn());
  EXPECT_FALSE(std::filesystem::exists(h.settingsFile));
  ASSERT_EQ(h.game.state.gameRunning, running::kPlaying);

  // The P that opens the pause is not typed into it.
  press(h, kP);
  pauseClosedAt = h.backend.nowMs();
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmNom", "frmPause"}));
  // Exactly 2000 ms: the dialog was closed by Ctrl+Q and not earlier by Up.
  EXPECT_EQ(pauseClosedAt - pauseShownAt, 2000);
  // Closing the pause started the clock again.
  EXPECT_TRUE(h.game.fdJong.minuterie.running());
}

}  // namespace
}  // namespace kestrano
