// Feeds arbitrary bytes to the settings reader. Besides not crashing, settings it reads must
// write back as a file that reads to the same settings, and that file is one the game would keep.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrano;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<SoundSettings> read = parseSettings(bytes);
  if (!read) {
    return 0;
  }
  const std::string written = formatSettings(*read);
  const std::optional<SoundSettings> again = parseSettings(written);
  if (!again || *again != *read || formatSettings(*again) != written) {
    __builtin_trap();
  }
  return 0;
}
