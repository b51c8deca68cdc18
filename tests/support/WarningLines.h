// The warnings the game's code returns, as the lines a French run of the program says of them on
// standard error.
#pragma once

#include <string>

#include "words/Translations.h"
#include "words/Warning.h"

namespace kestrano::testing {

inline std::string linesOf(const Warnings& warnings) {
  std::string lines;
  for (const Warning& warning : warnings) lines += warningLine(warning, Translations{});
  return lines;
}

}  // namespace kestrano::testing
