// The lines on standard error, in the language of the run.
#include "rules/Terminal.h"

#include <cstdio>

namespace kestrano::terminal {
namespace {

Translations& texts() {
  static Translations chosen;
  return chosen;
}

}  // namespace

void setTexts(Translations chosen) {
  texts() = std::move(chosen);
}

std::string line(std::string_view french, Slots slots) {
  return fillSlots(french, texts()(french), slots) + "\n";
}

void say(std::string_view french, Slots slots) {
  std::fputs(line(french, slots).c_str(), stderr);
}

}  // namespace kestrano::terminal
