// The window's scale as arithmetic: the factor chosen for a display, window pixels back to game
// pixels, and pictures widened pixel by pixel.
#include "platform/WindowScale.h"

#include <gtest/gtest.h>

namespace kestrano::platform {
namespace {

TEST(WindowScale, ChosenFromTheUsableAreaUpToTwo) {
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {
      {2000, 1500, 2},  // the 800 x 600 frame fits twice in both directions
      {1600, 1200, 2},  // exactly
      {1599, 1200, 1}, {1600, 1199, 1},
      {1920, 1080, 1},                   // wide enough, not tall enough
      {1200, 1600, 1},                   // tall enough, not wide enough
      {3840, 2160, 2}, {7680, 4320, 2},  // room for more, still 2
      {1024, 768, 1},  {800, 600, 1},
      {640, 480, 1},  // nothing fits: the game's own size all the same
      {0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chosenScale(c.width, c.height, 800, 600), c.scale) << c.width << " x " << c.height;
  }
}

// A window larger than the screen opens with its top-left corner, and so its title strip, on
// the screen; one that fits is centred in the usable area.
TEST(WindowScale, AWindowLargerThanTheScreenKeepsItsTitleStripOnIt) {
  const WindowPlace centred = windowPlace({0, 30, 1920, 1050}, 1600, 1200);
  EXPECT_EQ(centred.x, 160);
  EXPECT_EQ(centred.y, 30) << "taller than the area: at its top, not above it";
  const WindowPlace small = windowPlace({100, 0, 640, 480}, 800, 600);
  EXPECT_EQ(small.x, 100);
  EXPECT_EQ(small.y, 0);
  const WindowPlace fits = windowPlace({0, 0, 1920, 1080}, 800, 600);
  EXPECT_EQ(fits.x, 560);
  EXPECT_EQ(fits.y, 240);
}

TEST(WindowScale, EveryWindowPixelFallsInTheGamePixelThatCoversIt) {
  // Negative window pixels are the pointer left of or above the window while a press holds it:
  // they must stay outside the game's pixels, not fold onto its first row or column.
  for (int scale = kMinScale; scale <= kMaxScale; ++scale) {
    for (int windowPixel = -3 * scale; windowPixel < 20 * scale; ++windowPixel) {
      const int game = gamePixel(windowPixel, scale);
      EXPECT_LE(game * scale, windowPixel) << windowPixel << " at " << scale;
      EXPECT_GT((game + 1) * scale, windowPixel) << windowPixel << " at " << scale;
    }
  }
  struct Case {
    int windowPixel, scale, game;
  };
  const Case cases[] = {{0, 1, 0},      {799, 1, 799}, {100, 2, 50},   {101, 2, 50},
                        {1599, 2, 799}, {-1, 2, -1},   {-2, 2, -1},    {-3, 2, -2},
                        {24, 3, 8},     {23, 3, 7},    {4799, 8, 599}, {-1, 1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(gamePixel(c.windowPixel, c.scale), c.game) << c.windowPixel << " at " << c.scale;
  }
  EXPECT_EQ(windowRect({3, 4, 5, 6}, 2), (Rect{6, 8, 10, 12}));
}

TEST(WindowScale, PicturesGrowBySquaresOfTheSamePixel) {
  Image picture(3, 2);
  const Pixel colours[2][3] = {{rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)},
                               {rgb(1, 2, 3), 0x00000000u, 0x80FFFFFFu}};  // alpha kept as it is
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      picture.set(x, y, colours[y][x]);
    }
  }
  for (int scale : {1, 2, 3}) {
    const Image wide = scaledImage(picture, scale);
    ASSERT_EQ(wide.width(), 3 * scale);
    ASSERT_EQ(wide.height(), 2 * scale);
    for (int y = 0; y < wide.height(); ++y) {
      for (int x = 0; x < wide.width(); ++x) {
        EXPECT_EQ(wide.at(x, y), colours[y / scale][x / scale])
            << x << ", " << y << " at " << scale;
      }
    }
  }
}

}  // namespace
}  // namespace kestrano::platform
