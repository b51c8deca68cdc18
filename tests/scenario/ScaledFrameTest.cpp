// The game at two and three times its size: the same scenario played on a window at k and at 1x
// gives frames of the same look, the one at k drawn from the finer pictures and texts into a
// frame of k times 800 x 600 pixels, which shrunk by averaging each k x k square is the 1x frame
// within the pictures' own tolerance; and it is not the 1x frame widened. The board with a tile
// picked, an open menu, and each of the twelve dialogs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "PlayScreen.h"
#include "board/screen/PathAnimation.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "game/MenuLayout.h"
#include "platform/WindowScale.h"
#include "support/ShrunkPicture.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using testing::HeadlessGame;

constexpr int kJouer = 0;  // the "Jouer" row of the menu table

// How many k x k squares of the rectangle `r`, in the frame at k, hold more than one colour: none
// in a part widened from 1x.
int squaresWithDetail(const platform::Image& frame, const platform::Rect& r) {
  const int k = frame.scale();
  int detailed = 0;
  for (int y = r.y * k; y < (r.y + r.h) * k; y += k) {
    for (int x = r.x * k; x < (r.x + r.w) * k; x += k) {
      const platform::Pixel p = frame.at(x, y);
      bool plain = true;
      for (int dy = 0; dy < k && plain; ++dy) {
        for (int dx = 0; dx < k && plain; ++dx) plain = frame.at(x + dx, y + dy) == p;
      }
      detailed += !plain;
    }
  }
  return detailed;
}

// The ink of a rectangle of the frame: the sum of how far each of its pixels is from white, in
// levels, over the three colours, a pixel at k counting 1 / k².
double inkOf(const platform::Image& frame, const platform::Rect& r) {
  const int k = frame.scale();
  double ink = 0;
  for (int y = r.y * k; y < (r.y + r.h) * k; ++y) {
    for (int x = r.x * k; x < (r.x + r.w) * k; ++x) {
      const platform::Pixel p = frame.at(x, y);
      ink += 765 - static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
    }
  }
  return ink / (k * k);
}

struct Scenario {
  const char* name;
  // Plays the scenario on a started game and gives the frame to compare.
  std::function<platform::Image(HeadlessGame&)> play;
  // Where it shows a text drawn at run time, in the frame: the font drawn at twice its size is
  // not the same drawing as at the game's own (its glyphs are fitted to a finer grid), so there
  // only the amount of ink is compared, within a tenth.
  platform::Rect text;
  // A part drawn from pictures alone, whose detail must be finer than the game's pixels.
  platform::Rect pictured;
};

platform::Rect toRect(const geometry::Box& b) {
  return {b.x, b.y, b.w, b.h};
}

constexpr Cell kPicked{1, 1};
const platform::Rect kPickedCell{testing::cellX(kPicked) - geometry::kCellWidth / 2,
                                 testing::cellY(kPicked) - geometry::kCellHeight / 2,
                                 geometry::kCellWidth, geometry::kCellHeight};

platform::Image pickedTile(HeadlessGame& h) {
  testing::playLayouts(h, {testing::kTwoBlockedPairsAndAFreeOne});
  testing::clickCell(h, kPicked);
  testing::runFor(h, 300);
  return h.backend.lastFrame();
}

platform::Image openMenu(HeadlessGame& h) {
  testing::playLayouts(h, {testing::kTwoBlockedPairsAndAFreeOne});
  const geometry::Box button = menus::menuButton(menus::Menu::Jeu);
  h.backend.clickAt(button.x + button.w / 2, button.y + button.h / 2);
  const auto [x, y] = testing::menuRowPoint(kJouer + 2);
  testing::pointAt(h, x, y);
  testing::handleQueued(h);
  return h.backend.lastFrame();
}

// The Jeu menu opened before any tableau, no row under the pointer.
platform::Image idleMenu(HeadlessGame& h) {
  const geometry::Box button = menus::menuButton(menus::Menu::Jeu);
  h.backend.clickAt(button.x + button.w / 2, button.y + button.h / 2);
  testing::handleQueued(h);
  return h.backend.lastFrame();
}

// A pair joined down a column: the first ball of its path, on the cell below the first tile.
constexpr Cell kPathStart{1, 1};
constexpr Cell kFirstBall{1, 2};
// The middle of that ball, which it covers whole: no pixel of the window shows through there.
const platform::Rect kBallMiddle{geometry::kPctEcran.x + ballLeft(kFirstBall.col) + 5,
                                 geometry::kPctEcran.y + ballTop(kFirstBall.row) + 5,
                                 geometry::kBallSize - 10, geometry::kBallSize - 10};

platform::Image firstBall(HeadlessGame& h) {
  // clang-format off
  testing::playLayouts(h, {{
      "....................",
      ".a..................",
      "....................",
      "....................",
      ".a..................",
      "...bb...............",
      "....................",
      "....................",
      "....................",
      "....................",
  }});
  // clang-format on
  platform::Image shown;
  h.backend.onPresent = [&] {
    if (shown.empty() && h.game.fdJong.imgBille[0]->visible()) shown = h.backend.lastFrame();
  };
  testing::clickCell(h, kPathStart);
  testing::runFor(h, 300);
  testing::clickCell(h, {kPathStart.col, kPathStart.row + 3});
  testing::runFor(h, 1000);
  h.backend.onPresent = nullptr;
  EXPECT_FALSE(shown.empty()) << "no ball came up";
  return shown;
}

// The name dialog with a name typed in it, its caret after the name.
platform::Image namingDialog(HeadlessGame& h) {
  platform::Image shown;
  h.backend.onPresent = [&] {
    if (h.ws.activeWindow() != nullptr && h.ws.activeWindow()->name() == "frmNom") {
      shown = h.backend.lastFrame();
    }
  };
  testing::whenShown(h, DialogId::frmNom, [&h] {
    h.backend.type("ANNE", h.backend.nowMs() + 100);
    testing::clickDialogButton(h, {DialogId::frmNom, "imgLoad"}, h.backend.nowMs() + 1000);
  });
  testing::chooseMenuRow(h, kJouer);
  testing::handleQueued(h);
  h.backend.onPresent = nullptr;
  return shown;
}

// Where a box of the dialog lies in the main window, over which it stands centred; the whole
// dialog for an empty box.
platform::Rect inWindow(DialogId dialog, geometry::Box r) {
  const geometry::Box box = testing::dialogBoxInWindow(dialog, r);
  return {box.x, box.y, box.w, box.h};
}

// Each dialog, shown as the play loop shows it over a dealt tableau, then closed half a second
// later by its cancelling button (the notices by Escape); where it shows a text drawn at run time,
// that text's box, a few pixels in from its edge.
struct DialogCase {
  DialogId id;
  std::function<void(Game&)> show;
  std::optional<dialogs::ButtonHandle> closer;  // none for the notices
  geometry::Box text;  // in the dialog's pixels; empty where all is pictures
};

const DialogCase kDialogCases[] = {
    {DialogId::frmChoix,
     [](Game& g) { dialogs::showChoice(g, dialogs::DialogId::frmChoix); },
     dialogs::ButtonHandle{DialogId::frmChoix, "imgNew"},
     {}},
    {DialogId::frmQuit,
     [](Game& g) { dialogs::showChoice(g, dialogs::DialogId::frmQuit); },
     dialogs::ButtonHandle{DialogId::frmQuit, "imgNon"},
     {}},
    {DialogId::frmAbandon,
     [](Game& g) { dialogs::showChoice(g, dialogs::DialogId::frmAbandon); },
     dialogs::ButtonHandle{DialogId::frmAbandon, "imgNon"},
     {}},
    {DialogId::frmPerdu,
     [](Game& g) { dialogs::showChoice(g, dialogs::DialogId::frmPerdu); },
     dialogs::ButtonHandle{DialogId::frmPerdu, "imgNon"},
     {}},
    {DialogId::frmPause,
     dialogs::showPause,
     dialogs::ButtonHandle{DialogId::frmPause, "imgOui"},
     {}},
    {DialogId::frmFini, dialogs::showFini, std::nullopt, {}},
    // The best time in digits of the sheet: pictures too.
    {DialogId::frmBest, dialogs::showBest, std::nullopt, {}},
    // The list's 23 lines of holders and times, drawn at run time.
    {DialogId::frmListeBest,
     dialogs::showListeBest,
     dialogs::ButtonHandle{DialogId::frmListeBest, "Image1"},
     {dialogs::kListeList.x + 3, dialogs::kListeList.y + 3, dialogs::kListeList.w - 6,
      dialogs::kListeList.h - 6}},
    {DialogId::frmSauvePartie,
     [](Game& g) { dialogs::showChoice(g, dialogs::DialogId::frmSauvePartie); },
     dialogs::ButtonHandle{DialogId::frmSauvePartie, "imgNon"},
     {}},
    // The last name offered in the text box.
    {DialogId::frmNom,
     [](Game& g) { dialogs::showNom(g); },
     dialogs::ButtonHandle{DialogId::frmNom, "imgLoad"},
     {36 + 3, 150 + 3, 246, 23}},
    {DialogId::frmNomPartie,
     [](Game& g) { dialogs::showNomPartie(g); },
     dialogs::ButtonHandle{DialogId::frmNomPartie, "imgNon"},
     {}},
    // The saved parties' names in the list box.
    {DialogId::frmFile,
     [](Game& g) { dialogs::showFile(g); },
     dialogs::ButtonHandle{DialogId::frmFile, "imgNon"},
     {60 + 3, 70 + 3, 200 - 6, 134 - 6}},
};

// The frame as the last one put on the screen while the dialog was up.
platform::Image dialogShown(HeadlessGame& h, const DialogCase& c) {
  testing::playLayouts(h, {testing::kTwoBlockedPairsAndAFreeOne});
  // Two saved parties for the file list, a name for the name box.
  for (const char* name : {"ANNE.sks", "MARC.sks"}) {
    std::ofstream(h.game.state.dataFolder + name) << "";
  }
  h.game.state.playerName = "ANNE";
  const char* name = dialogs::dialogLayout(c.id).name;
  platform::Image shown;
  h.backend.onPresent = [&] {
    if (h.ws.activeWindow() != nullptr && h.ws.activeWindow()->name() == name) {
      shown = h.backend.lastFrame();
    }
  };
  testing::whenShown(h, c.id, [&h, &c] {
    if (!c.closer) {
      h.backend.key(platform::Key::Escape, h.backend.nowMs() + 500);
      return;
    }
    const platform::Rect r = inWindow(c.id, c.closer->button().rect);
    h.backend.clickAt(r.x + r.w / 2, r.y + r.h / 2, platform::kLeftButton, h.backend.nowMs() + 500);
  });
  c.show(h.game);
  h.backend.onPresent = nullptr;
  EXPECT_FALSE(shown.empty()) << name << " never came up";
  return shown;
}

// Compares the scenario's frame at `k` with its frame at 1x.
void expectDrawnFiner(const Scenario& s, int k) {
  SCOPED_TRACE(::testing::Message() << s.name << " at " << k << "x");
  HeadlessGame at1x;
  HeadlessGame finer(1, {}, KESTRANO_GAME_DIR, k);
  at1x.startPlaying();
  finer.startPlaying();
  platform::Image coarse = s.play(at1x);
  platform::Image fine = s.play(finer);
  ASSERT_EQ(coarse.scale(), 1);
  ASSERT_EQ(fine.scale(), k);
  ASSERT_EQ(fine.width(), coarse.width());
  ASSERT_EQ(fine.height(), coarse.height());
  if (!s.text.empty()) {
    const double ink = inkOf(coarse, s.text);
    EXPECT_GT(ink, 0);
    EXPECT_NEAR(inkOf(fine, s.text), ink, ink / 10);
    coarse.fill(s.text, platform::rgb(255, 255, 255));
    fine.fill(s.text, platform::rgb(255, 255, 255));
  }
  EXPECT_LE(testing::worstDifference(coarse, fine, k), testing::kShrunkTolerance);
  EXPECT_GT(squaresWithDetail(fine, s.pictured), 0) << "drawn from the 1x pictures, widened";
}

class ScaledFrame : public ::testing::TestWithParam<int> {};

TEST_P(ScaledFrame, TheBoardAndTheMenusAreTheFrameAt1xDrawnFiner) {
  const Scenario scenarios[] = {
      {"a dealt tableau with a tile picked", pickedTile, {}, kPickedCell},
      {"an open menu with a row highlighted", openMenu, {}, toRect(geometry::kPctMnuJeu)},
      // The name box of the dialog, in the middle of the window.
      {"the name dialog with a name typed",
       namingDialog,
       {276 + 3, 290 + 3, 252 - 6, 29 - 6},
       inWindow(DialogId::frmNom, {})},
  };
  for (const Scenario& s : scenarios) expectDrawnFiner(s, GetParam());
}

// The small pictures drawn over the window, where they hide it whole: the clock bar and a hint
// symbol during play, a ball of the path, and the menu as it opens before any tableau.
TEST_P(ScaledFrame, TheStripTheBallAndTheIdleMenuAreDrawnFiner) {
  using namespace geometry;
  const Scenario scenarios[] = {
      {"the clock bar", pickedTile, {}, {kClockBarLeft, kClockBarTop, 16, kClockBarHeight}},
      {"a hint symbol", pickedTile, {}, {kImgAide.x, kImgAide.y, kHintSymbolWidth, kImgAide.h}},
      {"a ball of the path", firstBall, {}, kBallMiddle},
      {"the menu before a tableau", idleMenu, {}, toRect(kPctMnuJeu)},
  };
  for (const Scenario& s : scenarios) expectDrawnFiner(s, GetParam());
}

TEST_P(ScaledFrame, EveryDialogIsItsFrameAt1xDrawnFiner) {
  for (const DialogCase& c : kDialogCases) {
    const Scenario s{dialogs::dialogLayout(c.id).name,
                     [&c](HeadlessGame& h) { return dialogShown(h, c); },
                     c.text.w > 0 ? inWindow(c.id, c.text) : platform::Rect{}, inWindow(c.id, {})};
    expectDrawnFiner(s, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachPictureScale, ScaledFrame, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x";
                         });

}  // namespace
}  // namespace kestrano
