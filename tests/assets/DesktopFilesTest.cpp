// The words of the files the desktop shows beside the game: each manual page names the menus and
// their rows as the game shows them in the page's language, and points to its neighbours; the
// menu entry is found by searching "game" in every language the game speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Languages.h"
#include "game/MenuLayout.h"
#include "system/FileReading.h"
#include "tools/pictures/MenuTexts.h"
#include "words/Translations.h"

namespace kestrano {
namespace {

const std::filesystem::path kDist = std::filesystem::path(KESTRANO_SOURCE_DIR) / "dist";

// The texts of `language` as the game shows them: French as written, others from their catalogue.
Translations texts(const std::string& language) {
  if (testing::french(language)) return {};
  const auto read =
      Translations::readMo(std::string(KESTRANO_GAME_DIR) + "/locale/" + language + ".mo");
  EXPECT_TRUE(read) << "no catalogue for " << language;
  return read ? *read : Translations{};
}

// Every manual page by its language: kestrano.6 is English, kestrano.<language>.6 the others.
std::map<std::string, std::filesystem::path> manualPages() {
  std::map<std::string, std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(kDist)) {
    const std::string name = entry.path().filename().string();
    const std::string_view prefix = "kestrano.", suffix = ".6";
    if (name == "kestrano.6") {
      pages["en"] = entry.path();
    } else if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
               name.ends_with(suffix)) {
      const std::string language =
          name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
      const auto letter = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
      };
      if (std::all_of(language.begin(), language.end(), letter)) pages[language] = entry.path();
    }
  }
  return pages;
}

// The body of the section headed `heading` (".SH heading" or ".SH \"heading\""), up to the next.
std::string section(const std::string& page, const std::string& heading) {
  std::istringstream lines(page);
  std::string body;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SH ", 0) == 0) {
      std::string name = line.substr(4);
      if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
      inside = name == heading;
      continue;
    }
    if (inside) body += line + '\n';
  }
  return body;
}

// Whether `text` holds `words` standing alone, not inside a longer word.
bool hasWords(const std::string& text, const std::string& words) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
    const std::size_t end = at + words.size();
    if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) {
      return true;
    }
  }
  return false;
}

// The headings of the menus' and the neighbours' sections in each page's language. A page in a
// new language adds its own here.
const std::map<std::string, std::pair<std::string, std::string>> kHeadings = {
    {"de", {"MENÜS", "SIEHE AUCH"}},
    {"en", {"MENUS", "SEE ALSO"}},
    {"fr", {"MENUS", "VOIR AUSSI"}},
};

TEST(ManualPages, NameTheMenusAsTheGameShowsThemInThePagesLanguage) {
  const auto pages = manualPages();
  ASSERT_TRUE(pages.count("en") && pages.count("fr")) << "the English and French pages";
  for (const auto& [language, path] : pages) {
    SCOPED_TRACE(path.filename().string());
    ASSERT_TRUE(kHeadings.count(language)) << "no headings known for " << language;
    const std::string page = system::readWholeFile(path.string()).value_or("");
    const std::string menus = section(page, kHeadings.at(language).first);
    ASSERT_FALSE(menus.empty()) << "no section " << kHeadings.at(language).first;
    const Translations tr = texts(language);
    std::vector<const char*> names{pictures::kJeuButton, pictures::kProposButton};
    for (const menus::MenuRow& row : menus::kMenuRows) names.push_back(row.text);
    for (const char* french : names) {
      const std::string shown(tr(french));
      EXPECT_TRUE(hasWords(menus, shown)) << "the menus do not name \"" << shown << "\"";
      if (shown != french) {
        EXPECT_FALSE(hasWords(page, french)) << "the page names \"" << french << "\" in French";
      }
    }
  }
}

TEST(ManualPages, PointToTheirNeighbours) {
  for (const auto& [language, path] : manualPages()) {
    SCOPED_TRACE(path.filename().string());
    ASSERT_TRUE(kHeadings.count(language)) << "no headings known for " << language;
    const std::string page = system::readWholeFile(path.string()).value_or("");
    const std::string seeAlso = section(page, kHeadings.at(language).second);
    // Each neighbour as man writes a reference: its name in bold, its section after it.
    for (const char* neighbour : {"xdg-open (1)", "locale (7)"}) {
      EXPECT_NE(seeAlso.find(std::string(".BR ") + neighbour), std::string::npos)
          << "no " << neighbour << " in " << kHeadings.at(language).second;
    }
  }
}

// A search in the desktop's menu for "game" finds the game whatever the desktop's language:
// English in the plain Keywords, every other language the game speaks in its own.
TEST(DesktopEntry, KeywordsHoldGameInEveryLanguage) {
  const std::string entry =
      system::readWholeFile((kDist / "kestrano.desktop").string()).value_or("");
  for (const std::string& language : testing::everyLanguage()) {
    SCOPED_TRACE(language);
    const std::string key = language == "en" ? "Keywords=" : "Keywords[" + language + "]=";
    const auto start = entry.find("\n" + key);
    ASSERT_NE(start, std::string::npos) << "no " << key;
    const std::size_t from = start + 1 + key.size();
    std::string keywords = ";";
    keywords.append(entry, from, entry.find('\n', from) - from);
    EXPECT_NE(keywords.find(";game;"), std::string::npos) << keywords;
  }
}

}  // namespace
}  // namespace kestrano
