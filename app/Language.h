// The language the game speaks for a run, chosen once at start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "words/Translations.h"

namespace kestrano {

struct StartLanguage {
  Language language;
  std::string warning;  // the lines for standard error, in the language chosen, or empty
};

// The language of this run: the one `option` (the command line's --lang) names, else the
// desktop's as `environment` gives its variables, among French and the catalogues in
// `localeFolder` (see catalogueFile); its catalogue is read from there, and French reads nothing.
// An option naming a language the game does not have gives the desktop's (or French) and a
// warning in it that says so and names the languages the game has; a catalogue that cannot be
// read gives French and a warning that says so.
StartLanguage startLanguage(
    const std::optional<std::string>& option,
    const std::function<std::optional<std::string>(const char*)>& environment,
    const std::string& localeFolder);

// The process's environment variable `name`, or nothing when it is not set.
std::optional<std::string> environmentVariable(const char* name);

}  // namespace kestrano
