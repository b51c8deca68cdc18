// The window's whole-number scale: the game is played in its own 800 x 600 pixels, and the desktop
// shows each of them as a square of scale x scale window pixels, drawn from the pictures made for
// that scale. Pure arithmetic, shared by the desktop backend and the simulated one of the tests.
#pragma once

#include "platform/Image.h"
#include "platform/PictureScale.h"

namespace kestrano::platform {

// The factors the player may ask for.
inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 8;
// The largest factor chosen without asking: larger windows are rarely wanted even where they fit.
inline constexpr int kMaxChosenScale = 2;

// The factor for a display whose usable area is usableWidth x usableHeight: the largest one, up to
// kMaxChosenScale, at which the whole frameWidth x frameHeight frame fits; 1 when nothing fits.
int chosenScale(int usableWidth, int usableHeight, int frameWidth, int frameHeight);

// Where a window of width x height opens in the usable area: centred, but never with its top or
// left edge before the area's, so its title strip stays on the screen even when it is larger.
struct WindowPlace {
  int x, y;
};
WindowPlace windowPlace(const Rect& usable, int width, int height);

// How the game fills a screen: each game pixel shown as scale x scale screen pixels, the frame's
// top-left corner at (x, y) of the screen, the rest of the screen left to a plain colour.
struct ScreenFill {
  int scale, x, y;
  bool operator==(const ScreenFill&) const = default;
};

// The game on a screen of screenWidth x screenHeight, its frame of frameWidth x frameHeight game
// pixels composed at `pictureScale`: the largest whole scale at which the frame fits, up to
// kMaxScale, and centred. Only scales that widen each composed pixel to a whole square count (a
// frame composed at 2 fills a large screen at 2 or 4, never 3: pixels widened by a fraction would
// be uneven). Where none of those fits, the largest that fits, down to 1; where not even the game's
// own size fits, the frame stands at the screen's top left corner, its title strip on it.
ScreenFill screenFill(int screenWidth, int screenHeight, int frameWidth, int frameHeight,
                      int pictureScale);

// The scale the frame is composed at for a window of `windowScale`: the largest one the pictures
// are drawn at that divides it, so that the backend widens each of the frame's pixels to a whole
// square (a window at 4 shows a frame at 2, each pixel of it 2 x 2; at 6 a frame at 3; at 5 and 7
// only the game's own pixels divide, and the frame is the game's own size as before). Pixels
// widened by a fraction would be uneven, and a picture resampled by one would be blurred.
constexpr int composedScale(int windowScale) {
  for (int scale = kLargestPictureScale; scale > 1; --scale) {
    if (windowScale % scale == 0) {
      return scale;
    }
  }
  return 1;
}

// The game pixel that a window pixel shows. Rounded down, so the pointer a few pixels left of or
// above the window (while a press holds it) stays outside the game's pixels too.
constexpr int gamePixel(int windowPixel, int scale) {
  return windowPixel >= 0 ? windowPixel / scale : -((-windowPixel + scale - 1) / scale);
}

// The window pixels that show a rectangle of game pixels.
constexpr Rect windowRect(const Rect& game, int scale) {
  return {game.x * scale, game.y * scale, game.w * scale, game.h * scale};
}

// The game pixel that a screen pixel shows when the game fills the screen as `fill` says.
constexpr int gamePixel(int screenPixel, int fillScale, int fillOrigin) {
  return gamePixel(screenPixel - fillOrigin, fillScale);
}

// Writes `count` pixels of `source`, each repeated `scale` times, to `out` (count * scale pixels).
void widenRow(const Pixel* source, int count, int scale, Pixel* out);

// The picture's pixels, each made a square of scale x scale pixels, as a picture of its own
// (at scale 1: a picture for the desktop, such as the pointer's).
Image scaledImage(const Image& picture, int scale);

}  // namespace kestrano::platform
