// Feeds arbitrary bytes to the catalogue reader, twice: as a compiled catalogue, which must not
// crash it, and as the texts of a catalogue written from them in both byte orders, which it must
// read back text by text. The texts are the input cut at each 0x01 byte, an original and its
// translation by turns.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/MoFile.h"
#include "words/Translations.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entriesOf(std::string_view bytes) {
  std::vector<std::string> texts;
  for (std::size_t start = 0; start <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\x01', start), bytes.size());
    texts.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  Entries entries;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    entries.emplace_back(texts[i], texts[i + 1]);
  }
  return entries;
}

// What the catalogue gives for `original`: the translation of its first entry the game uses,
// the original itself when it has none (the header, plural entries, untranslated ones).
std::string_view expected(const Entries& entries, const std::string& original) {
  for (const auto& [o, t] : entries) {
    if (o == original && !o.empty() && !t.empty() && o.find('\0') == std::string::npos) {
      return t;
    }
  }
  return original;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrano;
  const std::optional<Translations> raw = Translations::fromMo(std::span(data, size));
  if (raw) {
    (void)(*raw)("Jeu");
    (void)(*raw)("menu", "Jeu");
  }

  const Entries entries = entriesOf(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bool bigEndian : {false, true}) {
    const std::optional<Translations> written =
        Translations::fromMo(kestrano::testing::moBytes(entries, bigEndian));
    if (!written) {
      __builtin_trap();
    }
    for (const auto& entry : entries) {
      if ((*written)(entry.first) != expected(entries, entry.first)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
