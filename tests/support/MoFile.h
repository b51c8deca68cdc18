// A compiled catalogue written as gettext's format lays it out, for the tests and the fuzzer of
// the catalogue reader: magic, revision, count, the offsets of the two tables (length and offset
// of each string), no hash table, then the strings, each followed by a NUL. Little or big byte
// order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kestrano::testing {

inline std::vector<std::uint8_t> moBytes(
    const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
  std::vector<std::uint8_t> out;
  const auto put = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out.push_back(std::uint8_t(v >> shift));
    }
  };
  const auto n = std::uint32_t(entries.size());
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * n;
  std::uint32_t offset = translations + 8 * n;
  put(0x950412de);
  put(0);
  put(n);
  put(originals);
  put(translations);
  put(0);
  put(0);
  std::string strings;
  for (bool translated : {false, true}) {
    for (const auto& [original, translation] : entries) {
      const std::string& s = translated ? translation : original;
      put(std::uint32_t(s.size()));
      put(offset);
      offset += std::uint32_t(s.size()) + 1;
      strings += s;
      strings.push_back('\0');
    }
  }
  out.insert(out.end(), strings.begin(), strings.end());
  return out;
}

}  // namespace kestrano::testing
