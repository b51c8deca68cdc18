// Dragging the main window by its title strip on the simulated desktop: the point grabbed stays
// exactly under the pointer, whether the desktop reports each motion relative to the window
// already moved or queues several against the window's place at the press, and whatever the
// window's scale (down to the screen pixel grabbed inside a game pixel).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/WindowDrag.h"
#include "game/Geometry.h"
#include "platform/WindowScale.h"
#include "support/HeadlessGame.h"

namespace kestrano {
namespace {

using platform::HeadlessBackend;

// The window centred on a 1024 x 768 screen, grabbed 400, 10 game pixels from its corner (inside
// imgMove).
constexpr int kStartX = 112;
constexpr int kStartY = 84;
constexpr int kGrabX = 400;
constexpr int kGrabY = 10;

struct Pointer {
  int x, y;  // on the screen
};

std::pair<int, int> windowPlace(HeadlessBackend& b) {
  int x = 0;
  int y = 0;
  b.windowPosition(x, y);
  return {x, y};
}

TEST(WindowDrag, TheGrabbedPointStaysUnderThePointer) {
  struct Case {
    const char* name;
    HeadlessBackend::Place place;  // Screen: relative to the moved window; AsGiven: to the start
    bool pumpEachMotion;
    int scale;
  };
  const Case cases[] = {
      {"each motion relative to the moved window, handled one by one",
       HeadlessBackend::Place::Screen, true, 1},
      {"motions queued together, relative to the moved window", HeadlessBackend::Place::Screen,
       false, 1},
      {"motions queued together against the window's place at the press",
       HeadlessBackend::Place::AsGiven, false, 1},
      {"at 2x, each motion handled one by one", HeadlessBackend::Place::Screen, true, 2},
      {"at 3x, motions queued against the window's place at the press",
       HeadlessBackend::Place::AsGiven, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On the screen, the grab point is the last screen pixel of the grabbed game pixel: the one
    // farthest from what the game pixel alone would give.
    const Pointer grab{kGrabX * c.scale + c.scale - 1, kGrabY * c.scale + c.scale - 1};
    const Pointer press{kStartX + grab.x, kStartY + grab.y};
    const std::vector<Pointer> path{{press.x + 30, press.y + 5},    {press.x + 110, press.y - 15},
                                    {press.x + 110, press.y - 15},  {press.x - 90, press.y + 285},
                                    {press.x + 150, press.y + 100}, {press.x + 151, press.y + 100}};
    testing::HeadlessGame h;
    h.backend.scale = c.scale;
    h.start();
    wireWindowDrag(h.game);
    h.backend.moveWindowTo(kStartX, kStartY);

    // Passing over the strip without a button does not move the window.
    h.backend.moveOnScreen(press.x + 40, press.y);
    h.ws.doEvents();
    ASSERT_EQ(windowPlace(h.backend), std::make_pair(kStartX, kStartY));

    h.backend.pressOnScreen(press.x, press.y);
    h.ws.doEvents();
    EXPECT_TRUE(h.game.fdJong.dragging);
    EXPECT_EQ(h.game.fdJong.grabX, kGrabX - geometry::kImgMove.x);
    EXPECT_EQ(h.game.fdJong.grabY, kGrabY - geometry::kImgMove.y);
    for (const Pointer p : path) {
      if (c.place == HeadlessBackend::Place::Screen) {
        h.backend.moveOnScreen(p.x, p.y);
      } else {
        platform::RawEvent motion;
        motion.type = platform::RawEvent::Type::MouseMove;
        motion.x = platform::gamePixel(p.x - kStartX, c.scale);
        motion.y = platform::gamePixel(p.y - kStartY, c.scale);
        motion.screenX = p.x;
        motion.screenY = p.y;
        h.backend.at(h.backend.nowMs(), motion, HeadlessBackend::Place::AsGiven);
      }
      if (c.pumpEachMotion) {
        h.ws.doEvents();
        EXPECT_EQ(windowPlace(h.backend), std::make_pair(p.x - grab.x, p.y - grab.y));
      }
    }
    h.ws.doEvents();
    const Pointer end = path.back();
    EXPECT_EQ(windowPlace(h.backend), std::make_pair(end.x - grab.x, end.y - grab.y));

    h.backend.releaseOnScreen(end.x, end.y);
    h.ws.doEvents();
    EXPECT_FALSE(h.game.fdJong.dragging);
    h.backend.moveOnScreen(end.x + 60, end.y + 3);  // still over the strip
    h.ws.doEvents();
    EXPECT_EQ(windowPlace(h.backend), std::make_pair(end.x - grab.x, end.y - grab.y))
        << "the drag ends with the release";
  }
}

}  // namespace
}  // namespace kestrano
