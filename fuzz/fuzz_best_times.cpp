// Feeds arbitrary bytes to the best-times reader. Besides not crashing, what it reads must write
// back as a file that reads to the same records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/BestTimes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrano;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PlayerData state;
  state.layoutCount = kTableauSlots;
  readBestTimesFrom(bytes, state);
  for (const auto& name : state.bestNames) {
    if (name.size() != static_cast<std::size_t>(kNameLength)) {
      __builtin_trap();
    }
  }
  const std::string written = formatBestTimes(state);
  PlayerData again;
  again.layoutCount = kTableauSlots;
  if (readBestTimesFrom(written, again) != kTableauSlots || formatBestTimes(again) != written) {
    __builtin_trap();
  }
  return 0;
}
