// The video drivers the desktop backend takes: any that shows the window on a screen, and SDL's
// in-memory ones only when asked for by name.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/VideoDriver.h"
#include "support/ScopedVariable.h"

namespace kestrano::platform {
namespace {

struct DriverCase {
  std::string_view driver;
  std::string_view requested;
  bool accepted;
};

TEST(SdlVideoDriver, InMemoryDriversOnlyWhenAskedFor) {
  const DriverCase cases[] = {
      // Nothing asked for: the desktop's drivers, never a stand-in that draws into memory.
      {"x11", "", true},
      {"wayland", "", true},
      {"KMSDRM", "", true},
      {"offscreen", "", false},
      {"dummy", "", false},
      {"evdev", "", false},
      {"Offscreen", "", false},
      // Asked for by name, alone or in a list, in any case.
      {"dummy", "dummy", true},
      {"offscreen", "offscreen", true},
      {"dummy", "DUMMY", true},
      {"offscreen", "x11,offscreen", true},
      {"offscreen", "offscreen,x11", true},
      // Another driver asked for, or a name that only begins or ends like it.
      {"offscreen", "x11", false},
      {"offscreen", "wayland,x11", false},
      {"dummy", "dummyx", false},
      {"dummy", "xdummy", false},
      {"dummy", "x11,", false},
      {"dummy", ",", false},
      // A desktop driver is taken whatever was asked for.
      {"x11", "wayland", true},
  };
  for (const DriverCase& c : cases) {
    EXPECT_EQ(videoDriverAccepted(c.driver, c.requested), c.accepted)
        << "driver \"" << c.driver << "\", asked for \"" << c.requested << "\"";
  }
}

// The backend itself: SDL's in-memory driver, asked for by name as the tests do, opens a window.
TEST(SdlVideoDriver, TheBackendOpensOnAnInMemoryDriverAskedFor) {
  const testing::ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
  const testing::ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
  SdlBackend backend;
  SdlBackend::Options options;
  options.scale = 1;
  EXPECT_TRUE(backend.open(options));
  EXPECT_TRUE(backend.ok());
}

}  // namespace
}  // namespace kestrano::platform
