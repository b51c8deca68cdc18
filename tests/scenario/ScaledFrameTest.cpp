// The game at twice its size: the same scenario played on a window at 2x and at 1x gives frames
// of the same look, the 2x one drawn from the finer pictures and texts into a frame of 1600 x 1200
// pixels, which shrunk by averaging each 2 x 2 square is the 1x frame within the pictures' own
// tolerance; and the frame at 2x is not the 1x one widened. Clicks keep to the game's pixels, each
// the square of screen pixels that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayScreen.h"
#include "game/MenuLayout.h"
#include "platform/WindowScale.h"
#include "support/ShrunkPicture.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using testing::HeadlessGame;

constexpr int kJouer = 0;  // the "Jouer" row of the menu table

// How many 2 x 2 squares of the frame hold more than one colour: none in a frame widened from 1x.
int squaresWithDetail(const platform::Image& frame) {
  int detailed = 0;
  for (int y = 0; y + 1 < frame.pixelHeight(); y += 2) {
    for (int x = 0; x + 1 < frame.pixelWidth(); x += 2) {
      const platform::Pixel p = frame.at(x, y);
      detailed += frame.at(x + 1, y) != p || frame.at(x, y + 1) != p || frame.at(x + 1, y + 1) != p;
    }
  }
  return detailed;
}

// The ink of a rectangle of the frame: the sum of how far each of its pixels is from white, in
// levels, over the three colours, a pixel at 2x counting a quarter.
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
};

platform::Image pickedTile(HeadlessGame& h) {
  testing::playLayouts(h, {testing::kTwoBlockedPairsAndAFreeOne});
  testing::clickCell(h, Cell{1, 1});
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
    const dialogs::DialogLayout& d = dialogs::dialogLayout(DialogId::frmNom);
    const geometry::Box& r = dialogs::ButtonHandle{DialogId::frmNom, "imgLoad"}.button().rect;
    h.backend.clickAt((geometry::kWindowWidth - d.width) / 2 + r.x + r.w / 2,
                      (geometry::kWindowHeight - d.height) / 2 + r.y + r.h / 2,
                      platform::kLeftButton, h.backend.nowMs() + 1000);
  });
  testing::chooseMenuRow(h, kJouer);
  testing::handleQueued(h);
  h.backend.onPresent = nullptr;
  return shown;
}

TEST(ScaledFrame, TheFrameAt2xIsTheFrameAt1xDrawnFiner) {
  const Scenario scenarios[] = {
      {"a dealt tableau with a tile picked", pickedTile, {}},
      {"an open menu with a row highlighted", openMenu, {}},
      // The name box of the dialog, in the middle of the window.
      {"the name dialog with a name typed", namingDialog, {276 + 3, 290 + 3, 252 - 6, 29 - 6}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    HeadlessGame at1x;
    HeadlessGame at2x(1, {}, KESTRANO_GAME_DIR, 2);
    at1x.startPlaying();
    at2x.startPlaying();
    platform::Image coarse = s.play(at1x);
    platform::Image fine = s.play(at2x);
    ASSERT_EQ(coarse.scale(), 1);
    ASSERT_EQ(fine.scale(), 2);
    ASSERT_EQ(fine.width(), coarse.width());
    ASSERT_EQ(fine.height(), coarse.height());
    if (!s.text.empty()) {
      const double ink = inkOf(coarse, s.text);
      EXPECT_GT(ink, 0);
      EXPECT_NEAR(inkOf(fine, s.text), ink, ink / 10);
      coarse.fill(s.text, platform::rgb(255, 255, 255));
      fine.fill(s.text, platform::rgb(255, 255, 255));
    }
    EXPECT_LE(testing::worstDifference(coarse, fine, 2), testing::kShrunkTolerance);
    EXPECT_GT(squaresWithDetail(fine), 0) << "the frame at 1x widened";
  }
}

}  // namespace
}  // namespace kestrano
