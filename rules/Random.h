// The game's uniform pseudo-random generator, seeded once at start-up from the clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace kestrano {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  static std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  // Uniform in [0, 1).
  double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace kestrano
