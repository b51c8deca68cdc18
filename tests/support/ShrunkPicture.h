// A picture drawn finer compared with the same picture at the game's own size: the finer one
// shrunk by averaging each k x k square of its pixels, colours weighted by their alpha, against
// the coarse one, channel by channel.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Image.h"

namespace kestrano::testing {

// The largest difference, in levels of one premultiplied channel, allowed between a picture at
// 1x and its twin shrunk back to 1x. What the real pictures give: 25 at most, but for the tile
// sheet, 62 at 2x and 46 at 3x, where a hairline of a motif falls across the edge of a game pixel
// and the 1x drawing's coverage and the mean of the finer drawing's part. A twin shifted by one of
// its own pixels, across or down, differs by 72 or more (the soft background at 3x), 107 or more
// at 2x, and one drawn without the scale by far more.
constexpr int kShrunkTolerance = 64;

// The picture with its colours multiplied by its alpha, as it shows over any ground: the mean of
// such pixels is the colour of the mean of what they cover.
struct Premultiplied {
  int width = 0, height = 0;
  std::vector<int> channels;  // alpha, red, green, blue of each pixel

  explicit Premultiplied(const platform::Image& image)
      : width(image.pixelWidth()), height(image.pixelHeight()) {
    channels.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const platform::Pixel p = image.at(x, y);
        const int a = static_cast<int>(p >> 24);
        channels.push_back(a);
        for (int shift : {16, 8, 0}) {
          channels.push_back((static_cast<int>((p >> shift) & 0xff) * a + 127) / 255);
        }
      }
    }
  }
  int at(int x, int y, int c) const {
    return channels[(static_cast<size_t>(y) * width + x) * 4 + static_cast<size_t>(c)];
  }
};

// The largest difference in one channel between the pixels of the picture at 1x and the mean of
// each k x k square of the pixels of the picture drawn k times finer; -1 when the sizes do not
// agree.
inline int worstDifference(const platform::Image& at1x, const platform::Image& scaled, int k) {
  if (scaled.pixelWidth() != at1x.pixelWidth() * k ||
      scaled.pixelHeight() != at1x.pixelHeight() * k) {
    return -1;
  }
  const Premultiplied coarse(at1x), fine(scaled);
  int worst = 0;
  for (int y = 0; y < coarse.height; ++y) {
    for (int x = 0; x < coarse.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < k; ++dy) {
          for (int dx = 0; dx < k; ++dx) sum += fine.at(x * k + dx, y * k + dy, c);
        }
        const int mean = (sum + k * k / 2) / (k * k);
        worst = std::max(worst, std::abs(mean - coarse.at(x, y, c)));
      }
    }
  }
  return worst;
}

}  // namespace kestrano::testing
