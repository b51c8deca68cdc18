// Choosing the language at start and reading its catalogue.
#include "app/Language.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "words/Warning.h"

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
  if (start.language.code != kSourceLanguage) {
    const std::string catalogue = catalogueFile(localeFolder, start.language.code);
    if (auto texts = Translations::readMo(catalogue)) {
      start.language.texts = std::move(*texts);
    } else {
      start.language.code = kSourceLanguage;
      const char* french = translatable(
          // TRANSLATORS: on the terminal: a language's catalogue is damaged.
          "Kestrano : le catalogue {catalogue} ne peut pas être lu ; le jeu parle français.");
      start.warning = warningLine({french, {{"catalogue", catalogue}}}, {});
    }
  }
  // The option alone would have chosen French: unless it asked for French, the game lacks its
  // language, and says so in the language it speaks instead.
  const bool optionLacking = option && languagePart(*option) != kSourceLanguage &&
                             chooseLanguage({option, nullptr}, available) == kSourceLanguage;
  if (!optionLacking) {
    return start;
  }
  const Warning::Slots slots = {{"language", *option},
                                {"languages", languageList(available)},
                                {"spoken", start.language.code}};
  if (start.language.code == kSourceLanguage) {
    const char* french = translatable(
        // TRANSLATORS: on the terminal: --lang named a language the game lacks; {languages} lists
        // those it has ("en, fr").
        "Kestrano : pas de langue « {language} » ici (le jeu a {languages}) ; il parle "
        "français.");
    start.warning = warningLine({french, slots}, start.language.texts) + start.warning;
  } else {
    const char* french = translatable(
        // TRANSLATORS: on the terminal: --lang named a language the game lacks, and it speaks the
        // desktop's language instead, the one this text is in; {languages} lists those it has
        // ("de, en, fr"), {spoken} is the code of the one it speaks ("de").
        "Kestrano : pas de langue « {language} » ici (le jeu a {languages}) ; il parle celle du "
        "bureau, {spoken}.");
    start.warning = warningLine({french, slots}, start.language.texts);
  }
  return start;
}

std::optional<std::string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace kestrano
