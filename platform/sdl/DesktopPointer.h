// Pointer events as the desktop itself gives them, with their place on the screen, where SDL
// hands them over (X11) just before its own translation.
//
// SDL's own events do not serve a window that follows the pointer: they carry window pixels only
// (and events already queued while the window moves still refer to its former place), and SDL
// drops a motion whose window pixels did not change, which is every motion of a steady drag once
// the window keeps up with the pointer.
#pragma once

union SDL_Event;

namespace kestrano::platform {

struct DesktopPointer {
  enum class Kind { None, Motion, Button };
  Kind kind = Kind::None;
  int x = 0;  // in the window's pixels
  int y = 0;
  int screenX = 0;  // on the screen
  int screenY = 0;
};

// Asks SDL to hand over the desktop's own events when they carry the pointer's place on the
// screen (X11). False when the desktop gives no such place.
bool enableDesktopPointerEvents();

// For a desktop event handed over: a motion, a press or release of a button, or none of these.
DesktopPointer desktopPointerOf(const SDL_Event& event);

}  // namespace kestrano::platform
