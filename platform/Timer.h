// Periodic timers of the classic desktop kind, ticked by the window system's pump.
#pragma once

#include <cstdint>
#include <functional>

namespace kestrano::platform {

class WindowHost;
class WindowSystem;

// A periodic timer: ticks every interval while started. A tick is delivered by the pump when it
// is due; a late pump delivers one tick, never a burst. Ticks keep their phase: each is due one
// interval after the one before was due, not after it was handled, unless a whole interval or
// more was missed, when the phase starts again from the late tick.
class Timer {
 public:
  Timer(WindowHost& host, int intervalMs, std::function<void()> onTick);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void start();
  void stop();
  bool running() const { return running_; }
  // The tick handler can be given (or replaced) after the timer is made, like an element's.
  void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
  int interval() const { return intervalMs_; }

 private:
  friend class WindowSystem;  // which ticks it
  WindowHost& host_;
  int intervalMs_;
  std::function<void()> onTick_;
  bool running_ = false;
  std::int64_t due_ = 0;
};

}  // namespace kestrano::platform
