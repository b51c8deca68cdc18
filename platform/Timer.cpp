// Timers started and stopped; the pump ticks them (WindowSystem::fireDueTimers).
#include "platform/Timer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/WindowSystem.h"

namespace kestrano::platform {

Timer::Timer(WindowSystem& system, int intervalMs, std::function<void()> onTick)
    : system_(system), intervalMs_(std::max(intervalMs, 1)), onTick_(std::move(onTick)) {
  system_.timers_.push_back(this);
}

Timer::~Timer() {
  std::erase(system_.timers_, this);
}

void Timer::start() {
  if (!running_) {
    running_ = true;
    due_ = system_.nowMs() + intervalMs_;
  }
}

void Timer::stop() {
  running_ = false;
}

}  // namespace kestrano::platform
