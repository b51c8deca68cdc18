// Loading the embedded layout catalogue into the game state.
#include "party/Catalogue.h"

#include "board/Board.h"
#include "game/GameState.h"
#include "platform/Resources.h"

namespace kestrano {

Catalogue catalogueFromBytes(std::span<const std::uint8_t> bytes) {
  Catalogue catalogue;
  catalogue.data.assign(bytes.begin(), bytes.end());
  // Only whole records count: bytes for two and a half records give a count of 2, the extra bytes
  // stay in data.
  catalogue.count = static_cast<std::int32_t>(bytes.size() / kRecordSize);
  return catalogue;
}

std::vector<std::uint8_t> embeddedCatalogue() {
  return platform::loadResource(kCatalogueResourceType, kCatalogueResourceId);
}

void loadCatalogue(GameState& state) {
  Catalogue catalogue = catalogueFromBytes(embeddedCatalogue());
  // The bytes move into the state, which then owns the layout data.
  state.layoutData = std::move(catalogue.data);
  state.layoutCount = catalogue.count;
}

}  // namespace kestrano
