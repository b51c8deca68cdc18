// The pictures drawn at 2x and 3x, in every language: each scale folder holds the scaled twin of
// every picture of its language, as the game's picture reader reads it; each twin is exactly k
// times the size of its picture, and is the same drawing: shrunk by averaging each k x k square
// of its pixels it gives the picture at 1x again, within a few levels, yet it is not the picture
// widened, it carries detail finer than a game pixel. And every text keeps to its place at each
// scale, that place being the layout's place k times over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/Languages.h"
#include "assets/PictureImage.h"
#include "game/AssetNames.h"
#include "platform/ImageFile.h"
#include "platform/WindowScale.h"
#include "support/ShrunkPicture.h"
#include "tools/pictures/Pictures.h"
#include "words/Translations.h"

namespace kestrano::testing {
namespace {

namespace fs = std::filesystem;
using platform::Pixel;

constexpr int kTolerance = kShrunkTolerance;

// The pictures folder of a language: French has the pictures' own, another language a folder in
// it.
fs::path languageFolder(const std::string& language) {
  const fs::path pictures = fs::path(KESTRANO_GAME_DIR) / assets::kPictureFolder;
  return french(language) ? pictures : pictures / language;
}

// The pictures of a language at 1x: every picture for French, those with words for another.
std::vector<std::string> picturesAt1x(const std::string& language) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(languageFolder(language))) {
    if (e.is_regular_file() && e.path().extension() == assets::kPictureExtension) {
      names.push_back(e.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// How many k x k squares of the picture hold more than one colour: none in a picture widened
// from 1x.
int squaresWithDetail(const platform::Image& scaled, int k) {
  int detailed = 0;
  for (int y = 0; y + k <= scaled.height(); y += k) {
    for (int x = 0; x + k <= scaled.width(); x += k) {
      bool uniform = true;
      for (int dy = 0; dy < k && uniform; ++dy) {
        for (int dx = 0; dx < k && uniform; ++dx) {
          uniform = scaled.at(x + dx, y + dy) == scaled.at(x, y);
        }
      }
      detailed += !uniform;
    }
  }
  return detailed;
}

struct LanguageScale {
  std::string language;
  int scale;
};

std::vector<LanguageScale> everyLanguageAndScale() {
  std::vector<LanguageScale> all;
  for (const std::string& language : everyLanguage()) {
    for (int scale = 2; scale <= assets::kLargestPictureScale; ++scale) {
      all.push_back({language, scale});
    }
  }
  return all;
}

std::string caseName(const ::testing::TestParamInfo<LanguageScale>& info) {
  return info.param.language + "_" + std::to_string(info.param.scale) + "x";
}

class ScaledPictures : public ::testing::TestWithParam<LanguageScale> {};

TEST_P(ScaledPictures, TheScaleFolderHoldsATwinOfEachPictureAndNothingElse) {
  const auto [language, scale] = GetParam();
  std::set<std::string> expected;
  for (const std::string& picture : picturesAt1x(language)) {
    expected.insert(assets::scaledPicture(picture, scale));
  }
  ASSERT_FALSE(expected.empty());
  const std::string folder = assets::kScaleFolders[static_cast<size_t>(scale - 1)];
  std::set<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(languageFolder(language) / folder)) {
    files.insert(folder + e.path().filename().string());
  }
  EXPECT_EQ(files, expected);
}

TEST_P(ScaledPictures, EachIsItsPictureDrawnKTimesAsLarge) {
  const auto [language, scale] = GetParam();
  for (const std::string& picture : picturesAt1x(language)) {
    SCOPED_TRACE(language + " " + assets::scaledPicture(picture, scale));
    const auto at1x = platform::loadImageFile((languageFolder(language) / picture).string());
    const auto scaled = platform::loadImageFile(
        (languageFolder(language) / assets::scaledPicture(picture, scale)).string());
    ASSERT_TRUE(at1x.has_value());
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->width(), at1x->width() * scale);
    EXPECT_EQ(scaled->height(), at1x->height() * scale);
    const int worst = worstDifference(*at1x, *scaled, scale);
    EXPECT_GE(worst, 0);
    EXPECT_LE(worst, kTolerance);
    EXPECT_GT(squaresWithDetail(*scaled, scale), 0) << "the picture at 1x widened";
  }
}

const pictures::Fonts& fonts() {
  static const pictures::Fonts fonts(KESTRANO_FONT_SANS_BOLD, KESTRANO_FONT_SERIF_BOLD);
  return fonts;
}

pictures::Words wordsOf(const std::string& language) {
  if (french(language)) return {};
  std::optional<Translations> catalogue = Translations::readMo(
      std::string(KESTRANO_GAME_DIR) + "/" + assets::kLocaleFolder + language + ".mo");
  EXPECT_TRUE(catalogue.has_value()) << language;
  return catalogue ? pictures::Words(*catalogue, language) : pictures::Words();
}

TEST_P(ScaledPictures, EachTextKeepsToItsPlaceKTimesTheLayoutsPlace) {
  const auto [language, scale] = GetParam();
  pictures::Words words = wordsOf(language);
  const std::vector<pictures::NamedPicture> at1x = pictures::drawAllPictures(fonts(), words, 1);
  const std::vector<pictures::NamedPicture> scaled =
      pictures::drawAllPictures(fonts(), words, scale);
  ASSERT_EQ(scaled.size(), at1x.size());
  int texts = 0;
  for (size_t i = 0; i < scaled.size(); ++i) {
    SCOPED_TRACE(scaled[i].fileName);
    ASSERT_EQ(scaled[i].texts.size(), at1x[i].texts.size());
    for (size_t j = 0; j < scaled[i].texts.size(); ++j) {
      const pictures::PlacedText& t = scaled[i].texts[j];
      const geometry::Box& layout = at1x[i].texts[j].area;
      EXPECT_TRUE(t.area.x == layout.x * scale && t.area.y == layout.y * scale &&
                  t.area.w == layout.w * scale && t.area.h == layout.h * scale)
          << t.place << ": its place is " << t.area.w << " by " << t.area.h << " at (" << t.area.x
          << ", " << t.area.y << ")";
      EXPECT_TRUE(pictures::inkInside(t)) << t.place << ": \"" << t.text << "\"";
      ++texts;
    }
  }
  EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(EachLanguageAndScale, ScaledPictures,
                         ::testing::ValuesIn(everyLanguageAndScale()), caseName);

// The checks themselves refuse the wrong twins they are there for: the drawing shifted by one of
// its own pixels (across or down), the picture drawn at 1x into the corner of a twin's size, and
// the picture at 1x widened (which shrinks back to itself exactly, but has no detail finer than a
// game pixel). The shift is hardest to see at 3x and on the soft background.
TEST(ScaledPictureComparison, RefusesAShiftedAnUnscaledAndAWidenedTwin) {
  for (const auto& [picture, scale] :
       {std::pair{assets::kSheet, 2}, std::pair{assets::kBackground, 3}}) {
    SCOPED_TRACE(std::string(picture) + " at " + std::to_string(scale) + "x");
    const auto at1x = platform::loadImageFile(picturePath(picture));
    const auto scaled = platform::loadImageFile(picturePath(assets::scaledPicture(picture, scale)));
    ASSERT_TRUE(at1x.has_value());
    ASSERT_TRUE(scaled.has_value());
    ASSERT_LE(worstDifference(*at1x, *scaled, scale), kTolerance);

    const int w = scaled->width(), h = scaled->height();
    platform::Image across(w, h), down(w, h);
    platform::copyRect(*scaled, 0, 0, w - 1, h, across, 1, 0);
    platform::copyRect(*scaled, 0, 0, w, h - 1, down, 0, 1);
    EXPECT_GT(worstDifference(*at1x, across, scale), kTolerance);
    EXPECT_GT(worstDifference(*at1x, down, scale), kTolerance);

    platform::Image unscaled(w, h);
    platform::copyRect(*at1x, 0, 0, at1x->width(), at1x->height(), unscaled, 0, 0);
    EXPECT_GT(worstDifference(*at1x, unscaled, scale), kTolerance);

    const platform::Image widened = platform::scaledImage(*at1x, scale);
    EXPECT_EQ(worstDifference(*at1x, widened, scale), 0);
    EXPECT_EQ(squaresWithDetail(widened, scale), 0);
    EXPECT_GT(squaresWithDetail(*scaled, scale), 0);
  }
}

}  // namespace
}  // namespace kestrano::testing
