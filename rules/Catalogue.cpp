// Loading the embedded layout catalogue.
#include "rules/Catalogue.h"

#include "rules/Board.h"
#include "rules/Resources.h"

namespace kestrano {

// Counts whole 144-byte records only: 300 bytes give a count of 2, and the 12 trailing bytes are
// kept but never read as a layout.
Catalogue catalogueFromBytes(std::span<const std::uint8_t> bytes) {
  Catalogue catalogue;
  catalogue.data.assign(bytes.begin(), bytes.end());
  catalogue.count = static_cast<std::int32_t>(bytes.size() / kRecordSize);
  return catalogue;
}

std::vector<std::uint8_t> embeddedCatalogue() {
  return loadResource(kCatalogueResourceType, kCatalogueResourceId);
}

void loadCatalogue(Layouts& layouts) {
  Catalogue catalogue = catalogueFromBytes(embeddedCatalogue());
  // The bytes are moved into layouts, not copied.
  layouts.layoutData = std::move(catalogue.data);
  layouts.layoutCount = catalogue.count;
}

}  // namespace kestrano
