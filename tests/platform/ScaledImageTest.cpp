// Pictures drawn finer than the game's pixels: every drawing takes places and sizes in game
// pixels and reaches the scale x scale pixels of each, whatever the scales of the two pictures.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Image.h"
#include "platform/WindowScale.h"

namespace kestrano::platform {
namespace {

// Every pixel of its own a colour of its own, so a shifted or stretched copy shows.
Image patterned(int width, int height, int scale) {
  Image picture = Image::atScale(width, height, scale);
  for (int y = 0; y < picture.pixelHeight(); ++y) {
    for (int x = 0; x < picture.pixelWidth(); ++x) {
      picture.set(x, y, rgb(x, y, 100 + scale));
    }
  }
  return picture;
}

TEST(ScaledImage, TheFrameIsComposedAtTheLargestPictureScaleThatDividesTheWindows) {
  const int expected[] = {0, 1, 2, 3, 2, 1, 3, 1, 2};  // by window scale, 1 to 8
  for (int window = kMinScale; window <= kMaxScale; ++window) {
    EXPECT_EQ(composedScale(window), expected[window]) << window;
  }
}

TEST(ScaledImage, ACopyTakesTheSquaresOfItsGamePixelsAtEitherScale) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{1, 2}, Case{1, 3}, Case{2, 1},
                       Case{3, 1}, Case{2, 3}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    const Image src = patterned(6, 5, c.from);
    const Pixel ground = rgb(1, 2, 3);
    Image dst = Image::atScale(7, 8, c.to, ground);
    // Game pixels (2, 1) to (4, 2) of the source land at (5, 6) of the destination; the part
    // beyond the destination's right edge is cut.
    copyRect(src, 2, 1, 3, 2, dst, 5, 6);
    for (int y = 0; y < dst.pixelHeight(); ++y) {
      for (int x = 0; x < dst.pixelWidth(); ++x) {
        const int gx = x / c.to;
        const int gy = y / c.to;
        if (gx >= 5 && gy >= 6) {
          // The source pixel at the same place inside the same game pixel, in its own pixels.
          const int sx = (gx - 5 + 2) * c.from + (x % c.to) * c.from / c.to;
          const int sy = (gy - 6 + 1) * c.from + (y % c.to) * c.from / c.to;
          ASSERT_EQ(dst.at(x, y), src.at(sx, sy)) << x << ", " << y;
        } else {
          ASSERT_EQ(dst.at(x, y), ground) << x << ", " << y;
        }
      }
    }
  }
}

TEST(ScaledImage, FillsBlendsAndStretchesCoverWholeGamePixels) {
  Image frame = Image::atScale(4, 3, 3, rgb(0, 0, 0));
  frame.fill({1, 1, 2, 5}, rgb(255, 0, 0));  // cut at the bottom
  Image half = Image::atScale(1, 1, 3, 0x80FFFFFFu);
  drawOver(half, frame, 0, 0, {0, 0, 4, 3});
  const Image gradient = patterned(2, 1, 3);  // 6 x 3 pixels of its own
  drawStretched(gradient, frame, 3, 0, 1, 1, {0, 0, 4, 3});
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) {
      Pixel want = rgb(0, 0, 0);
      if (x < 3 && y < 3) want = rgb(128, 128, 128);
      if (x >= 3 && x < 9 && y >= 3) want = rgb(255, 0, 0);
      // Two game pixels of the gradient squeezed into one: every other pixel of its own.
      if (x >= 9 && y < 3) want = gradient.at((x - 9) * 2, y);
      ASSERT_EQ(frame.at(x, y), want) << x << ", " << y;
    }
  }
  EXPECT_TRUE(samePixels(frame, 1, 1, frame, 2, 1, 1, 2));
  EXPECT_FALSE(samePixels(frame, 0, 0, frame, 1, 1, 1, 1));
  EXPECT_FALSE(samePixels(frame, 0, 0, Image(4, 3), 0, 0, 1, 1)) << "pictures at two scales";
}

TEST(ScaledImage, PixelsTakeAScaleOnlyInWholeGamePixelsAndTextsArePaddedToThem) {
  Image odd(5, 4, rgb(9, 9, 9));
  EXPECT_FALSE(odd.setScale(2));
  EXPECT_EQ(odd.width(), 5);
  EXPECT_EQ(odd.scale(), 1);
  ASSERT_TRUE(odd.setScale(1));

  Image even(6, 4);
  ASSERT_TRUE(even.setScale(2));
  EXPECT_EQ(even.width(), 3);
  EXPECT_EQ(even.height(), 2);
  EXPECT_EQ(even.pixelWidth(), 6);

  const Image padded = paddedToScale(odd, 3);
  EXPECT_EQ(padded.scale(), 3);
  EXPECT_EQ(padded.width(), 2);
  EXPECT_EQ(padded.height(), 2);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(padded.at(x, y), x < 5 && y < 4 ? rgb(9, 9, 9) : 0x00000000u) << x << ", " << y;
    }
  }
}

// A frame drawn straight on pixels kept elsewhere, whose rows lie farther apart than its width:
// each drawing lands in its rows at their own places and never in the words between them; a copy
// keeps pixels of its own, and a moved picture goes on drawing on the same ones.
TEST(ScaledImage, APictureOnPixelsKeptElsewhereDrawsInItsRowsOnly) {
  constexpr Pixel kBetween = 0x12345678u;
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    const int pitch = 5 * k + 3;  // three words past each row
    std::vector<Pixel> kept(static_cast<std::size_t>(pitch) * 4 * k, kBetween);
    Image frame = Image::onPixels(kept.data(), pitch, 5, 4, k);
    ASSERT_EQ(frame.pixelWidth(), 5 * k);
    ASSERT_EQ(frame.pixelHeight(), 4 * k);
    const Pixel ground = rgb(9, 9, 9);
    frame.fill({0, 0, 5, 4}, ground);
    // Game pixels (1, 1) to (2, 2) of a patterned picture at (3, 2): the column beyond the right
    // edge is cut.
    const Image src = patterned(3, 3, k);
    copyRect(src, 1, 1, 3, 2, frame, 3, 2);
    for (int y = 0; y < 4 * k; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const Pixel got = kept[static_cast<std::size_t>(y) * pitch + x];
        Pixel expected = kBetween;
        if (x < 5 * k) {
          const bool copied = x / k >= 3 && y / k >= 2;
          expected = copied ? rgb(x - 3 * k + k, y - 2 * k + k, 100 + k) : ground;
        }
        ASSERT_EQ(got, expected) << x << ", " << y;
        if (x < 5 * k) {
          ASSERT_EQ(frame.at(x, y), expected) << x << ", " << y;
        }
      }
    }

    const Image copy = frame;
    frame.fill({0, 0, 5, 4}, rgb(200, 0, 0));
    ASSERT_EQ(copy.pixelWidth(), 5 * k);
    EXPECT_EQ(copy.pixels().size(), static_cast<std::size_t>(5 * k) * 4 * k);
    EXPECT_EQ(copy.at(0, 0), ground) << "the copy keeps its own pixels";
    EXPECT_EQ(copy.at(4 * k, 3 * k), rgb(2 * k, 2 * k, 100 + k));

    Image moved = std::move(frame);
    moved.fill({4, 3, 1, 1}, rgb(0, 0, 200));
    EXPECT_EQ(kept[static_cast<std::size_t>(4 * k - 1) * pitch + 5 * k - 1], rgb(0, 0, 200));
    EXPECT_EQ(kept[static_cast<std::size_t>(4 * k - 1) * pitch + 5 * k], kBetween);
  }
}

}  // namespace
}  // namespace kestrano::platform
