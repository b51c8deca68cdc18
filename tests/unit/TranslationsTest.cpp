/*
 * Checks the translation layer: reading gettext catalogues into a lookup, refusing bytes that are
 * no catalogue, choosing a language from an option and the locale variables, filling named slots
 * in translated lines, and picking a language's own copy of a file. Catalogues are built in memory
 * by moBytes from pairs of French text and translation, so fromMo is fed bytes directly; only
 * readMo and languageFile touch the disk.
 */
#include "words/Translations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/MoFile.h"
#include "support/ScratchFolder.h"

namespace kestrano::platform {
namespace {

using testing::moBytes;

// Each pair is a French text and its translation. The empty text is the catalogue's header, a
// context is joined to its text by byte 4, a NUL joins a singular to its plural, and an empty
// translation means none yet.
const std::vector<std::pair<std::string, std::string>> kEnglish = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Abandonner", "Give up"},
    {"Jeu", "Game"},
    {std::string("menu") + '\x04' + "Meilleurs temps", "Best times"},
    {std::string("Tableau") + '\0' + "Tableaux", std::string("Tableau") + '\0' + "Tableaux"},
    {"Pas encore traduit", ""},
};

TEST(Translations, ReadsEitherByteOrderAndKeepsFrenchWhereTheCatalogueHasNoText) {
  // The same catalogue is written in each byte order; fromMo must tell which from the magic number
  // and give the same answers.
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    const auto tr = Translations::fromMo(moBytes(kEnglish, bigEndian));
    ASSERT_TRUE(tr.has_value());
    EXPECT_EQ((*tr)("Abandonner"), "Give up");
    EXPECT_EQ((*tr)("Jeu"), "Game");
    // The two-argument call finds the entry keyed by context, byte 4 and text, so the French text
    // alone does not reach it.
    EXPECT_EQ((*tr)("menu", "Meilleurs temps"), "Best times");
    // Without its context the same French text is not that entry.
    EXPECT_EQ((*tr)("Meilleurs temps"), "Meilleurs temps");
    // The header, an empty translation and a text the catalogue lacks stay as they are.
    EXPECT_EQ((*tr)(""), "");
    // An entry whose translation is empty answers with the French text, as an absent entry does.
    EXPECT_EQ((*tr)("Pas encore traduit"), "Pas encore traduit");
    EXPECT_EQ((*tr)("Rejouer"), "Rejouer");
  }
}

TEST(Translations, NoCatalogueSpeaksFrench) {
  // A default Translations holds no catalogue and hands back whatever text it is given, whether or
  // not a context comes with it.
  const Translations french;
  EXPECT_TRUE(french.empty());
  EXPECT_EQ(french("Abandonner"), "Abandonner");
  EXPECT_EQ(french("menu", "Abandonner"), "Abandonner");
}

TEST(Translations, RefusesWhatIsNotACatalogue) {
  const std::vector<std::uint8_t> good = moBytes(kEnglish);
  std::vector<std::uint8_t> wrongMagic = good;
  // Flipping every bit of the first byte spoils the magic number in either byte order.
  wrongMagic[0] ^= 0xff;
  // A string that runs past the end of the file.
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - 5);
  // A table that lies outside the file.
  std::vector<std::uint8_t> tableOutside = good;
  // In the catalogue header the word at offset 16 gives where the translations table starts; these
  // two bytes move that offset far beyond the file's end.
  tableOutside[16] = 0xf0;
  tableOutside[17] = 0xff;
  const std::vector<std::vector<std::uint8_t>> cases = {
      {}, {0xde, 0x12, 0x04, 0x95}, wrongMagic, truncated, tableOutside};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Translations::fromMo(cases[i]).has_value());
  }
  // A path that cannot be opened gives no catalogue rather than an error thrown.
  EXPECT_FALSE(Translations::readMo("/nonexistent/folder/en.mo").has_value());
}

// The option comes first, then each entry of LANGUAGE in order, then the first set of LC_ALL,
// LC_MESSAGES and LANG. An empty variable counts as unset, C names no language, and French is
// chosen when nothing matches. For "de:nl_BE:en_AU:fr", de and nl_BE are not available, en_AU
// falls back to en, which wins before fr is reached.
TEST(Translations, LanguageIsChosenAsTheDesktopChoosesIt) {
  const std::vector<std::string> available = {"fr", "en", "pt_BR"};
  struct Case {
    const char* why;
    std::optional<std::string> option;
    std::map<std::string, std::string> environment;
    const char* chosen;
  };
  const std::vector<Case> cases = {
      {"nothing set", std::nullopt, {}, "fr"},
      {"an English locale", std::nullopt, {{"LANG", "en_US.UTF-8"}}, "en"},
      {"a locale that is not installed is chosen by its name",
       std::nullopt,
       {{"LANG", "en_NZ.ISO-8859-15@euro"}},
       "en"},
      {"a French desktop", std::nullopt, {{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {"a language the game does not have", std::nullopt, {{"LANG", "de_DE.UTF-8"}}, "fr"},
      {"LC_MESSAGES over LANG", std::nullopt, {{"LC_MESSAGES", "en_GB"}, {"LANG", "fr_FR"}}, "en"},
      {"LC_ALL over LC_MESSAGES",
       std::nullopt,
       {{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "en_GB"}},
       "fr"},
      {"LC_ALL=C names no language and hides LANG",
       std::nullopt,
       {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}},
       "fr"},
      {"an empty LC_ALL is not set", std::nullopt, {{"LC_ALL", ""}, {"LANG", "en_US"}}, "en"},
      {"LANGUAGE first", std::nullopt, {{"LANGUAGE", "en"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {"LANGUAGE with C.UTF-8 as the locale",
       std::nullopt,
       {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}},
       "en"},
      {"the first of LANGUAGE's list the game has",
       std::nullopt,
       {{"LANGUAGE", "de:nl_BE:en_AU:fr"}},
       "en"},
      {"a country's own catalogue before its language's",
       std::nullopt,
       {{"LANGUAGE", "pt_BR"}},
       "pt_BR"},
      {"LANGUAGE of none the game has falls to the locale",
       std::nullopt,
       {{"LANGUAGE", "de:it"}, {"LANG", "en_US.UTF-8"}},
       "en"},
      {"--lang over everything", "en", {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {"--lang fr on an English desktop", "fr", {{"LANG", "en_US.UTF-8"}}, "fr"},
      // A language asked for that the game does not have leaves the choice to the desktop.
      {"--lang of a language the game does not have", "xx", {{"LANG", "en_US.UTF-8"}}, "en"},
      {"--lang of a missing language, then LANGUAGE",
       "es",
       {{"LANGUAGE", "pt_BR"}, {"LANG", "en_US.UTF-8"}},
       "pt_BR"},
      {"--lang of a missing language on a desktop of none either",
       "xx",
       {{"LANG", "de_DE.UTF-8"}},
       "fr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The environment is read through this function, so the cases never touch the process's real
    // variables; a name absent from the map reads as unset.
    const LanguageSources sources{c.option, [&](const char* name) -> std::optional<std::string> {
                                    const auto found = c.environment.find(name);
                                    if (found == c.environment.end()) return std::nullopt;
                                    return found->second;
                                  }};
    EXPECT_EQ(chooseLanguage(sources, available), c.chosen);
  }
}

TEST(Translations, SlotsAreFilledInTheTranslationsOrderOrInTheFrenchOneWhenItLosesOne) {
  const std::string_view french = "{tableau} : {time}  {name}";
  struct Case {
    const char* why;
    std::string_view translated;
    const char* line;
  };
  const Case cases[] = {
      {"no translation", french, "007 :  2min 05s  MARIE"},
      {"the slots set out anew", "{tableau}: {time}  {name}", "007:  2min 05s  MARIE"},
      {"the slots in another order", "{name} ({tableau}) {time}", "MARIE (007)  2min 05s"},
      {"a slot lost", "{tableau}: {time}", "007 :  2min 05s  MARIE"},
      {"a slot twice", "{tableau}: {time} {time} {name}", "007 :  2min 05s  MARIE"},
      {"a slot misspelt", "{tableau}: {tiem}  {name}", "007 :  2min 05s  MARIE"},
      {"braces that are no slot stay", "{tableau} {x} {time} {name} {",
       "007 {x}  2min 05s MARIE {"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The translated pattern is used only when it holds each slot of the French one exactly once;
    // a lost, doubled or misspelt slot sends the line back to the French layout. Braces that name
    // no slot stay as written.
    EXPECT_EQ(fillSlots(french, c.translated,
                        {{"tableau", "007"}, {"time", " 2min 05s"}, {"name", "MARIE"}}),
              c.line);
  }
}

TEST(Translations, AFileIsTheLanguagesOwnWhereItHasOneElseTheFrenchOne) {
  testing::ScratchFolder dir;
  const std::string pictures = dir.folder() + "pictures/";
  std::filesystem::create_directories(pictures + "en");
  // A folder under the language's name is not a file, so German keeps the shared menu.png.
  std::filesystem::create_directories(pictures + "de/menu.png");  // a folder, not a file
  for (const std::string file : {"frmQuit.png", "menu.png", "en/frmQuit.png"}) {
    std::ofstream(pictures + file) << "picture";
  }
  struct Case {
    std::string path;
    const char* language;
    std::string file;
  };
  const Case cases[] = {
      {pictures + "frmQuit.png", "fr", pictures + "frmQuit.png"},
      {pictures + "frmQuit.png", "", pictures + "frmQuit.png"},
      {pictures + "frmQuit.png", "en", pictures + "en/frmQuit.png"},
      {pictures + "menu.png", "en", pictures + "menu.png"},
      {pictures + "menu.png", "de", pictures + "menu.png"},
      {pictures + "frmQuit.png", "pt_BR", pictures + "frmQuit.png"},
      {dir.folder() + "catalogue.htm", "en", dir.folder() + "catalogue.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " in " + c.language);
    // A file is taken from the language's subfolder only where one stands there; an empty or
    // French language, or one without its own copy, keeps the path as given.
    EXPECT_EQ(languageFile(c.path, c.language), c.file);
  }
  // French never looks for a folder of its own.
  std::filesystem::create_directories(pictures + "fr");
  std::ofstream(pictures + "fr/frmQuit.png") << "picture";
  // Even with a file in fr/, French keeps the shared path.
  EXPECT_EQ(languageFile(pictures + "frmQuit.png", "fr"), pictures + "frmQuit.png");
}

}  // namespace
}  // namespace kestrano::platform
