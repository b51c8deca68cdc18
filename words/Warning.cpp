// A warning's line in the player's language.
#include "words/Warning.h"

namespace kestrano {

std::string warningLine(const Warning& warning, const Translations& texts) {
  std::vector<std::pair<std::string_view, std::string_view>> slots(warning.slots.begin(),
                                                                   warning.slots.end());
  return fillSlots(warning.french, texts(warning.french), slots) + "\n";
}

}  // namespace kestrano
