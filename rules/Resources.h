// Data built into the program (the layout catalogue), found by type and number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kestrano {

struct EmbeddedResource {
  const char* type;
  int id;
  const unsigned char* data;
  std::size_t size;
};

// The table written at build time from the data files.
const std::vector<EmbeddedResource>& embeddedResources();

// The bytes of resource (type, id); empty when the program holds no such resource.
std::vector<std::uint8_t> loadResource(std::string_view type, int id);

}  // namespace kestrano
