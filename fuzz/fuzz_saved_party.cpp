// Feeds arbitrary bytes to the saved-party reader. Besides not crashing, a party it reads must
// save to a file that loads back to the same party.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/SavedParty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrano;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PlayerData state;
  state.layoutCount = 400;
  loadPartyFrom(bytes, state);
  const std::string written = formatParty(state);
  PlayerData again;
  again.layoutCount = 400;
  again.partySolved.fill(true);
  if (!loadPartyFrom(written, again) || formatParty(again) != written) {
    __builtin_trap();
  }
  return 0;
}
