// What the game says on standard error: a line for each thing the player should know that the
// window cannot show (no display, a file that could not be read or written, a second copy), in
// the language of the run. There is one standard error for the whole program, and one language
// for a run: it is set once at start, before the first line, and the lines are French until then.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "rules/Translations.h"

namespace kestrano::terminal {

using Slots = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// The texts the lines are said in from now on.
void setTexts(Translations texts);

// A French text marked with translatable(), in the language set, its slots filled, and a line
// break after it.
std::string line(std::string_view french, Slots slots = {});

// The same line written on standard error.
void say(std::string_view french, Slots slots = {});

}  // namespace kestrano::terminal
