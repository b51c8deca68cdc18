// Choosing the window's scale and widening pictures to it, pixel by pixel, so the game's sharp
// edges stay sharp.
#include "platform/WindowScale.h"

#include <algorithm>

namespace kestrano::platform {

int chosenScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight) {
  // Scales from kMaxChosenScale down to 2 are tried; a 1600 x 1200 area fits an 800 x 600 frame at
  // 2, and anything smaller falls to kMinScale.
  for (int scale = kMaxChosenScale; scale > kMinScale; --scale) {
    if (usableWidth >= frameWidth * scale && usableHeight >= frameHeight * scale) {
      return scale;
    }
  }
  return kMinScale;
}

WindowPlace windowPlace(const Rect& usable, int width, int height) {
  return {usable.x + std::max(0, (usable.w - width) / 2),
          usable.y + std::max(0, (usable.h - height) / 2)};
}

ScreenFill screenFill(int screenWidth, int screenHeight, int frameWidth, int frameHeight,
                      int pictureScale) {
  const auto fits = [&](int scale) {
    return frameWidth * scale <= screenWidth && frameHeight * scale <= screenHeight;
  };
  int scale = 0;
  // With pictureScale 2, a 1920 x 1080 screen and an 800 x 600 frame, no even scale fits (2 needs
  // 1200 rows), the second loop tries nothing, and the result is scale 1 at (560, 240).
  for (int s = kMaxScale; s >= kMinScale && scale == 0; --s) {
    if (s % pictureScale == 0 && fits(s)) {
      scale = s;
    }
  }
  for (int s = pictureScale - 1; s > kMinScale && scale == 0; --s) {
    if (fits(s)) {
      scale = s;
    }
  }
  scale = std::max(scale, kMinScale);
  return {scale, std::max(0, (screenWidth - frameWidth * scale) / 2),
          std::max(0, (screenHeight - frameHeight * scale) / 2)};
}

void widenRow(const Pixel* source, int count, int scale, Pixel* out) {
  for (int i = 0; i < count; ++i) {
    // fill_n returns the end of what it wrote, so each pixel's run starts where the last one
    // ended.
    out = std::fill_n(out, scale, source[i]);
  }
}

Image scaledImage(const Image& picture, int scale) {
  Image out(picture.pixelWidth() * scale, picture.pixelHeight() * scale);
  for (int y = 0; y < picture.pixelHeight(); ++y) {
    // Each source row is written scale times, to output rows y*scale through y*scale+scale-1.
    for (int copy = 0; copy < scale; ++copy) {
      widenRow(picture.row(y), picture.pixelWidth(), scale, out.row(y * scale + copy));
    }
  }
  return out;
}

}  // namespace kestrano::platform
