// Clicks on a window at two and three times the game's size: a game pixel is a k x k square of
// screen pixels, so a click area starts at the first screen pixel of its first game pixel and
// ends at the last screen pixel of its last one, and the screen pixel beside it is outside. The
// presses are given in screen pixels, as the desktop gives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "PlayScreen.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"

namespace kestrano {
namespace {

using dialogs::Answer;
using dialogs::DialogId;
using testing::HeadlessGame;

// A click of the left button at screen pixel (x, y) of the window, `atMs` from now.
void clickWindowPixel(HeadlessGame& h, int x, int y, std::int64_t atMs) {
  const std::int64_t t = h.backend.nowMs() + atMs;
  h.backend.moveOnScreen(h.backend.windowX + x, h.backend.windowY + y, t);
  h.backend.pressOnScreen(h.backend.windowX + x, h.backend.windowY + y, platform::kLeftButton, t);
  h.backend.releaseOnScreen(h.backend.windowX + x, h.backend.windowY + y, platform::kLeftButton,
                            t + testing::kClickMs);
}

class ScaledClicks : public ::testing::TestWithParam<int> {};

TEST_P(ScaledClicks, ADialogButtonAnswersFromItsFirstScreenPixelToItsLast) {
  const int k = GetParam();
  struct Case {
    DialogId which;
    const char* dialog;
    geometry::Box area;  // in the dialog's game pixels, as the rules give it
    Answer answer;
  };
  const Case cases[] = {
      {DialogId::frmQuit, "frmQuit", {60, 181, 81, 41}, Answer::Oui},
      {DialogId::frmQuit, "frmQuit", {181, 178, 80, 43}, Answer::Non},
      {DialogId::frmAbandon, "frmAbandon", {80, 170, 161, 40}, Answer::Rejouer},
  };
  struct Probe {
    int outsideX, outsideY, insideX, insideY;
  };
  Probe probe{};
  HeadlessGame h(1, {}, KESTRANO_GAME_DIR, k);
  h.start();
  for (const char* dialog : {"frmQuit", "frmAbandon"}) {
    h.backend.whenShown(dialog, [&h, &probe] {
      clickWindowPixel(h, probe.outsideX, probe.outsideY, 0);
      clickWindowPixel(h, probe.insideX, probe.insideY, 500);
    });
  }
  for (const Case& c : cases) {
    const geometry::Box area = testing::dialogBoxInWindow(c.which, c.area);
    const int x0 = k * area.x;
    const int y0 = k * area.y;
    const int x1 = k * (area.x + area.w) - 1;
    const int y1 = k * (area.y + area.h) - 1;
    // The top-left screen pixel after the one left of it, the bottom-right one after the one
    // below it.
    for (const Probe& p : {Probe{x0 - 1, y0, x0, y0}, Probe{x1, y1 + 1, x1, y1}}) {
      SCOPED_TRACE(::testing::Message() << "at " << k << "x, " << c.dialog << " pressed at "
                                        << p.insideX << ", " << p.insideY);
      probe = p;
      const std::int64_t start = h.ws.nowMs();
      EXPECT_EQ(dialogs::showChoice(h.game, c.which), c.answer);
      EXPECT_EQ(h.ws.nowMs() - start, 500 + testing::kClickMs)
          << "answered by the click inside, not the one beside it";
    }
  }
}

TEST_P(ScaledClicks, ATileIsPickedFromItsFirstScreenPixelToItsLast) {
  const int k = GetParam();
  // The a and b tiles of the first two rows, the cell left of and above them empty.
  const Cell tile{1, 1};
  const int x0 = k * geometry::cellWindowX(tile.col);
  const int y0 = k * geometry::cellWindowY(tile.row);
  const int x1 = k * (geometry::cellWindowX(tile.col) + geometry::kCellWidth) - 1;
  const int y1 = k * (geometry::cellWindowY(tile.row) + geometry::kCellHeight) - 1;
  struct Probe {
    int x, y;
    Cell picked;  // {-1, -1}: none
  };
  const Probe probes[] = {
      {x0, y0, tile},         {x1, y1, tile},       {x0 - 1, y0, {-1, -1}},
      {x0, y0 - 1, {-1, -1}}, {x1 + 1, y1, {2, 1}}, {x1, y1 + 1, {1, 2}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(::testing::Message() << "at " << k << "x, pressed at " << p.x << ", " << p.y);
    HeadlessGame h(1, {}, KESTRANO_GAME_DIR, k);
    h.startPlaying();
    testing::playLayouts(h, {testing::kTwoBlockedPairsAndAFreeOne});
    clickWindowPixel(h, p.x, p.y, 0);
    testing::runFor(h, 300);
    if (p.picked.col < 0) {
      EXPECT_EQ(h.game.state.firstCol, kNone);
    } else {
      EXPECT_EQ(h.game.state.firstCol, p.picked.col);
      EXPECT_EQ(h.game.state.firstRow, p.picked.row);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachPictureScale, ScaledClicks, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "x";
                         });

}  // namespace
}  // namespace kestrano
