// The layout catalogue built into the program: 144 bytes per tableau, loaded once at start-up.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/PlayerData.h"

namespace kestrano {

inline constexpr const char* kCatalogueResourceType = "MESDATAS";
inline constexpr int kCatalogueResourceId = 101;

struct Catalogue {
  std::vector<std::uint8_t> data;
  std::int32_t count = 0;  // whole records only: an incomplete tail is never read
};

Catalogue catalogueFromBytes(std::span<const std::uint8_t> bytes);

// The catalogue's bytes as the program holds them; empty if the program holds none.
std::vector<std::uint8_t> embeddedCatalogue();

// Fills layoutData and layoutCount from the embedded catalogue. Without one, layoutCount is 0.
void loadCatalogue(Layouts& layouts);

}  // namespace kestrano
