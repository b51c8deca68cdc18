// Whether the video driver SDL settled on puts the game's window on a screen. Asked for nothing,
// SDL tries the desktop's drivers in turn and, when none of them reaches a display, goes on to one
// of its in-memory drivers: the game would then run with a window nobody can see, holding the
// single-copy lock so that every later start ends at once. An X server that has just lost its last
// client refuses new ones while it starts over, so a start at that moment is enough for this.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace kestrano::platform {

// SDL's drivers that draw into memory only.
inline constexpr std::array<std::string_view, 3> kInMemoryVideoDrivers{"offscreen", "dummy",
                                                                       "evdev"};

// SDL's driver for a Wayland compositor, which places the game's window itself.
inline constexpr std::string_view kWaylandDriver = "wayland";

inline bool sameDriverName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// True when `driver` shows the window on a screen, or was asked for by name in `requested` (the
// SDL_VIDEODRIVER setting: a driver's name or several, separated by commas; case does not
// matter), as the tests ask for the dummy one.
inline bool videoDriverAccepted(std::string_view driver, std::string_view requested) {
  for (std::size_t start = 0; start <= requested.size();) {
    const std::size_t comma = std::min(requested.find(',', start), requested.size());
    if (sameDriverName(requested.substr(start, comma - start), driver)) {
      return true;
    }
    start = comma + 1;
  }
  return std::none_of(kInMemoryVideoDrivers.begin(), kInMemoryVideoDrivers.end(),
                      [&](std::string_view d) { return sameDriverName(d, driver); });
}

}  // namespace kestrano::platform
