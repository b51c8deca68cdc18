// The window's scale as arithmetic: the factor chosen for a display, window pixels back to game
// pixels, and pictures widened pixel by pixel.
#include "platform/WindowScale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kestrano::platform {

void PrintTo(const ScreenFill& f, std::ostream* out) {
  *out << "scale " << f.scale << " at (" << f.x << ", " << f.y << ")";
}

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

// Full screen: the largest whole scale at which 800 x 600 fits, among those that widen the
// composed pixels evenly, centred; each row worked out by hand from the screen's size.
TEST(WindowScale, TheGameFillsTheScreenAtTheLargestWholeScaleCentred) {
  struct Case {
    int width, height, pictureScale;
    ScreenFill fill;
  };
  const Case cases[] = {
      {1920, 1080, 1, {1, 560, 240}},  // 1200 rows at 2 would not fit in 1080
      {1921, 1081, 1, {1, 560, 240}},  // an odd margin: the extra pixel goes right and below
      {1920, 1300, 2, {2, 160, 50}},   // 1600 x 1200 fits
      {1920, 1300, 1, {2, 160, 50}},   // the game's own pixels widen to any scale
      {1600, 1200, 2, {2, 0, 0}},      // exactly
      {3840, 2160, 1, {3, 720, 180}},  // 2400 x 1800; 3200 x 2400 would not fit
      {3840, 2160, 3, {3, 720, 180}},
      {3840, 2160, 2, {2, 1120, 480}},     // 3 would widen a 2x pixel by one and a half
      {7680, 4320, 2, {6, 1440, 360}},     // 4800 x 3600; 8 would need 4800 rows
      {7680, 4320, 1, {7, 1040, 60}},      // 5600 x 4200
      {16000, 12000, 1, {8, 4800, 3600}},  // room for 20, the largest scale there is
      {2000, 1500, 3, {2, 200, 150}},      // no multiple of 3 fits: the largest that does
      {1920, 1080, 2, {1, 560, 240}},      // nor of 2: the game's own size
      {800, 600, 1, {1, 0, 0}},
      {640, 480, 1, {1, 0, 0}},  // smaller than the game: its top left corner on the screen
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screenFill(c.width, c.height, 800, 600, c.pictureScale), c.fill)
        << c.width << " x " << c.height << ", pictures at " << c.pictureScale;
  }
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
