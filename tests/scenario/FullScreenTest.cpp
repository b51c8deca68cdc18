// Full screen on the simulated desktop: F11 takes the keys' road and switches between full screen
// and the window, keeping the choice in the settings file beside the sound's; the next run, or
// --fullscreen, starts in full screen; the drag strip moves nothing while the window fills the
// screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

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

}  // namespace
}  // namespace kestrano
