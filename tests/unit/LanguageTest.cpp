// The language chosen at start, as main() chooses it: the command line's --lang over the
// desktop's variables, among the catalogues found beside the program; its catalogue read; the
// desktop's language, with one line of warning in it, when the language asked for is missing;
// French with one line of warning when a catalogue is damaged.
#include "app/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

// One scratch locale folder serves every case: the game's own en and de catalogues, a partial el
// catalogue kept for tests, and an nl.mo holding plain text.
TEST(StartLanguage, TheOptionOrTheDesktopChoosesAmongTheCataloguesBesideTheProgram) {
  testing::ScratchFolder dir;
  const std::string locale = dir.folder() + "locale/";
  std::filesystem::create_directories(locale);
  std::filesystem::copy_file(std::string(KESTRANO_GAME_DIR) + "/locale/en.mo", locale + "en.mo");
  std::filesystem::copy_file(std::string(KESTRANO_GAME_DIR) + "/locale/de.mo", locale + "de.mo");
  std::filesystem::copy_file(std::string(KESTRANO_TEST_LOCALE_DIR) + "el.mo", locale + "el.mo");
  // Plain text where a catalogue is expected: nl is still listed among the game's languages in the
  // warnings below, but reading it fails, so the game falls back to French with a warning.
  std::ofstream(locale + "nl.mo") << "not a catalogue";
  struct Case {
    const char* why;
    std::optional<std::string> option;
    std::map<std::string, std::string> environment;
    std::string folder;
    const char* code;
    const char* aides;   // the hint display's tooltip
    const char* fermer;  // the close button's
    const char* warns;   // part of the warning; "" when there is none
  };
  // Never created, so no catalogue is found; French is still offered, since the warning expected
  // there lists fr alone.
  const std::string none = dir.folder() + "nowhere/";
  // In every listing fr comes first and the catalogues follow in name order; a desktop language
  // the game lacks, like it, falls back to French without a warning, while a missing --lang warns
  // in the language it falls back to; a locale such as fr_CA.UTF-8 is cut to its language code.
  const Case cases[] = {
      {"nothing set", std::nullopt, {}, locale, "fr", "Aides", "Fermer", ""},
      {"an English desktop",
       std::nullopt,
       {{"LANG", "en_US.UTF-8"}},
       locale,
       "en",
       "Hints left",
       "Close",
       ""},
      {"LANGUAGE on a machine with only C.UTF-8",
       std::nullopt,
       {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}},
       locale,
       "en",
       "Hints left",
       "Close",
       ""},
      {"a German desktop",
       std::nullopt,
       {{"LANG", "de_DE.UTF-8"}},
       locale,
       "de",
       "Verbleibende Tipps",
       "Schließen",
       ""},
      {"LANGUAGE=de on a machine with only C.UTF-8",
       std::nullopt,
       {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
       locale,
       "de",
       "Verbleibende Tipps",
       "Schließen",
       ""},
      {"--lang de on a French desktop",
       "de",
       {{"LANG", "fr_FR.UTF-8"}},
       locale,
       "de",
       "Verbleibende Tipps",
       "Schließen",
       ""},
      {"a French desktop",
       std::nullopt,
       {{"LANG", "fr_FR.UTF-8"}},
       locale,
       "fr",
       "Aides",
       "Fermer",
       ""},
      {"another desktop language",
       std::nullopt,
       {{"LANG", "it_IT.UTF-8"}},
       locale,
       "fr",
       "Aides",
       "Fermer",
       ""},
      {"a partial catalogue keeps the French of what it lacks",
       std::nullopt,
       {{"LANG", "el_GR.UTF-8"}},
       locale,
       "el",
       "Βοήθειες",
       "Fermer",
       ""},
      {"--lang over the desktop",
       "en",
       {{"LANG", "fr_FR.UTF-8"}},
       locale,
       "en",
       "Hints left",
       "Close",
       ""},
      {"--lang fr on an English desktop",
       "fr",
       {{"LANG", "en_US.UTF-8"}},
       locale,
       "fr",
       "Aides",
       "Fermer",
       ""},
      {"--lang of a French locale", "fr_CA.UTF-8", {}, locale, "fr", "Aides", "Fermer", ""},
      // A language asked for that the game lacks: the desktop's, and a warning in it.
      {"--lang of a language the game does not have",
       "xx",
       {{"LANG", "en_US.UTF-8"}},
       locale,
       "en",
       "Hints left",
       "Close",
       "no language \"xx\" here (the game has fr, de, el, en, nl); it speaks the desktop's, en."},
      {"--lang es on a German desktop",
       "es",
       {{"LANG", "de_DE.UTF-8"}},
       locale,
       "de",
       "Verbleibende Tipps",
       "Schließen",
       "keine Sprache „es“ hier (das Spiel hat fr, de, el, en, nl); es spricht die des "
       "Desktops, de."},
      {"--lang of a missing language on a desktop of another one",
       "es",
       {{"LANG", "it_IT.UTF-8"}},
       locale,
       "fr",
       "Aides",
       "Fermer",
       "pas de langue « es » ici (le jeu a fr, de, el, en, nl) ; il parle français."},
      {"a damaged catalogue",
       std::nullopt,
       {{"LANG", "nl_NL.UTF-8"}},
       locale,
       "fr",
       "Aides",
       "Fermer",
       "nl.mo ne peut pas être lu"},
      {"no catalogues at all",
       std::nullopt,
       {{"LANG", "en_US.UTF-8"}},
       none,
       "fr",
       "Aides",
       "Fermer",
       ""},
      {"no catalogues at all, English asked for",
       "en",
       {},
       none,
       "fr",
       "Aides",
       "Fermer",
       "(le jeu a fr)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Stands in for the process environment, giving nothing for any variable the case does not
    // set, so the machine's own variables never change a result.
    const auto environment = [&](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    const StartLanguage start = startLanguage(c.option, environment, c.folder);
    EXPECT_EQ(start.language.code, c.code);
    // Texts are looked up by their French wording; the el case shows a key its catalogue lacks
    // comes back in French.
    EXPECT_EQ(start.language.texts("Aides"), c.aides);
    EXPECT_EQ(start.language.texts("Fermer"), c.fermer);
    // An empty part expected means no warning at all, not even an empty line.
    if (*c.warns == '\0') {
      EXPECT_EQ(start.warning, "");
    } else {
      EXPECT_NE(start.warning.find(c.warns), std::string::npos) << start.warning;
      // Checks that the warning begins with "Kestrano".
      EXPECT_EQ(start.warning.rfind("Kestrano", 0), 0u) << start.warning;
      // The only newline is the last character, so the warning is exactly one line ending in a
      // newline.
      EXPECT_EQ(start.warning.find('\n'), start.warning.size() - 1) << "one line";
    }
  }
}

// Installed, the catalogues lie among every program's in the system's locale folder, one folder
// per language: only the game's own catalogue there offers a language.
TEST(StartLanguage, ReadsTheCataloguesWhereTheSystemKeepsThem) {
  testing::ScratchFolder dir;
  const std::string locale = dir.folder() + "share/locale/";
  // Makes the language's LC_MESSAGES folder and returns the path of the file inside it.
  const auto place = [&](const std::string& language, const std::string& file) {
    std::filesystem::create_directories(locale + language + "/LC_MESSAGES");
    return locale + language + "/LC_MESSAGES/" + file;
  };
  std::filesystem::copy_file(std::string(KESTRANO_GAME_DIR) + "/locale/en.mo",
                             place("en", "kestrano.mo"));
  std::filesystem::copy_file(std::string(KESTRANO_TEST_LOCALE_DIR) + "el.mo",
                             place("el", "another-program.mo"));
  std::filesystem::create_directories(locale + "de/LC_MESSAGES/kestrano.mo");  // not a file
  std::ofstream(place("pt_BR", "kestrano.mo")) << "not a catalogue";
  // A file lying directly in the locale folder is no language folder and must offer no language.
  std::ofstream(locale + "locale.alias") << "english en_US.ISO-8859-1\n";

  // fr leads though no fr folder exists; el is left out, holding only another program's catalogue;
  // de is left out, its kestrano.mo being a folder; pt_BR is listed though its catalogue is
  // damaged.
  EXPECT_EQ(availableLanguages(locale), (std::vector<std::string>{"fr", "en", "pt_BR"}));
  const struct {
    const char* why;
    const char* option;
    const char* code;
    const char* fermer;
    const char* warns;  // part of the warning; "" when there is none
  } cases[] = {
      {"the game's catalogue", "en", "en", "Close", ""},
      {"another program's catalogue only", "el", "fr", "Fermer", "pas de langue « el » ici"},
      {"a folder where the catalogue should be", "de", "fr", "Fermer", "pas de langue « de » ici"},
      {"a damaged catalogue", "pt_BR", "fr", "Fermer",
       "pt_BR/LC_MESSAGES/kestrano.mo ne peut pas être lu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // No environment lookup is passed, so each language that cannot be used falls back to French.
    const StartLanguage start = startLanguage(std::string(c.option), nullptr, locale);
    EXPECT_EQ(start.language.code, c.code);
    EXPECT_EQ(start.language.texts("Fermer"), c.fermer);
    if (*c.warns == '\0') {
      EXPECT_EQ(start.warning, "");
    } else {
      EXPECT_NE(start.warning.find(c.warns), std::string::npos) << start.warning;
    }
  }
}

}  // namespace
}  // namespace kestrano
