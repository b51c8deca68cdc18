// The window's whole-number scale: the game is drawn and played in its own 800 x 600 pixels, and
// the desktop shows each of them as a square of scale x scale window pixels. Pure arithmetic,
// shared by the desktop backend and the simulated one of the tests.
#pragma once

#include "platform/Image.h"

namespace kestrano::platform {

// The factors the player may ask for.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 8;
// The largest factor chosen without asking: larger windows are rarely wanted even where they fit.
inline constexpr int kMaxChosenScale = 2;

// The factor for a display whose usable area is usableWidth x usableHeight: the largest one, up to
// kMaxChosenScale, at which the whole frameWidth x frameHeight frame fits; 1 when nothing fits.
int chosenScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight);

// The game pixel that a window pixel shows. Rounded down, so the pointer a few pixels left of or
// above the window (while a press holds it) stays outside the game's pixels too.
constexpr int gamePixel(int windowPixel, int scale) {
  return windowPixel >= 0 ? windowPixel / scale : -((-windowPixel + scale - 1) / scale);
}

// The window pixels that show a rectangle of game pixels.
constexpr Rect windowRect(const Rect& game, int scale) {
  return {game.x * scale, game.y * scale, game.w * scale, game.h * scale};
}

// Writes `count` pixels of `source`, each repeated `scale` times, to `out` (count * scale pixels).
void widenRow(const Pixel* source, int count, int scale, Pixel* out);

// The picture with each pixel made a square of scale x scale pixels.
Image scaledImage(const Image& picture, int scale);

}  // namespace kestrano::platform
