// The game played with the keys: the keyboard's frame that the arrows move over the field, Space
// and Enter clicking the cell under it as the mouse does, the frame's picture at each scale and
// the times it must not show; and the ring round the dialog button the keys have, at each scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/AssetNames.h"
#include "scenario/KeyPresses.h"
#include "support/Boards.h"
#include "support/OutlinePixels.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using namespace testing;  // the keys and the prepared game of KeyPresses.h

// The frame by its rule: inside its cell, 5 pixels in from each edge (30 x 50), 2 pixels wide, in
// the blue RGB(0, 120, 255). Cell (c, r) is the 40 x 60 rectangle at (40 c, 60 r) of the window,
// (40 c - 20, 60 r - 40) of the playing area.
constexpr platform::Pixel kFrameBlue = platform::rgb(0, 120, 255);
constexpr int kFrameBorder = 2;
platform::Rect frameInWindow(Cell c) {
  return {40 * c.col + 5, 60 * c.row + 5, 30, 50};
}

bool frameOn(const HeadlessGame& h, Cell c) {
  const platform::OutlineRect& f = h.game.fdJong.imgFocus;
  return f.visible() && f.rect() == platform::Rect{40 * c.col - 15, 60 * c.row - 35, 30, 50};
}

void press(HeadlessGame& h, const Press& p) {
  queue(h, p);
  handleQueued(h);
}
void pressTimes(HeadlessGame& h, const Press& p, int times) {
  for (int i = 0; i < times; ++i) press(h, p);
}

// Moves the shown frame from `from` to `to` with the arrows.
void frameFromTo(HeadlessGame& h, Cell from, Cell to) {
  pressTimes(h, to.col > from.col ? kRight : kLeft, std::abs(to.col - from.col));
  pressTimes(h, to.row > from.row ? kDown : kUp, std::abs(to.row - from.row));
}

TEST(KeyFrame, ArrowsMoveTheFrameOneCellAndStopAtTheFieldsEdges) {
  struct Case {
    const char* name;
    std::vector<std::pair<Press, int>> presses;  // a key, so many times
    Cell expected;
  };
  const Case cases[] = {
      {"the first arrow shows it on the top-left cell", {{kDown, 1}}, {1, 1}},
      {"then each arrow moves it one cell", {{kRight, 3}, {kDown, 2}}, {3, 3}},
      {"back the other way", {{kRight, 5}, {kDown, 4}, {kLeft, 2}, {kUp, 1}}, {3, 4}},
      {"Left stops at column 1", {{kRight, 2}, {kLeft, 5}}, {1, 1}},
      {"Up stops at row 1", {{kDown, 3}, {kUp, 6}}, {1, 1}},
      {"Right stops at column 18, without going round", {{kRight, 25}}, {18, 1}},
      {"Down stops at row 8, without going round", {{kDown, 12}}, {1, 8}},
      {"the far corner", {{kRight, 30}, {kDown, 30}}, {18, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame h;
    prepare(h, true);
    ASSERT_FALSE(h.game.fdJong.imgFocus.visible()) << "no frame before the first arrow";
    for (const auto& [key, times] : c.presses) pressTimes(h, key, times);
    EXPECT_TRUE(frameOn(h, c.expected));
    EXPECT_TRUE(effectsPlayed(h).empty()) << "an arrow makes no sound";
    EXPECT_EQ(h.game.state.firstCol, kNone) << "an arrow picks nothing";
  }
}

TEST(KeyFrame, TheFirstArrowShowsTheFrameOnThePickedTile) {
  HeadlessGame h;
  prepare(h, true);
  clickCell(h, {2, 2});  // an a of the blocked pairs
  runFor(h, 200);
  ASSERT_EQ(h.game.state.firstCol, 2);
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {2, 2}));
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {3, 2}));
}

TEST(KeyFrame, TheMouseOnTheBoardHidesTheFrameAndTheNextArrowBringsItBackWhereItWas) {
  HeadlessGame h;
  prepare(h, true);
  press(h, kDown);
  frameFromTo(h, {1, 1}, {3, 2});
  ASSERT_TRUE(frameOn(h, {3, 2}));
  clickCell(h, {1, 1});  // an a: the mouse picks it
  runFor(h, 200);
  EXPECT_FALSE(h.game.fdJong.imgFocus.visible());
  EXPECT_EQ(h.game.state.firstCol, 1);
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {3, 2})) << "back where it was, not moved, not on the picked tile";
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {4, 2}));
  // A press beside the board (the window's title strip) is not the mouse on the board.
  h.backend.clickAt(400, 10);
  handleQueued(h);
  EXPECT_TRUE(frameOn(h, {4, 2}));
}

TEST(KeyFrame, SpaceAndEnterDoWhatAClickOnTheFramedCellDoes) {
  // Every answer of a click: a pick, another face refused, a pair removed close by, a pick
  // dropped by a second click, an obstacle and an empty cell, a pair joined over the ring.
  const std::vector<Cell> cells = {{2, 1}, {1, 1}, {1, 2}, {1, 1}, {1, 1},
                                   {4, 1}, {3, 1}, {1, 1}, {5, 1}};
  for (const Press& key : {kSpace, kEnter}) {
    SCOPED_TRACE(key.name);
    HeadlessGame byMouse;
    prepare(byMouse, false);
    playLayouts(byMouse, {kPickingBoard});
    byMouse.backend.headlessAudio().log.clear();
    HeadlessGame byKey;
    prepare(byKey, false);
    playLayouts(byKey, {kPickingBoard});
    byKey.backend.headlessAudio().log.clear();

    press(byKey, key);
    EXPECT_TRUE(effectsPlayed(byKey).empty()) << "without the frame the key clicks nothing";
    press(byKey, kRight);  // shows the frame on (1, 1)
    Cell at{1, 1};
    for (const Cell& c : cells) {
      clickCell(byMouse, c);
      runFor(byMouse, 2000);
      frameFromTo(byKey, at, c);
      at = c;
      press(byKey, key);
      runFor(byKey, 2000);
      const GameState& m = byMouse.game.state;
      const GameState& k = byKey.game.state;
      EXPECT_EQ(effectsPlayed(byKey), effectsPlayed(byMouse));
      EXPECT_EQ(k.board.cells, m.board.cells);
      EXPECT_EQ((Cell{k.firstCol, k.firstRow}), (Cell{m.firstCol, m.firstRow}));
      EXPECT_EQ(byKey.game.fdJong.imgMark.visible(), byMouse.game.fdJong.imgMark.visible());
      EXPECT_EQ(byKey.game.fdJong.imgMark.rect(), byMouse.game.fdJong.imgMark.rect());
      EXPECT_TRUE(frameOn(byKey, c)) << "the frame stays on the cell clicked";
    }
    // The rules' own account of the sequence: both pairs went, with a pick sound for every tile
    // taken and the refusal for the other face.
    EXPECT_EQ(byKey.game.state.board(1, 1), kEmpty);
    EXPECT_EQ(byKey.game.state.board(5, 1), kEmpty);
    EXPECT_EQ(byKey.game.state.board(2, 1), kEmpty);
    EXPECT_EQ(byKey.game.state.board(1, 2), kEmpty);
    const std::vector<std::string> heard = {
        assets::kEffectPick, assets::kEffectRefused, assets::kEffectPick, assets::kEffectPick,
        assets::kEffectPick, assets::kEffectPick,    assets::kEffectPick};
    EXPECT_EQ(effectsPlayed(byKey), heard);
  }
}

TEST(KeyFrame, TheFramesPictureAtOneAndTwoTimesTheGamesSize) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "at " << scale << "x");
    HeadlessGame h(1, {}, KESTRANO_GAME_DIR, scale);
    prepare(h, true);
    press(h, kRight);
    press(h, kRight);  // on the b at (2, 1)
    press(h, kSpace);  // picked: the red mark shows with the frame
    runFor(h, 200);
    const platform::Image& frame = h.backend.lastFrame();
    ASSERT_EQ(frame.scale(), scale);
    const platform::Rect r = frameInWindow({2, 1});
    // The frame and a band of 3 game pixels round it, inside and out.
    const OutlinePixels p =
        outlinePixels(frame, r, kFrameBorder, {r.x - 3, r.y - 3, r.w + 6, r.h + 6}, kFrameBlue);
    EXPECT_EQ(p.border, 2 * kFrameBorder * (r.w + r.h - 2 * kFrameBorder) * scale * scale);
    EXPECT_EQ(p.onBorder, p.border);
    EXPECT_EQ(p.elsewhere, 0);
    const int k = scale;
    // The red mark is still the red mark, at the cell's corner.
    EXPECT_EQ(frame.at(80 * k, 60 * k), platform::rgb(255, 0, 0));
    EXPECT_EQ(frame.at((80 + 38) * k, (60 + 58) * k + k - 1), platform::rgb(255, 0, 0));
  }
}

// a at (1, 1) and (4, 1), b at (1, 3) and (4, 3): each pair joins along its row, over two empty
// cells, so each removal draws its path.
// clang-format off
const BoardText kTwoDrawnPaths = {
    "....................",
    ".a..a...............",
    "....................",
    ".b..b...............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};
// clang-format on

TEST(KeyFrame, TheFrameNeverShowsDuringADealAPauseADialogThePathOrTheVictory) {
  HeadlessGame h;
  h.startPlaying();
  h.game.state.playerName = "ANNE";  // each tableau cleared is a record, with its notice
  // The dialogs answered with keys, a while after they show.
  const auto answer = [&h](DialogId d, std::vector<Press> keys) {
    whenShown(h, d, [&h, keys] {
      std::int64_t at = h.backend.nowMs() + 500;
      for (const Press& p : keys) queue(h, p, at += 100);
    });
  };
  answer(DialogId::frmPause, {kEnter});
  answer(DialogId::frmQuit, {kEscape});
  answer(DialogId::frmBest, {kEnter});
  answer(DialogId::frmNomPartie, {kEscape});  // the party over, left without a name

  // At every frame shown: what the game is doing, and whether the keyboard's frame is up.
  std::set<std::string> seen, shownDuring;
  h.backend.onPresent = [&] {
    const GameState& s = h.game.state;
    const MainWindow& w = h.game.fdJong;
    std::string doing = "play";
    if (h.ws.activeWindow() != &w.window) {
      doing = h.ws.activeWindow()->name();
    } else if (!w.window.enabled()) {
      doing = s.gameRunning == running::kPlaying ? "a deal" : "the victory";
    } else if (s.inputLock) {
      doing = "a path";
    } else if (s.gameRunning != running::kPlaying || !w.pctEcran.visible()) {
      doing = "no tableau";
    }
    seen.insert(doing);
    if (w.imgFocus.visible()) shownDuring.insert(doing);
  };

  playLayouts(h, {kTwoDrawnPaths, kOnePair});
  press(h, kDown);  // the frame on (1, 1), an a
  press(h, kH);     // the hint takes the a or the b along their path
  runFor(h, 1500);  // the tableau has 10 s on its clock
  const bool aLeft = h.game.state.board(1, 1) != kEmpty;
  press(h, kP);      // shown until its key is handled
  press(h, kCtrlQ);  // the same
  // The pair the hint left, joined along its row.
  const int row = aLeft ? 1 : 3;
  frameFromTo(h, {1, 1}, {1, row});
  press(h, kSpace);
  frameFromTo(h, {1, row}, {4, row});
  press(h, kSpace);
  runFor(h, 3000);  // the path, the record's notice, the next deal (its clock has 10 s)
  ASSERT_EQ(h.game.state.gameRunning, running::kPlaying);
  ASSERT_EQ(h.game.state.board(5, 4), 1) << "the second tableau is dealt";
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {1, 1})) << "a new tableau starts without the frame's former cell";
  frameFromTo(h, {1, 1}, {5, 4});
  press(h, kSpace);
  press(h, kRight);
  press(h, kSpace);
  runFor(h, 30000);  // the last pair, the record, the victory and the party's name asked

  for (const char* doing : {"play", "a path", "frmPause", "frmQuit", "frmBest", "a deal",
                            "the victory", "frmNomPartie"}) {
    EXPECT_TRUE(seen.count(doing)) << "the scenario never showed " << doing;
  }
  EXPECT_EQ(shownDuring, std::set<std::string>{"play"});
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmPause", "frmQuit", "frmBest",
                                                              "frmBest", "frmNomPartie"}));
  EXPECT_EQ(h.game.state.gameRunning, running::kNoTableau);
}

// A dialog that no key or command opened, the time-out's question, does not show the frame
// either; "Rejouer", pressed with Enter, deals the tableau again without it.
TEST(KeyFrame, TheTimeOutsQuestionHidesTheFrame) {
  HeadlessGame h;
  prepare(h, true);
  press(h, kDown);
  ASSERT_TRUE(frameOn(h, {1, 1}));
  int presentsUnderIt = 0, framedUnderIt = 0;
  h.backend.onPresent = [&] {
    if (h.ws.activeWindow()->name() != "frmPerdu") return;
    ++presentsUnderIt;
    framedUnderIt += h.game.fdJong.imgFocus.visible();
  };
  whenShown(h, DialogId::frmPerdu, [&h] { queue(h, kEnter, h.backend.nowMs() + 500); });
  runFor(h, 30000);  // 20 s on the clock of six tiles
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmPerdu"});
  EXPECT_GT(presentsUnderIt, 0);
  EXPECT_EQ(framedUnderIt, 0);
  EXPECT_EQ(h.game.state.gameRunning, running::kPlaying) << "\"Rejouer\" dealt again";
  EXPECT_FALSE(h.game.fdJong.imgFocus.visible());
  press(h, kRight);
  EXPECT_TRUE(frameOn(h, {1, 1}));
}

// The ring by its rule: 3 pixels inside the button's rectangle, 2 pixels wide, in the frame's
// blue. On frmQuit, at (240, 140) of the window, it is round "Non" (181, 178, 80 x 43) as the
// question comes up and round "Oui" (60, 181, 81 x 41) after Tab.
TEST(DialogRing, TheRingShowsTheButtonTheKeysHaveAtOneAndTwoTimesTheGamesSize) {
  const platform::Rect dialog{240, 140, 320, 320};
  const platform::Rect onNon{240 + 184, 140 + 181, 74, 37}, onOui{240 + 63, 140 + 184, 75, 35};
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "at " << scale << "x");
    HeadlessGame h(1, {}, KESTRANO_GAME_DIR, scale);
    h.startPlaying();
    std::int64_t shownAt = -1;
    platform::Image first, afterTab;
    whenShown(h, DialogId::frmQuit, [&] {
      shownAt = h.backend.nowMs();
      queue(h, kTab, shownAt + 100);
      queue(h, kEscape, shownAt + 200);
    });
    h.backend.onPresent = [&] {
      if (h.ws.activeWindow()->name() != "frmQuit") return;
      (h.backend.nowMs() < shownAt + 100 ? first : afterTab) = h.backend.lastFrame();
    };
    press(h, kCtrlQ);
    runFor(h, 500);
    ASSERT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmQuit"});
    ASSERT_EQ(h.ws.activeWindow(), &h.game.fdJong.window) << "Escape answered \"Non\"";
    for (const auto& [frame, ring] : {std::pair{&first, onNon}, std::pair{&afterTab, onOui}}) {
      ASSERT_EQ(frame->scale(), scale);
      const OutlinePixels p = outlinePixels(*frame, ring, 2, dialog, kFrameBlue);
      EXPECT_EQ(p.border, 2 * 2 * (ring.w + ring.h - 2 * 2) * scale * scale);
      EXPECT_EQ(p.onBorder, p.border);
      EXPECT_EQ(p.elsewhere, 0) << "no other blue on the dialog";
    }
  }
}

}  // namespace
}  // namespace kestrano
