// What the windows, their elements and the timers ask of the window system that shows and ticks
// them. The window system is its one maker; this face of it lies below them, so that they reach
// it without knowing the pump, and the pump knows them.
#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace kestrano::platform {

class Timer;
class Window;

class WindowHost {
 public:
  // The desktop under the windows (its clipboard, its clock).
  virtual Backend& backend() = 0;
  virtual TextRenderer& text() = 0;
  // The scale the frame is composed at, which new surfaces and picture areas take.
  virtual int scale() const = 0;
  virtual std::int64_t nowMs() = 0;
  // Where a window lies in the frame: the main window at (0, 0), a dialog centred over it.
  virtual Rect placeOf(const Window& window) const = 0;
  // Something changed in a rectangle of the frame; it is shown at the next pump or refresh.
  virtual void invalidate(const Rect& area) = 0;
  // Shows now what changed since the last showing; the backend is asked for a showing even when
  // nothing did (and then told that nothing did).
  virtual void refresh() = 0;

  // A window or a timer is made, or goes: only those it knows are shown and ticked, and it
  // forgets every pointer into one that goes. A window made is given its serial number, which
  // tells it apart from a later one at the same address.
  virtual std::uint64_t windowMade(Window& window) = 0;
  virtual void windowGone(Window& window) = 0;
  virtual void timerMade(Timer& timer) = 0;
  virtual void timerGone(Timer& timer) = 0;

 protected:
  WindowHost() = default;
  ~WindowHost() = default;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
};

}  // namespace kestrano::platform
