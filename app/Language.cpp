// Choosing the language at start and reading its catalogue.
#include "app/Language.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrano {
namespace {

// The language part of a locale or language name: "fr" for "fr_CA.UTF-8".
std::string_view languagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@"));
}

std::string languageList(const std::vector<std::string>& languages) {
  std::string list;
  for (const std::string& language : languages) {
    if (!list.empty()) list += ", ";
    list += language;
  }
  return list;
}

}  // namespace

StartLanguage startLanguage(
    const std::optional<std::string>& option,
    const std::function<std::optional<std::string>(const char*)>& environment,
    const std::string& localeFolder) {
  const std::vector<std::string> available = availableLanguages(localeFolder);
  StartLanguage start;
  start.language.code = chooseLanguage({option, environment}, available);
  if (start.language.code == kSourceLanguage) {
    if (option && languagePart(*option) != kSourceLanguage) {
      start.warning = "Kestrano: no language \"" + *option + "\" here (the game has " +
                      languageList(available) + "); it speaks French.\n";
    }
    return start;
  }
  const std::string catalogue = catalogueFile(localeFolder, start.language.code);
  if (auto texts = Translations::readMo(catalogue)) {
    start.language.texts = std::move(*texts);
  } else {
    start.language.code = kSourceLanguage;
    start.warning =
        "Kestrano: the catalogue " + catalogue + " cannot be read; the game speaks French.\n";
  }
  return start;
}

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace kestrano
