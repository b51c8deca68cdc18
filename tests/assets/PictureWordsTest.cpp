// The words on the built pictures, read back from their pixels: every text of the title strip,
// the menus, the dialog faces and the victory tiles is found at its place, in French and in every
// language with a catalogue. The places and the French words are written here as the game's rules
// give them, and another language's words are read from its catalogue's source, so the check owes
// nothing to the tables the pictures are painted from.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/Languages.h"
#include "assets/PictureImage.h"
#include "support/ContinuousIntegration.h"
#include "support/TextReading.h"

namespace kestrano::testing {
namespace {

struct Area {
  int x, y, w, h;
};

// A text at its place on a picture: the French words (with the line breaks the face paints), and
// the context that tells the catalogue which translation they take where one word has several.
struct PaintedText {
  const char* picture;
  Area area;
  TextLayout layout;
  const char* french;
  const char* context = nullptr;
  bool translated = true;  // false: the same in every language
  int tiles = 1;  // a word painted a letter on each of this many tiles, the area the first one's
  bool upsideDown = false;
};

// A framed button's label lies inside its two-pixel frame.
Area insideFrame(Area button) {
  return {button.x + 3, button.y + 3, button.w - 6, button.h - 6};
}

PaintedText button(const char* picture, Area rect, const char* label,
                   const char* context = nullptr) {
  return {picture, insideFrame(rect), TextLayout::Line, label, context};
}

// Words on one line, and words on several.
PaintedText line(const char* picture, Area area, const char* french) {
  return {picture, area, TextLayout::Line, french};
}
PaintedText lines(const char* picture, Area area, const char* french) {
  return {picture, area, TextLayout::Block, french};
}

// Every painted text of the dialog faces: the faces' words and buttons, at their places.
const std::vector<PaintedText> kDialogTexts = {
    button("frmChoix.webp", {80, 119, 160, 41}, "Nouvelle partie"),
    button("frmChoix.webp", {81, 170, 159, 40}, "Charger partie"),
    lines("frmQuit.webp", {40, 118, 240, 50}, "Voulez-vous vraiment\nquitter le jeu ?"),
    button("frmQuit.webp", {60, 181, 81, 41}, "Oui"),
    button("frmQuit.webp", {181, 178, 80, 43}, "Non"),
    button("frmAbandon.webp", {80, 120, 160, 40}, "Abandonner"),
    button("frmAbandon.webp", {80, 170, 161, 40}, "Rejouer"),
    button("frmAbandon.webp", {80, 220, 160, 40}, "Annuler"),
    lines("frmPerdu.webp", {40, 113, 240, 50}, "Désolé, le temps imparti\nest dépassé."),
    button("frmPerdu.webp", {80, 169, 161, 40}, "Rejouer"),
    button("frmPerdu.webp", {80, 218, 160, 40}, "Annuler"),
    button("frmPause.webp", {81, 140, 159, 40}, "Pause", "button that ends the pause"),
    lines("frmFini.webp", {52, 88, 216, 70},
          "Partie terminée,\ntous les tableaux\nont été résolus."),
    line("frmFini.webp", {36, 176, 248, 24}, "Choisissez une autre partie"),
    // "min" and "s" between the digit places (x 110..126, 178..210).
    line("frmBest.webp", {130, 122, 46, 22}, "min"),
    line("frmBest.webp", {213, 122, 20, 22}, "s"),
    lines("frmBest.webp", {62, 178, 196, 70},
          "Vous venez d'établir\nle meilleur temps\npour ce tableau"),
    // The list's title strip, and the "x" of its close box at the strip's right end.
    line("frmListeBest.webp", {0, 0, 396, 24}, "Meilleurs temps"),
    {"frmListeBest.webp", insideFrame({396, 0, 22, 23}), TextLayout::Line, "x", nullptr, false},
    // The questions lie between the emblem (down to y 105) and the buttons or the text box.
    lines("frmSauvePartie.webp", {44, 106, 232, 72},
          "Voulez-vous sauver\nles données\nde votre partie ?"),
    button("frmSauvePartie.webp", {60, 181, 81, 41}, "Oui"),
    button("frmSauvePartie.webp", {181, 178, 80, 43}, "Non"),
    line("frmNom.webp", {50, 106, 220, 42}, "Entrez votre nom"),
    button("frmNom.webp", {80, 220, 159, 40}, "Valider"),
    // The question lies under the place of the warning that covers it when a name is refused.
    lines("frmNomPartie.webp", {44, 109, 232, 55}, "Quel nom voulez-vous\ndonner à cette partie ?"),
    button("frmNomPartie.webp", {60, 210, 90, 40}, "Valider"),
    button("frmNomPartie.webp", {170, 210, 90, 40}, "Annuler"),
    button("frmFile.webp", {60, 211, 90, 40}, "Charger"),
    button("frmFile.webp", {170, 210, 90, 40}, "Annuler"),
    // Above the field where the game writes what was not written and why.
    lines("frmEchec.webp", {66, 72, 188, 48}, "Enregistrement\nimpossible"),
    button("frmEchec.webp", {110, 226, 100, 40}, "OK"),
};

// The title strip: the two menu buttons' words and, in the middle of the drag area (x 209..753),
// the game's name between its two small yin-yang ornaments.
const std::vector<PaintedText> kTitleStripTexts = {
    line("background.webp", {0, 0, 100, 24}, "Jeu"),
    line("background.webp", {100, 0, 100, 24}, "A propos"),
    {"background.webp", {431, 1, 101, 22}, TextLayout::Line, "Kestrano", nullptr, false},
};

// Every row of every state of the menus' columns: each state is a whole menu, its rows greyed or
// highlighted as the state shows them, and every row keeps its words in every state. A row's words
// lie inside the menu's frame and the highlight's rim.
std::vector<PaintedText> menuTexts() {
  std::vector<PaintedText> texts;
  struct Row {
    int top;
    const char* words;
  };
  constexpr Row kJeuRows[] = {
      {0, "Jouer"}, {24, "Pause"}, {48, "Abandon"}, {74, "Meilleurs temps"}, {100, "Quitter"}};
  for (auto [file, states] : {std::pair{"menu_jeu_idle.webp", 4}, {"menu_jeu_play.webp", 5}}) {
    for (int state = 0; state < states; ++state) {
      for (const Row& row : kJeuRows) {
        texts.push_back(
            {file, {5, 125 * state + row.top + 3, 182, 18}, TextLayout::Line, row.words});
      }
    }
  }
  // The "A propos" menu: "Aide", and the catalogue panel (top 29, 70 high) with the book at its
  // left, its title in the upper half and the invitation in the lower, inside its gold line.
  for (int state = 0; state < 2; ++state) {
    const int top = 100 * state;
    texts.push_back({"menu_propos.webp", {5, top + 3, 214, 18}, TextLayout::Line, "Aide"});
    texts.push_back({"menu_propos.webp", {52, top + 33, 164, 31}, TextLayout::Line, "Catalogue"});
    texts.push_back({"menu_propos.webp",
                     {52, top + 64, 164, 29},
                     TextLayout::Line,
                     "tous nos jeux de patience"});
  }
  return texts;
}

// The victory word, a letter on each of eight tiles, columns 6 to 13 of the sheet: row 8 (y 480)
// upright, row 9 (y 540) each letter upside down on its tile. A tile's ivory face is the 36 by 55
// at its cell's corner, the rest is its side; the letters are read on the faces laid side by side.
constexpr const char* kVictoryContext = "victory word on eight tiles";
constexpr int kTileStep = 40;

std::vector<PaintedText> victoryTexts() {
  std::vector<PaintedText> texts;
  for (bool upsideDown : {false, true}) {
    texts.push_back({"sheet.webp",
                     {6 * kTileStep + 4, (upsideDown ? 540 : 480) + 4, 29, 48},
                     TextLayout::Line,
                     "VICTOIRE",
                     kVictoryContext,
                     true,
                     8,
                     upsideDown});
  }
  return texts;
}

// The area of a text, its tiles' areas side by side for a word on tiles.
TextArea cut(const Image& picture, const PaintedText& t) {
  TextArea joined{t.area.w * t.tiles, t.area.h, {}};
  joined.pixels.resize(static_cast<size_t>(joined.width) * joined.height);
  for (int tile = 0; tile < t.tiles; ++tile) {
    const TextArea one = cutTextArea(picture, t.area.x + kTileStep * tile, t.area.y, t.area.w,
                                     t.area.h, t.upsideDown);
    for (int y = 0; y < one.height; ++y) {
      std::copy_n(one.pixels.begin() + static_cast<std::ptrdiff_t>(y) * one.width, one.width,
                  joined.pixels.begin() + static_cast<std::ptrdiff_t>(y) * joined.width +
                      static_cast<std::ptrdiff_t>(tile) * one.width);
    }
  }
  return joined;
}

// The digit strip of the sheet (row 8, x 0..159, y 490..509: the digits 0 to 9 side by side),
// and the tableau number's panel of the background (x 28..75, y 578..597), showing 000 until the
// game draws the number over it.
const std::vector<PaintedText> kDigits = {
    {"sheet.webp", {0, 490, 160, 20}, TextLayout::Line, "0123456789", nullptr, false},
    {"background.webp", {28, 578, 48, 20}, TextLayout::Line, "000", nullptr, false},
};

std::vector<PaintedText> everyPaintedText() {
  std::vector<PaintedText> all = kTitleStripTexts;
  for (const auto& part : {menuTexts(), kDialogTexts, victoryTexts(), kDigits}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// A catalogue's source, read here on its own: msgid (with its context) to msgstr.
std::string unquoted(const std::string& line) {
  const size_t open = line.find('"'), close = line.rfind('"');
  std::string out;
  for (size_t i = open + 1; i < close; ++i) {
    if (line[i] == '\\' && i + 1 < close) {
      ++i;
      out += line[i] == 'n' ? '\n' : line[i];
    } else {
      out += line[i];
    }
  }
  return out;
}

std::map<std::string, std::string> readPo(const std::string& path) {
  std::map<std::string, std::string> entries;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string context, id, translation, line, *field = nullptr;
  auto keep = [&] {
    if (!id.empty()) entries[context + '\x04' + id] = translation;
    context.clear(), id.clear(), translation.clear();
    field = nullptr;
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgctxt ", 0) == 0) {
      keep();
      field = &context;
    } else if (line.rfind("msgid ", 0) == 0) {
      if (field != &context) keep();
      field = &id;
    } else if (line.rfind("msgstr ", 0) == 0) {
      field = &translation;
    } else if (line.rfind('"', 0) != 0 || field == nullptr) {
      continue;
    }
    *field += unquoted(line);
  }
  keep();
  return entries;
}

// A language's pictures lie in its folder of the pictures' folder, French's at the top.
std::string folderOf(const std::string& language) {
  return french(language) ? std::string() : language + "/";
}

std::string wordsIn(const std::string& language, const PaintedText& t) {
  if (french(language) || !t.translated) return t.french;
  static std::map<std::string, std::map<std::string, std::string>> catalogues;
  auto [catalogue, fresh] = catalogues.try_emplace(language);
  if (fresh) {
    catalogue->second = readPo(std::string(KESTRANO_SOURCE_DIR) + "/po/" + language + ".po");
  }
  const auto found =
      catalogue->second.find(std::string(t.context ? t.context : "") + '\x04' + t.french);
  EXPECT_TRUE(found != catalogue->second.end() && !found->second.empty())
      << "no " << language << " for \"" << t.french << "\"";
  return found == catalogue->second.end() ? std::string() : found->second;
}

class PictureWordsTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (const std::string& missing = textReaderMissing(); !missing.empty()) {
      if (testing::underContinuousIntegration()) FAIL() << missing;
      GTEST_SKIP() << missing;
    }
  }
};

// All the language's pictures at once: the engine starts once for each layout of text.
TEST_P(PictureWordsTest, EveryTextReadsAsItsWordsAtItsPlace) {
  const std::string& language = GetParam();
  const std::string folder = folderOf(language);
  const std::vector<PaintedText> all = everyPaintedText();
  std::map<std::string, Image> pictures;
  for (const PaintedText& t : all) {
    auto [picture, fresh] = pictures.try_emplace(t.picture);
    if (fresh) picture->second = loadPicture(folder + picture->first);
    ASSERT_TRUE(picture->second.loaded()) << folder << t.picture;
  }
  for (TextLayout layout : {TextLayout::Block, TextLayout::Line}) {
    std::vector<const PaintedText*> texts;
    std::vector<TextArea> areas;
    for (const PaintedText& t : all) {
      if (t.layout != layout) continue;
      texts.push_back(&t);
      areas.push_back(cut(pictures.at(t.picture), t));
    }
    const std::vector<std::string> read = readText(areas, layout, language);
    for (size_t i = 0; i < texts.size(); ++i) {
      const Area& a = texts[i]->area;
      EXPECT_TRUE(readsAs(read[i], wordsIn(language, *texts[i])))
          << folder << texts[i]->picture << " at (" << a.x << ", " << a.y << ", " << a.w << ", "
          << a.h << ")";
    }
  }
}

// French, and every language the build has a catalogue of.
INSTANTIATE_TEST_SUITE_P(EveryPicture, PictureWordsTest, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace kestrano::testing
