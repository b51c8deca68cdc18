// A warning for the player: a thing the player should know that the window cannot show (no
// display, a file that could not be read or written, a damaged file kept aside, a second copy).
// The code that meets it returns it as a value, in the words of the sources with its slots'
// values; the program says it, on standard error, in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/Translations.h"

namespace kestrano {

struct Warning {
  using Slots = std::vector<std::pair<std::string, std::string>>;

  std::string_view french;  // a text marked with translatable()
  Slots slots;              // each slot's name and value

  bool operator==(const Warning&) const = default;
};

using Warnings = std::vector<Warning>;

// The warning in the language of `texts`, its slots filled, and a line break after it.
std::string warningLine(const Warning& warning, const Translations& texts);

}  // namespace kestrano
