// The languages the game's pictures are drawn in, for the picture tests: French, the language of
// the sources, and every language the build has a catalogue of.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "words/Translations.h"

namespace kestrano::testing {

// The items of a comma-separated list, the empty ones left out.
inline std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> out;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

// French, then every language with a catalogue.
inline std::vector<std::string> everyLanguage() {
  std::vector<std::string> all{std::string(kSourceLanguage)};
  for (const std::string& l : split(KESTRANO_LANGUAGES)) all.push_back(l);
  return all;
}

inline bool french(const std::string& language) {
  return language == kSourceLanguage;
}

}  // namespace kestrano::testing
