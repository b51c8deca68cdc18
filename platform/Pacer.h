// Pacing an animation by deadlines from its start: each pause ends at the animation's start plus
// every pause taken so far, so the time a frame takes to draw and show (or a sound call, or a
// busy machine) is taken out of the pause instead of being added to the pace.
#pragma once

#include <cstdint>

#include "platform/WindowSystem.h"

namespace kestrano::platform {

class Pacer {
 public:
  // The animation starts now.
  explicit Pacer(WindowSystem& system) : system_(system), deadline_(system.nowMs()) {}

  // Blocks until `ms` more than the last deadline (nothing is handled meanwhile); returns at once
  // when that moment has already passed. Step i of a run of equal pauses is thus due at the start
  // plus i pauses.
  void pause(int ms) {
    deadline_ += ms;
    const std::int64_t left = deadline_ - system_.nowMs();
    if (left > 0) {
      system_.sleepMs(static_cast<int>(left));
    }
  }

 private:
  WindowSystem& system_;
  std::int64_t deadline_;
};

}  // namespace kestrano::platform
