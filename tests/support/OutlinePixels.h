// Where the pixels of one colour lie in a frame against an outline drawn by its rule: a
// rectangle of the game's pixels with a border so many game pixels wide, at the frame's scale.
#pragma once

#include "platform/Image.h"

namespace kestrano::testing {

struct OutlinePixels {
  int border = 0;     // the pixels of the outline's border, at the frame's scale
  int onBorder = 0;   // of those, the ones of the colour
  int elsewhere = 0;  // pixels of the colour in `region` off the border
};

// `outline` and `region` in game pixels; `region` is read as far as the frame goes.
inline OutlinePixels outlinePixels(const platform::Image& frame, const platform::Rect& outline,
                                   int borderWidth, const platform::Rect& region,
                                   platform::Pixel colour) {
  const int k = frame.scale();
  const int b = borderWidth * k;
  const int left = outline.x * k, top = outline.y * k;
  const int right = (outline.x + outline.w) * k, bottom = (outline.y + outline.h) * k;
  const platform::Rect area =
      platform::intersect({region.x * k, region.y * k, region.w * k, region.h * k},
                          {0, 0, frame.pixelWidth(), frame.pixelHeight()});
  OutlinePixels p;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      const bool inside = x >= left && x < right && y >= top && y < bottom;
      const bool onBorder =
          inside && (x < left + b || x >= right - b || y < top + b || y >= bottom - b);
      const bool coloured = frame.at(x, y) == colour;
      p.border += onBorder;
      p.onBorder += onBorder && coloured;
      p.elsewhere += !onBorder && coloured;
    }
  }
  return p;
}

}  // namespace kestrano::testing
