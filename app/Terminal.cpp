// The warnings' lines on standard error.
#include "app/Terminal.h"

#include <cstdio>

namespace kestrano {

void sayOnTerminal(const Warning& warning, const Translations& texts) {
  std::fputs(warningLine(warning, texts).c_str(), stderr);
}

void sayOnTerminal(const Warnings& warnings, const Translations& texts) {
  for (const Warning& warning : warnings) {
    sayOnTerminal(warning, texts);
  }
}

}  // namespace kestrano
