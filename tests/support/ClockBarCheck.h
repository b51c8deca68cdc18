// The clock bar as the rules state it, looked for on a frame: `width` pixels from the groove's
// left end show the 16-column gradient stretched over them (every column a column of the
// gradient, in the gradient's order, the first and the last at the two ends once the bar is at
// least as wide as the gradient), and the rest of the groove shows the window's own picture.
#pragma once

#include <string>

#include "game/Geometry.h"
#include "platform/Image.h"

namespace kestrano::testing {

// What differs, or empty when the frame shows the bar. `under` is the window's picture at rest
// (what shows where the bar does not reach); the column `skipX` (the best-time marker, drawn over
// the bar) is not looked at.
inline std::string clockBarMismatch(const platform::Image& frame, const platform::Image& under,
                                    const platform::Image& gradient, int width, int skipX = -1) {
  const auto showsColumn = [&](int x, int column) {
    for (int y = 0; y < geometry::kClockBarHeight; ++y) {
      if (frame.at(x, geometry::kClockBarTop + y) != gradient.at(column, y)) return false;
    }
    return true;
  };
  const std::string bar = "a bar " + std::to_string(width) + " pixels wide: ";
  if (gradient.height() != geometry::kClockBarHeight)
    return "the gradient is not as high as the bar";
  int column = 0;
  for (int x = geometry::kGrooveLeft; x < geometry::kGrooveLeft + width; ++x) {
    if (x == skipX) continue;
    while (column < gradient.width() && !showsColumn(x, column)) ++column;
    if (column == gradient.width()) {
      return bar + "at x " + std::to_string(x) + " no column of the gradient, in its order";
    }
  }
  if (width >= gradient.width()) {
    const int last = geometry::kGrooveLeft + width - 1;
    if (geometry::kGrooveLeft != skipX && !showsColumn(geometry::kGrooveLeft, 0)) {
      return bar + "its left end is not the gradient's first column";
    }
    if (last != skipX && !showsColumn(last, gradient.width() - 1)) {
      return bar + "its right end is not the gradient's last column";
    }
  }
  for (int x = geometry::kGrooveLeft + width; x < geometry::kGrooveRight; ++x) {
    if (x == skipX) continue;
    for (int y = geometry::kClockBarTop; y < geometry::kClockBarTop + geometry::kClockBarHeight;
         ++y) {
      if (frame.at(x, y) != under.at(x, y)) {
        return bar + "the groove is covered at x " + std::to_string(x);
      }
    }
  }
  return {};
}

}  // namespace kestrano::testing
