// Checks of the help page and the catalogue page written beside the game, in French and in every
// language with a catalogue: well-formed HTML in its language, every link and picture present,
// the pictures as large as the page says, and the texts a player looks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assets/HelpPageCheck.h"
#include "assets/Languages.h"
#include "dialogs/DialogLayout.h"
#include "game/AssetNames.h"
#include "game/MenuLayout.h"
#include "support/ScratchFolder.h"
#include "tools/pictures/MenuTexts.h"
#include "words/Translations.h"

namespace kestrano::pagecheck {
namespace {

namespace fs = std::filesystem;

const fs::path kGameDir = KESTRANO_GAME_DIR;

// Every page in its language: French at the top of the game's folder, each other language's in a
// folder named after it beside each French file. Every language with a catalogue has its pages.
struct LanguagePage {
  fs::path path;
  std::string lang;
};
fs::path helpPage(const std::string& language) {
  return kGameDir / "aidekestrano" / language / "aide.htm";
}
fs::path cataloguePage(const std::string& language) {
  return kGameDir / language / assets::kCatalogue;
}
std::vector<LanguagePage> everyPage() {
  std::vector<LanguagePage> pages = {{kGameDir / assets::kHelpPage, "fr"},
                                     {kGameDir / assets::kCatalogue, "fr"}};
  for (const std::string& language : testing::split(KESTRANO_LANGUAGES)) {
    pages.push_back({helpPage(language), language});
    pages.push_back({cataloguePage(language), language});
  }
  return pages;
}

TEST(PageCheck, FindsTheFaultsOfBrokenPages) {
  const std::string head = "<!DOCTYPE html><html lang=\"fr\"><head><title>T</title></head><body>";
  const std::string tail = "</body></html>";
  EXPECT_TRUE(
      checkPage(head + "<p>a<br>b<img src=\"x.png\" alt=\"x\"></p>" + tail).problems.empty());
  const struct {
    const char* what;
    std::string page;
  } broken[] = {
      {"no doctype", "<html lang=\"fr\"><head><title>T</title></head><body></body></html>"},
      {"no title", "<!DOCTYPE html><html><head><title> </title></head><body></body></html>"},
      {"tags crossed", head + "<div><span></div></span>" + tail},
      {"an item never closed", head + "<ul><li>un</ul>" + tail},
      {"a stray closing tag", head + "</p>" + tail},
      {"a script", head + "<script>alert(1)</script>" + tail},
      {"a picture without alt", head + "<img src=\"x.png\">" + tail},
      {"an unterminated attribute", head + "<a href=\"x.htm>x</a>" + tail},
  };
  for (const auto& b : broken) EXPECT_FALSE(checkPage(b.page).problems.empty()) << b.what;
}

TEST(PageCheck, TellsLocalLinksFromOutsideOnes) {
  for (const char* local : {"images/a.png", "../catalogue.htm", "#chemin", "aide.htm#menus"}) {
    EXPECT_TRUE(isLocal(local)) << local;
  }
  for (const char* outside :
       {"http://example.org/", "https://example.org/a.png", "//example.org/a", "/etc/passwd",
        "file:///tmp/a.htm", "javascript:void(0)", "mailto:a@b"}) {
    EXPECT_FALSE(isLocal(outside)) << outside;
  }
}

TEST(PageCheck, TellsUtf8FromOtherEncodings) {
  EXPECT_TRUE(isUtf8("R\xC3\xA8gle du chemin \xE2\x80\x94 aide"));  // Règle du chemin — aide
  EXPECT_FALSE(isUtf8("R\xE8gle"));                                 // the same in Windows-1252
  EXPECT_FALSE(isUtf8("fin coup\xC3"));                             // a sequence cut short
}

TEST(HelpPage, EveryPageIsWellFormedUtf8InItsLanguage) {
  for (const auto& [path, lang] : everyPage()) {
    const std::string text = testing::readBytes(path);
    ASSERT_FALSE(text.empty()) << path;
    EXPECT_TRUE(isUtf8(text)) << path;
    const Page page = checkPage(text);
    for (const std::string& problem : page.problems) ADD_FAILURE() << path << ": " << problem;
    EXPECT_EQ(page.lang, lang) << path;
    EXPECT_EQ(page.charset, "utf-8") << path;
  }
}

// The width and height stored in a PNG file's header.
std::pair<int, int> pngSize(const fs::path& path) {
  const std::string bytes = testing::readBytes(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    int v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

TEST(HelpPage, EveryLinkAndPictureIsLocalAndPresent) {
  for (const auto& [path, lang] : everyPage()) {
    const Page page = checkPage(testing::readBytes(path));
    const fs::path folder = path.parent_path();
    EXPECT_FALSE(page.links.empty()) << path;
    for (const std::string& link : page.links) {
      ASSERT_TRUE(isLocal(link)) << path << ": " << link;
      const std::size_t hash = link.find('#');
      const std::string file = link.substr(0, hash);
      const fs::path target = file.empty() ? path : (folder / file).lexically_normal();
      ASSERT_TRUE(fs::is_regular_file(target)) << path << ": " << link;
      if (hash != std::string::npos) {
        EXPECT_EQ(checkPage(testing::readBytes(target)).ids.count(link.substr(hash + 1)), 1u)
            << path << ": " << link;
      }
    }
    for (const Page::Image& image : page.images) {
      ASSERT_TRUE(isLocal(image.src)) << path << ": " << image.src;
      const fs::path picture = (folder / image.src).lexically_normal();
      ASSERT_TRUE(fs::is_regular_file(picture)) << path << ": " << image.src;
      // The page reserves the picture's room before it loads: the sizes must agree.
      const auto [width, height] = pngSize(picture);
      EXPECT_EQ(std::to_string(width), image.width) << image.src;
      EXPECT_EQ(std::to_string(height), image.height) << image.src;
    }
  }
}

TEST(HelpPage, ExplainsTheRulesAndNamesEveryMenuItemAndKey) {
  const std::string help = testing::readBytes(kGameDir / assets::kHelpPage);
  const char* const texts[] = {
      // The menus, as the game writes them.
      "« Jeu »", "« Jouer »", "« Pause »", "« Abandon »", "« Meilleurs temps »", "« Quitter »",
      "« A propos »", "« Aide »", "« Nouvelle partie »", "« Charger partie »", "« Abandonner »",
      "« Rejouer »", "« Annuler »", "« Valider »", "« Charger »",
      // The rule of the path, the clock, the hints, the records, the parties.
      "trois segments droits", "deux coudes", "cases vides", "l’anneau vide",
      "4 secondes par tuile", "trait rouge", "3 aides", "meilleur temps", "sauvegarder",
      "« Désolé, le temps imparti est dépassé. »",
      "« Ce nom ne convient pas ou est déjà utilisé. »",
      "« Voulez-vous sauver les données de votre partie ? »",
      "« Quel nom voulez-vous donner à cette partie ? »",
      // The keys, and where the choice of sound is kept.
      "<kbd>Ctrl</kbd>+<kbd>N</kbd>", "<kbd>H</kbd>", "<kbd>P</kbd>", "<kbd>Pause</kbd>",
      "<kbd>F1</kbd>", "<kbd>Ctrl</kbd>+<kbd>Q</kbd>", "<kbd>Ctrl</kbd>+<kbd>W</kbd>",
      "<kbd>Échap</kbd>", "<kbd>M</kbd>", "<kbd>S</kbd>", "kestrano/settings", "--mute",
      // The keys of the keyboard's play, in the board and in the dialogs.
      "<kbd>←</kbd>", "<kbd>→</kbd>", "<kbd>↑</kbd>", "<kbd>↓</kbd>", "<kbd>Espace</kbd>",
      "<kbd>Entrée</kbd>", "<kbd>Tab</kbd>", "<kbd>Maj</kbd>+<kbd>Tab</kbd>",
      "<kbd>Page préc.</kbd>", "<kbd>Page suiv.</kbd>", "<kbd>Début</kbd>", "<kbd>Fin</kbd>",
      "<kbd>F11</kbd>", "--fullscreen"};
  for (const char* text : texts) EXPECT_NE(help.find(text), std::string::npos) << text;

  const std::string catalogue = testing::readBytes(kGameDir / assets::kCatalogue);
  EXPECT_NE(catalogue.find("Kestrano"), std::string::npos);
  EXPECT_NE(catalogue.find("aidekestrano/aide.htm"), std::string::npos);
}

// What each translated help page must say in its own words, beside the texts of the game it
// quotes: the marks it quotes them in, the keys as its keyboards name them, and the rules.
struct PageWords {
  const char* language;
  const char* open;  // the quotation marks round a text of the game
  const char* close;
  const char* ctrl;  // the Control and Escape keys' names
  const char* escape;
  std::vector<const char*> rules;  // the path, the clock, the hints, the records, the saving
  std::vector<const char*> keys;   // the keys of the keyboard's play, as its keyboards name them
};
const PageWords kPageWords[] = {
    {"en",
     "“",
     "”",
     "Ctrl",
     "Esc",
     {"three straight lines", "two turns", "empty cells", "the empty ring", "4 seconds per tile",
      "red line", "3 hints", "best time", "save"},
     {"<kbd>←</kbd>", "<kbd>→</kbd>", "<kbd>↑</kbd>", "<kbd>↓</kbd>", "<kbd>Space</kbd>",
      "<kbd>Enter</kbd>", "<kbd>Tab</kbd>", "<kbd>Shift</kbd>+<kbd>Tab</kbd>", "<kbd>Page Up</kbd>",
      "<kbd>Page Down</kbd>", "<kbd>Home</kbd>", "<kbd>End</kbd>"}},
    {"de",
     "„",
     "“",
     "Strg",
     "Esc",
     {"drei geraden Strecken", "zwei Knicken", "leere Felder", "den leeren Ring",
      "4 Sekunden pro Stein", "rote Linie", "3 Tipps", "Bestzeit", "speichern"},
     {"<kbd>←</kbd>", "<kbd>→</kbd>", "<kbd>↑</kbd>", "<kbd>↓</kbd>", "<kbd>Leertaste</kbd>",
      "<kbd>Eingabetaste</kbd>", "<kbd>Tab</kbd>", "<kbd>Umschalt</kbd>+<kbd>Tab</kbd>",
      "<kbd>Bild ↑</kbd>", "<kbd>Bild ↓</kbd>", "<kbd>Pos1</kbd>", "<kbd>Ende</kbd>"}},
};

const PageWords* pageWords(const std::string& language) {
  for (const PageWords& words : kPageWords) {
    if (language == words.language) return &words;
  }
  return nullptr;
}

class TranslatedHelpPage : public ::testing::TestWithParam<std::string> {};

// A translated page shows the pictures drawn with its language's words, and the shared ones for
// the rest.
TEST_P(TranslatedHelpPage, ShowsThePicturesWithItsOwnWords) {
  const std::string& language = GetParam();
  const Page page = checkPage(testing::readBytes(helpPage(language)));
  const fs::path ownImages = kGameDir / "aidekestrano/images" / language;
  int own = 0;
  for (const Page::Image& image : page.images) {
    const fs::path picture = (helpPage(language).parent_path() / image.src).lexically_normal();
    if (fs::exists(ownImages / picture.filename())) {
      EXPECT_EQ(picture.parent_path(), ownImages.lexically_normal()) << image.src;
      ++own;
    }
  }
  EXPECT_EQ(own, 2);  // the two menus
}

// A translated page quotes the menus and the dialogs with the words its language's pictures show,
// taken from its catalogue, and gives the rules, the keys and the settings.
TEST_P(TranslatedHelpPage, NamesEveryMenuItemKeyAndDialogAsThePicturesDo) {
  const std::string& language = GetParam();
  const PageWords* words = pageWords(language);
  ASSERT_NE(words, nullptr) << "the words the " << language
                            << " help page must hold are not in kPageWords";
  const std::optional<Translations> texts =
      Translations::readMo((kGameDir / "locale" / (language + ".mo")).string());
  ASSERT_TRUE(texts.has_value());
  const std::string help = testing::readBytes(helpPage(language));
  auto marked = [&](std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return words->open + text + words->close;
  };
  auto quoted = [&](std::string_view french) { return marked(std::string((*texts)(french))); };
  std::vector<std::string> expected = {
      quoted(pictures::kJeuButton), quoted(pictures::kProposButton), quoted("Pause"),
      marked(std::string((*texts)("button that ends the pause", "Pause")))};
  for (const menus::MenuRow& row : menus::kMenuRows) {
    if (row.face == menus::Face::Item) expected.push_back(quoted(row.text));
  }
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    for (const dialogs::Button& b : d.buttons) {
      if (b.labelContext == nullptr && d.id != dialogs::DialogId::frmListeBest) {
        expected.push_back(quoted(b.label));
      }
    }
  }
  for (const char* french : {"Entrez votre nom", "Désolé, le temps imparti\nest dépassé.",
                             "Voulez-vous vraiment\nquitter le jeu ?",
                             "Voulez-vous sauver\nles données\nde votre partie ?",
                             "Quel nom voulez-vous\ndonner à cette partie ?",
                             "Partie terminée,\ntous les tableaux\nont été résolus."}) {
    expected.push_back(quoted(french));
  }
  expected.insert(expected.end(), words->rules.begin(), words->rules.end());
  const std::string ctrl = std::string("<kbd>") + words->ctrl + "</kbd>+";
  const std::string escape = std::string("<kbd>") + words->escape + "</kbd>";
  expected.insert(expected.end(), {ctrl + "<kbd>N</kbd>", "<kbd>H</kbd>", "<kbd>P</kbd>",
                                   "<kbd>Pause</kbd>", "<kbd>F1</kbd>", ctrl + "<kbd>Q</kbd>",
                                   ctrl + "<kbd>W</kbd>", escape, "<kbd>M</kbd>", "<kbd>S</kbd>"});
  expected.insert(expected.end(), words->keys.begin(), words->keys.end());
  expected.insert(expected.end(),
                  {"kestrano/settings", "--mute", "<kbd>F11</kbd>", "--fullscreen"});
  for (const std::string& text : expected) EXPECT_NE(help.find(text), std::string::npos) << text;

  const std::string catalogue = testing::readBytes(cataloguePage(language));
  EXPECT_NE(catalogue.find("Kestrano"), std::string::npos);
  EXPECT_NE(catalogue.find("../aidekestrano/" + language + "/aide.htm"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TranslatedHelpPage,
                         ::testing::ValuesIn(testing::split(KESTRANO_LANGUAGES)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace kestrano::pagecheck
