// The desktop backend at a scale, on SDL's in-memory display (its dummy driver): the window's
// size, what reaches the window's surface when a frame or a changed part of it is presented, and
// pointer places given back in game pixels (the wheel's notches left alone).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/WindowScale.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SurfaceImage.h"
#include "support/DisplayRequired.h"
#include "support/ScopedVariable.h"

namespace kestrano::platform {
namespace {

constexpr Pixel kColourBits = 0x00FFFFFFu;  // the window's surface keeps no alpha

struct InMemoryDisplay {
  testing::ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
  testing::ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
};

SdlBackend::Options atScale(int scale) {
  SdlBackend::Options options;
  options.scale = scale;
  return options;
}

// A frame whose pixels all differ from their neighbours, so a shifted or stretched copy shows.
Image patterned() {
  Image frame(800, 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      frame.set(x, y, rgb(x % 256, y % 256, (x / 256) * 16 + y / 256 + 7 * ((x + y) % 2)));
    }
  }
  return frame;
}

Image windowPicture(const SdlBackend& backend) {
  return imageFromSurface(SDL_GetWindowSurface(backend.sdlWindow()));
}

// How many window pixels differ from the frame's pixel that covers them.
int pixelsUnlike(const Image& window, const Image& frame, int scale) {
  int unlike = 0;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      if (((window.at(x, y) ^ frame.at(x / scale, y / scale)) & kColourBits) != 0) {
        ++unlike;
      }
    }
  }
  return unlike;
}

TEST(SdlWindowScale, TheWindowIsTheFrameTimesTheScale) {
  InMemoryDisplay display;
  struct Case {
    int asked, scale;
  };
  // The in-memory display is 1024 x 768: no room for 2x, so the chosen scale is 1.
  const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    SdlBackend backend(atScale(c.asked));
    KESTRANO_REQUIRE_DISPLAY(backend.ok());
    EXPECT_EQ(backend.scale(), c.scale);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(backend.sdlWindow(), &w, &h);
    EXPECT_EQ(w, 800 * c.scale);
    EXPECT_EQ(h, 600 * c.scale);
  }
}

TEST(SdlWindowScale, EachGamePixelIsASquareAndOnlyTheChangedPartIsCopied) {
  InMemoryDisplay display;
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    SdlBackend backend(atScale(scale));
    KESTRANO_REQUIRE_DISPLAY(backend.ok());
    Image frame = patterned();
    backend.present(frame, {0, 0, 800, 600});
    const Image first = windowPicture(backend);
    ASSERT_EQ(first.width(), 800 * scale);
    ASSERT_EQ(first.height(), 600 * scale);
    EXPECT_EQ(pixelsUnlike(first, frame, scale), 0);

    // Everything changes, but only a small part is said to: that part alone reaches the window,
    // at its place times the scale.
    const Image before = frame;
    const Rect changed{10, 20, 30, 40};
    frame.fill({0, 0, 800, 600}, rgb(250, 250, 250));
    backend.present(frame, changed);
    Image expected = before;
    copyRect(frame, changed.x, changed.y, changed.w, changed.h, expected, changed.x, changed.y);
    EXPECT_EQ(pixelsUnlike(windowPicture(backend), expected, scale), 0);

    // A changed part reaching past the frame's edge is cut at it.
    frame.fill({0, 0, 800, 600}, rgb(5, 6, 7));
    backend.present(frame, {790, 590, 50, 50});
    copyRect(frame, 790, 590, 10, 10, expected, 790, 590);
    EXPECT_EQ(pixelsUnlike(windowPicture(backend), expected, scale), 0);
  }
}

// At the frame's own scale the frame is composed in the window's surface itself: its pixels are
// the surface's, and presenting a changed part shows what was drawn there. At another scale, or
// another size, the window has no pixels to offer.
TEST(SdlWindowScale, TheFrameIsComposedInTheWindowsSurfaceAtItsOwnScale) {
  InMemoryDisplay display;
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    SdlBackend backend(atScale(scale));
    KESTRANO_REQUIRE_DISPLAY(backend.ok());
    bool lost = false;
    Image* frame = backend.windowPixels(800, 600, scale, lost);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(lost) << "nothing was composed there yet";
    SDL_Surface* surface = SDL_GetWindowSurface(backend.sdlWindow());
    EXPECT_EQ(frame->row(0), surface->pixels);
    EXPECT_EQ(frame->pixelWidth(), surface->w);
    EXPECT_EQ(frame->pixelHeight(), surface->h);
    lost = false;
    EXPECT_EQ(backend.windowPixels(800, 600, scale, lost), frame);
    EXPECT_FALSE(lost);

    const Image pattern = patterned();
    copyRect(pattern, 0, 0, 800, 600, *frame, 0, 0);
    backend.present(*frame, {0, 0, 800, 600});
    Image shown = windowPicture(backend);
    EXPECT_EQ(pixelsUnlike(shown, pattern, scale), 0);
    frame->fill({10, 20, 30, 40}, rgb(250, 250, 250));
    backend.present(*frame, {10, 20, 30, 40});
    Image expected = pattern;
    expected.fill({10, 20, 30, 40}, rgb(250, 250, 250));
    EXPECT_EQ(pixelsUnlike(windowPicture(backend), expected, scale), 0);

    const int other = scale == 1 ? 2 : 1;
    EXPECT_EQ(backend.windowPixels(800 * scale / other, 600 * scale / other, other, lost), nullptr);
    EXPECT_EQ(backend.windowPixels(640, 480, scale, lost), nullptr);
  }
}

// A new window size brings a new surface: the window's pixels are offered again only at the
// frame's size, standing on the new surface and said to be lost, even where SDL happens to make it
// at the old one's place.
TEST(SdlWindowScale, AfterANewWindowSizeTheSurfaceIsTakenAgainAndComposedWhole) {
  InMemoryDisplay display;
  SdlBackend backend(atScale(1));
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  bool lost = false;
  ASSERT_NE(backend.windowPixels(800, 600, 1, lost), nullptr);
  SDL_SetWindowSize(backend.sdlWindow(), 810, 600);
  SDL_PumpEvents();
  EXPECT_EQ(backend.windowPixels(800, 600, 1, lost), nullptr);
  SDL_SetWindowSize(backend.sdlWindow(), 800, 600);
  SDL_PumpEvents();
  lost = false;
  Image* frame = backend.windowPixels(800, 600, 1, lost);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(lost);
  EXPECT_EQ(frame->row(0), SDL_GetWindowSurface(backend.sdlWindow())->pixels);

  // A new size again, and a frame composed on the surface SDL has given up: it is not shown (SDL
  // would refuse it), and the window is to be drawn again.
  SDL_SetWindowSize(backend.sdlWindow(), 900, 700);
  SDL_PumpEvents();
  SDL_ClearError();
  backend.present(*frame, {0, 0, 800, 600});
  EXPECT_STREQ(SDL_GetError(), "");
  RawEvent got;
  bool exposed = false;
  while (backend.waitEvent(got, 0)) {
    exposed = exposed || got.type == RawEvent::Type::Exposed;
  }
  EXPECT_TRUE(exposed) << "the new surface is to be drawn";
}

SDL_Event button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

TEST(SdlWindowScale, PointerPlacesComeBackInGamePixels) {
  InMemoryDisplay display;
  SdlBackend backend(atScale(2));
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  int windowX = 0;
  int windowY = 0;
  backend.windowPosition(windowX, windowY);
  struct Case {
    SDL_Event event;
    RawEvent::Type type;
    int x, y;  // in game pixels
    int windowPixelX, windowPixelY;
  };
  // The "Jeu" button's middle, the window's last pixel, and a release left of the window.
  const Case cases[] = {
      {button(SDL_MOUSEBUTTONDOWN, 101, 25), RawEvent::Type::MouseDown, 50, 12, 101, 25},
      {motion(1599, 1199), RawEvent::Type::MouseMove, 799, 599, 1599, 1199},
      {button(SDL_MOUSEBUTTONUP, -3, 0), RawEvent::Type::MouseUp, -2, 0, -3, 0},
  };
  // Only these events: whatever opening the window queued is dropped.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (const Case& c : cases) {
    SDL_Event e = c.event;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // A turn of the wheel counts notches, not pixels: one notch stays one.
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  ASSERT_EQ(SDL_PushEvent(&wheel), 1);
  for (const Case& c : cases) {
    RawEvent got;
    ASSERT_TRUE(backend.waitEvent(got, 0));
    EXPECT_EQ(got.type, c.type);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    // The screen keeps its own pixels: the window's place plus the window pixels.
    EXPECT_EQ(got.screenX, windowX + c.windowPixelX);
    EXPECT_EQ(got.screenY, windowY + c.windowPixelY);
  }
  RawEvent got;
  ASSERT_TRUE(backend.waitEvent(got, 0));
  EXPECT_EQ(got.type, RawEvent::Type::Wheel);
  EXPECT_EQ(got.y, 1);
}

// In full screen the frame stands in the middle of the screen: a press is turned into game pixels
// from the frame's corner there, not from the screen's. The in-memory display is 1024 x 768, where
// the 800 x 600 frame fits at 1 and no larger, so its corner stands at ((1024 - 800) / 2,
// (768 - 600) / 2) = (112, 84), whatever the window's own scale; a window at 2 shows its finer
// frame at 1 there, and its pointer places are counted at 1 too.
TEST(SdlWindowScale, InFullScreenPointerPlacesCountFromTheFramesCorner) {
  InMemoryDisplay display;
  constexpr int kLeft = 112;
  constexpr int kTop = 84;
  struct Case {
    Uint32 type;
    int screenX, screenY;
    int x, y;  // in game pixels
  };
  // The frame's first pixel, the "Jeu" button's middle, the frame's last pixel, the margin just
  // above and left of the frame, and the screen's last pixel, in the margin below and right.
  const Case cases[] = {
      {SDL_MOUSEBUTTONDOWN, kLeft, kTop, 0, 0},
      {SDL_MOUSEBUTTONUP, kLeft + 50, kTop + 12, 50, 12},
      {SDL_MOUSEMOTION, kLeft + 799, kTop + 599, 799, 599},
      {SDL_MOUSEBUTTONDOWN, kLeft - 1, kTop - 1, -1, -1},
      {SDL_MOUSEMOTION, 1023, 767, 1023 - kLeft, 767 - kTop},
  };
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    SdlBackend backend(atScale(scale));
    KESTRANO_REQUIRE_DISPLAY(backend.ok());
    // SDL fills the screen with a window only once it is shown.
    backend.showWindow();
    ASSERT_TRUE(backend.setFullScreen(true, rgb(0, 90, 0)));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(backend.sdlWindow(), &width, &height);
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(height, 768);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const Case& c : cases) {
      SDL_Event e = c.type == SDL_MOUSEMOTION ? motion(c.screenX, c.screenY)
                                              : button(c.type, c.screenX, c.screenY);
      ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    for (const Case& c : cases) {
      RawEvent got;
      ASSERT_TRUE(backend.waitEvent(got, 0));
      EXPECT_EQ(got.x, c.x) << "from the screen's x " << c.screenX;
      EXPECT_EQ(got.y, c.y) << "from the screen's y " << c.screenY;
    }
  }
}

// In full screen the frame is shown in the middle of the screen at 1 (see above), and the rest of
// the screen is the colour given.
TEST(SdlWindowScale, InFullScreenTheFrameStandsInTheMiddleOnTheFill) {
  InMemoryDisplay display;
  constexpr int kLeft = 112;
  constexpr int kTop = 84;
  const Pixel fill = rgb(0, 90, 0);
  SdlBackend backend(atScale(1));
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  backend.showWindow();
  ASSERT_TRUE(backend.setFullScreen(true, fill));
  const Image frame = patterned();
  backend.present(frame, {0, 0, 800, 600});
  const Image screen = windowPicture(backend);
  ASSERT_EQ(screen.width(), 1024);
  ASSERT_EQ(screen.height(), 768);
  int unlike = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const bool inFrame = x >= kLeft && x < kLeft + 800 && y >= kTop && y < kTop + 600;
      const Pixel expected = inFrame ? frame.at(x - kLeft, y - kTop) : fill;
      unlike += ((screen.at(x, y) ^ expected) & kColourBits) != 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(unlike, 0);
}

// Off a Wayland compositor the game drags its own window (WindowDrag.h): the desktop is told of
// no place to drag it by, wherever the strip is. Under a compositor the strip, and only it, is
// the compositor's to drag, and not while it takes no press (a deal, a dialog) nor in full
// screen; the end-to-end Wayland test runs that case.
TEST(SdlWindowScale, TheDesktopDragsTheStripOnlyOnAWaylandCompositor) {
  const char* asked = std::getenv("KESTRANO_TEST_WAYLAND");
  const bool wayland = asked != nullptr && std::string_view(asked) == "1";
  std::optional<InMemoryDisplay> inMemory;
  std::optional<testing::ScopedVariable> onWayland;
  if (wayland) {
    onWayland.emplace("SDL_VIDEODRIVER", "wayland");
  } else {
    inMemory.emplace();
  }
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    SdlBackend backend(atScale(scale));
    KESTRANO_REQUIRE_DISPLAY(backend.ok());
    // The title strip as the game has it: game pixels (209, 1) to (753, 22).
    backend.setDragStrip({209, 1, 545, 22});
    int dragged = 0;
    int misplaced = 0;
    for (int y = -2; y < 600 * scale + 2; ++y) {
      for (int x = -2; x < 800 * scale + 2; ++x) {
        const bool onStrip = x >= 209 * scale && x < 754 * scale && y >= scale && y < 23 * scale;
        const bool drags = backend.desktopDragsAt(x, y);
        dragged += drags ? 1 : 0;
        misplaced += drags != (wayland && onStrip) ? 1 : 0;
      }
    }
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(dragged, wayland ? 545 * 22 * scale * scale : 0);
    if (wayland) {
      backend.setDragStrip({209, 1, 545, 22}, [] { return false; });
      EXPECT_FALSE(backend.desktopDragsAt(400 * scale, 10 * scale)) << "while it takes no press";
      ASSERT_TRUE(backend.setFullScreen(true, 0));
      EXPECT_FALSE(backend.desktopDragsAt(400 * scale, 10 * scale)) << "in full screen";
    }
  }
}

// The second press of a double-click says so, and the keys that move in a list come through.
TEST(SdlWindowScale, ADoubleClickAndTheListKeysComeThrough) {
  InMemoryDisplay display;
  SdlBackend backend(atScale(1));
  KESTRANO_REQUIRE_DISPLAY(backend.ok());
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (const Uint8 clicks : {1, 2}) {
    SDL_Event e = button(SDL_MOUSEBUTTONDOWN, 10, 10);
    e.button.clicks = clicks;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_PAGEUP, Key::PageUp},
                                              {SDLK_PAGEDOWN, Key::PageDown},
                                              {SDLK_HOME, Key::Home},
                                              {SDLK_END, Key::End}};
  for (const auto& [sym, key] : keys) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  for (const int clicks : {1, 2}) {
    RawEvent got;
    ASSERT_TRUE(backend.waitEvent(got, 0));
    EXPECT_EQ(got.type, RawEvent::Type::MouseDown);
    EXPECT_EQ(got.clicks, clicks);
  }
  for (const auto& [sym, key] : keys) {
    RawEvent got;
    ASSERT_TRUE(backend.waitEvent(got, 0));
    EXPECT_EQ(got.type, RawEvent::Type::KeyDown);
    EXPECT_EQ(got.key, key) << sym;
  }
}

}  // namespace
}  // namespace kestrano::platform
