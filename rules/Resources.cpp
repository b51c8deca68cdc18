// Finds a resource built into the program.
#include "rules/Resources.h"

namespace kestrano {

std::vector<std::uint8_t> loadResource(std::string_view type, int id) {
  for (const EmbeddedResource& r : embeddedResources()) {
    if (r.id == id && type == r.type) {
      return {r.data, r.data + r.size};
    }
  }
  return {};
}

}  // namespace kestrano
