// Builds the layout catalogue and a clearing sequence for every layout from one fixed seed.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Clearing.h"

namespace kestrano::catalogue {

inline constexpr std::uint64_t kCatalogueSeed = 0x4B455354524E4F31ULL;

struct GeneratedCatalogue {
  std::vector<std::uint8_t> bytes;  // 400 records of 144 bytes
  std::vector<ClearingSequence> certificates;
};

// Same seed, same bytes. Empty bytes if a layout could not be built (never with the shipped seed).
GeneratedCatalogue generateCatalogue(std::uint64_t seed);

}  // namespace kestrano::catalogue
