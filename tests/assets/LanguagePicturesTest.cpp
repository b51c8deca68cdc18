// The pictures with words, in each language the game has: drawn for every language, each the
// size of the French one and the same pixels outside the places of its texts (so its drawing
// and the click areas laid over it are unchanged), and every text's ink inside its place,
// measured on the built files' pixels against the same picture drawn with no words at all.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/Languages.h"
#include "assets/PictureImage.h"
#include "tools/pictures/Pictures.h"
#include "words/Translations.h"

namespace kestrano::testing {
namespace {

namespace fs = std::filesystem;
using pictures::NamedPicture;
using pictures::PlacedText;

// The built picture of a language: French keeps the pictures' folder, another language has a
// folder of its own in it.
std::string builtPath(const std::string& language, const std::string& fileName) {
  return french(language) ? picturePath(fileName) : picturePath(language + "/" + fileName);
}

const pictures::Fonts& fonts() {
  static const pictures::Fonts fonts(KESTRANO_FONT_SANS_BOLD, KESTRANO_FONT_SERIF_BOLD);
  return fonts;
}

// Every picture drawn again in the language, for the places of its texts.
std::vector<NamedPicture> drawnIn(const std::string& language) {
  pictures::Words words;
  if (!french(language)) {
    std::optional<Translations> catalogue =
        Translations::readMo(std::string(KESTRANO_GAME_DIR) + "/locale/" + language + ".mo");
    EXPECT_TRUE(catalogue.has_value()) << language;
    if (catalogue) words = pictures::Words(*catalogue, language);
  }
  return pictures::drawAllPictures(fonts(), words);
}

// A picture with no words at all, read back as a file is, so that it compares with the files.
std::vector<Image> bareImages(const std::vector<NamedPicture>& named) {
  pictures::Words none = pictures::Words::none();
  std::vector<NamedPicture> bare = pictures::drawAllPictures(fonts(), none);
  const fs::path file =
      fs::temp_directory_path() / ("kestrano-bare-" + std::to_string(::getpid()) + ".webp");
  std::vector<Image> images;
  for (size_t i = 0; i < named.size(); ++i) {
    EXPECT_EQ(bare[i].fileName, named[i].fileName);
    EXPECT_TRUE(bare[i].picture->writeWebp(file.string()));
    images.push_back(loadImage(file.string()));
  }
  fs::remove(file);
  return images;
}

bool inArea(const geometry::Box& a, int x, int y) {
  return x >= a.x && y >= a.y && x < a.x + a.w && y < a.y + a.h;
}

bool inAnyArea(const std::vector<PlacedText>& texts, int x, int y) {
  for (const PlacedText& t : texts) {
    if (inArea(t.area, x, y)) return true;
  }
  return false;
}

// The pictures of a language other than French.
class TranslatedPictures : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslatedPictures, EveryPictureWithWordsIsDrawnAndOnlyThose) {
  const std::string language = GetParam();
  std::set<std::string> withWords;
  for (const NamedPicture& p : drawnIn(language)) {
    if (!p.texts.empty()) withWords.insert(p.fileName);
  }
  // The menus, the window's title strip, the dialog faces and the victory word at least.
  for (const char* name : {assets::kBackground, assets::kSheet, assets::kMnuJeuBase1,
                           assets::kMnuJeuBase2, assets::kMnuPropBase, "frmQuit.webp"}) {
    EXPECT_TRUE(withWords.count(name)) << name;
  }
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(builtPath(language, ""))) {
    // The folders of the pictures at the larger scales are checked with those pictures.
    if (e.is_regular_file()) files.insert(e.path().filename().string());
  }
  EXPECT_EQ(files, withWords) << "pictures/" << language << "/ holds another set of pictures";
}

TEST_P(TranslatedPictures, OutsideTheTextsEachPictureIsTheFrenchOne) {
  const std::string language = GetParam();
  for (const NamedPicture& p : drawnIn(language)) {
    if (p.texts.empty()) continue;
    SCOPED_TRACE(language + "/" + p.fileName);
    const Image here = loadImage(builtPath(language, p.fileName));
    const Image frenchOne = loadPicture(p.fileName);
    ASSERT_TRUE(here.loaded());
    ASSERT_EQ(here.width, frenchOne.width);
    ASSERT_EQ(here.height, frenchOne.height);
    int differing = 0;
    for (int y = 0; y < here.height; ++y) {
      for (int x = 0; x < here.width; ++x) {
        if (here.at(x, y) == frenchOne.at(x, y) || inAnyArea(p.texts, x, y)) continue;
        if (++differing == 1)
          ADD_FAILURE() << "first differing pixel at (" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedPictures,
                         ::testing::ValuesIn(split(KESTRANO_LANGUAGES)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The pictures of every language, French included.
class LanguagePictures : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguagePictures, EachTextsInkLiesInItsPlace) {
  const std::string language = GetParam();
  const std::vector<NamedPicture> drawn = drawnIn(language);
  const std::vector<Image> bare = bareImages(drawn);
  ASSERT_EQ(bare.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    const NamedPicture& p = drawn[i];
    if (p.texts.empty()) continue;
    SCOPED_TRACE(language + " " + p.fileName);
    const Image here = loadImage(builtPath(language, p.fileName));
    ASSERT_TRUE(here.loaded());
    ASSERT_EQ(here.width, bare[i].width);
    ASSERT_EQ(here.height, bare[i].height);
    // Ink is every pixel the words changed; none lies outside the places of the texts.
    int outside = 0;
    for (int y = 0; y < here.height; ++y) {
      for (int x = 0; x < here.width; ++x) {
        if (here.at(x, y) == bare[i].at(x, y) || inAnyArea(p.texts, x, y)) continue;
        if (++outside == 1)
          ADD_FAILURE() << "ink outside every place at (" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(outside, 0);
    // And every text is there: a text with letters inks its place.
    for (const PlacedText& t : p.texts) {
      if (t.text.find_first_not_of(" \n") == std::string::npos) continue;
      int inked = 0;
      for (int y = t.area.y; y < t.area.y + t.area.h; ++y) {
        for (int x = t.area.x; x < t.area.x + t.area.w; ++x) {
          inked += here.inside(x, y) && here.at(x, y) != bare[i].at(x, y);
        }
      }
      EXPECT_GT(inked, 0) << t.place << ": \"" << t.text << "\" left no ink in its place";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguagePictures, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace kestrano::testing
