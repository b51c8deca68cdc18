// Timers started and stopped; the pump ticks them (WindowSystem::fireDueTimers).
#include "platform/Timer.h"

#include <algorithm>
#include <utility>

#include "platform/WindowHost.h"

namespace kestrano::platform {

// Registered with the host, the timer is among those the pump ticks; an interval under 1 ms
// becomes 1.
Timer::Timer(WindowHost& host, int intervalMs, std::function<void()> onTick)
    : host_(host), intervalMs_(std::max(intervalMs, 1)), onTick_(std::move(onTick)) {
  host_.timerMade(*this);
}

Timer::~Timer() {
  host_.timerGone(*this);
}

void Timer::start() {
  // A start while running keeps the due time, so restarting the phase takes a stop() first.
  if (!running_) {
    running_ = true;
    due_ = host_.nowMs() + intervalMs_;
  }
}

void Timer::stop() {
  running_ = false;
}

}  // namespace kestrano::platform
