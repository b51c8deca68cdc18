// Full screen on the simulated desktop: F11 takes the keys' road and switches between full screen
// and the window, keeping the choice in the settings file beside the sound's; the next run, or
// --fullscreen, starts in full screen; the drag strip moves nothing while the window fills the
// screen, and F11 ends a drag under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/Settings.h"
#include "game/Geometry.h"
#include "scenario/KeyPresses.h"

namespace kestrano {
namespace {

using namespace testing;  // the keys and the prepared game of KeyPresses.h

const Press kF11{"F11", platform::Key::F11, 0, {}};

SoundSettings written(HeadlessGame& h) {
  return parseSettings(readBytes(h.settingsFile)).value();
}

void press(HeadlessGame& h, const Press& p) {
  queue(h, p);
  handleQueued(h);
}

TEST(FullScreen, F11SwitchesAndKeepsTheChoiceBesideTheSound) {
  for (const bool inPlay : {false, true}) {
    SCOPED_TRACE(inPlay ? "in play" : "idle");
    HeadlessGame h;
    prepare(h, inPlay);
    ASSERT_FALSE(h.backend.fullScreenOn);
    press(h, kM);  // the music off: kept beside full screen
    press(h, kF11);
    EXPECT_TRUE(h.backend.fullScreenOn);
    EXPECT_EQ(written(h), (SoundSettings{false, true, true}));
    // The margins take the felt's colour at the window's left edge.
    const platform::Image& background = h.game.pictures.background;
    EXPECT_EQ(h.backend.fullScreenFill, background.row(300 * background.scale())[0]);
    press(h, kF11);
    EXPECT_FALSE(h.backend.fullScreenOn);
    EXPECT_EQ(written(h), (SoundSettings{false, true, false}));
    // A held F11 repeats: it switches once.
    platform::RawEvent f11;
    f11.type = platform::RawEvent::Type::KeyDown;
    f11.key = platform::Key::F11;
    h.backend.now(f11);
    f11.repeat = true;
    h.backend.now(f11);
    handleQueued(h);
    EXPECT_TRUE(h.backend.fullScreenOn);
  }
}

TEST(FullScreen, TheNextRunOrTheCommandLineStartsInFullScreen) {
  struct Case {
    const char* name;
    const char* settings;  // nullptr: no file
    bool asked;            // --fullscreen
    bool fullScreen;
  };
  const Case cases[] = {
      {"no settings file", nullptr, false, false},
      {"an earlier version's file", "music=off\neffects=on\n", false, false},
      {"kept from the last run", "fullscreen=on\n", false, true},
      {"a damaged value", "fullscreen=yes please\n", false, false},
      {"asked on the command line", nullptr, true, true},
      {"asked, the file saying off", "fullscreen=off\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame h;
    if (c.settings != nullptr) {
      std::filesystem::create_directories(std::filesystem::path(h.settingsFile).parent_path());
      writeBytes(h.settingsFile, c.settings);
    }
    h.fullScreen = c.asked;
    h.startPlaying();
    EXPECT_EQ(h.backend.fullScreenOn, c.fullScreen);
    if (c.asked) {
      // The command line's choice is for this run: the file stays as it was.
      EXPECT_EQ(std::filesystem::exists(h.settingsFile), c.settings != nullptr);
    }
  }
}

TEST(FullScreen, TheDragStripMovesNothingWhileTheWindowFillsTheScreen) {
  HeadlessGame h;
  h.startPlaying();
  const geometry::Box strip = geometry::kImgMove;
  EXPECT_EQ(h.backend.dragStrip, (platform::Rect{strip.x, strip.y, strip.w, strip.h}))
      << "the desktop is told where the strip is";
  for (const bool fullScreen : {true, false}) {
    SCOPED_TRACE(fullScreen ? "full screen" : "window");
    h.backend.setFullScreen(fullScreen, 0);
    h.backend.moveWindowTo(100, 50);
    const int x = geometry::kImgMove.x + 100;
    const int y = geometry::kImgMove.y + 5;
    h.backend.pressAt(x, y);
    platform::RawEvent move;
    move.type = platform::RawEvent::Type::MouseMove;
    move.button = platform::kLeftButton;
    move.x = x + 40;
    move.y = y + 30;
    h.backend.at(h.backend.nowMs(), move);
    h.backend.releaseAt(x + 40, y + 30);
    handleQueued(h);
    int left = 0;
    int top = 0;
    h.backend.windowPosition(left, top);
    EXPECT_EQ(std::make_pair(left, top),
              fullScreen ? std::make_pair(100, 50) : std::make_pair(140, 80));
  }
}

// F11 pressed while the title strip is held ends the drag: the window that fills the screen does
// not follow the pointer, and comes back, with F11 again, where the drag had put it.
TEST(FullScreen, F11EndsADragOfTheTitleStrip) {
  HeadlessGame h;
  h.startPlaying();
  h.backend.moveWindowTo(100, 100);
  auto windowPlace = [&h] {
    int left = 0;
    int top = 0;
    h.backend.windowPosition(left, top);
    return std::make_pair(left, top);
  };
  const int grabX = 100 + geometry::kImgMove.x + 100;
  const int grabY = 100 + geometry::kImgMove.y + 5;
  auto dragTo = [&h](int screenX, int screenY) {
    platform::RawEvent move;
    move.type = platform::RawEvent::Type::MouseMove;
    move.button = platform::kLeftButton;
    move.screenX = screenX;
    move.screenY = screenY;
    h.backend.at(h.backend.nowMs(), move, platform::HeadlessBackend::Place::Screen);
    handleQueued(h);
  };
  h.backend.pressOnScreen(grabX, grabY);
  handleQueued(h);
  dragTo(grabX + 50, grabY + 40);
  ASSERT_EQ(windowPlace(), std::make_pair(150, 140));

  press(h, kF11);
  ASSERT_TRUE(h.backend.fullScreenOn);
  EXPECT_FALSE(h.game.fdJong.dragging);
  dragTo(grabX + 150, grabY + 120);
  EXPECT_EQ(windowPlace(), std::make_pair(150, 140)) << "the window in full screen stays";
  press(h, kF11);
  ASSERT_FALSE(h.backend.fullScreenOn);
  dragTo(grabX + 200, grabY + 160);
  h.backend.releaseOnScreen(grabX + 200, grabY + 160);
  handleQueued(h);
  EXPECT_EQ(windowPlace(), std::make_pair(150, 140)) << "the window comes back where it was put";
}

// A desktop that drags the window itself (a Wayland compositor) drags it from the strip only
// while a press there would reach it: never during a deal, nor under a dialog, as the game's own
// drag.
TEST(FullScreen, TheDesktopDragsTheStripOnlyWhileItWouldTakeAPress) {
  HeadlessGame h;
  h.startPlaying();
  EXPECT_TRUE(h.backend.stripDragsNow()) << "at rest";

  std::vector<bool> duringTheDeal;
  h.backend.onPresent = [&h, &duringTheDeal] {
    if (!h.game.fdJong.window.enabled()) duringTheDeal.push_back(h.backend.stripDragsNow());
  };
  playLayouts(h, {kOnePair});
  h.backend.onPresent = nullptr;
  ASSERT_FALSE(duringTheDeal.empty());
  EXPECT_EQ(std::count(duringTheDeal.begin(), duringTheDeal.end(), true), 0) << "during the deal";
  EXPECT_TRUE(h.backend.stripDragsNow()) << "in play";

  bool underThePause = true;
  h.backend.whenShown("frmPause", [&h, &underThePause] {
    underThePause = h.backend.stripDragsNow();
    queue(h, kEnter, h.backend.nowMs() + 100);
  });
  press(h, kP);
  runFor(h, 500);
  EXPECT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmPause"});
  EXPECT_FALSE(underThePause) << "under a dialog";
  EXPECT_TRUE(h.backend.stripDragsNow()) << "the pause over";
}

}  // namespace
}  // namespace kestrano
