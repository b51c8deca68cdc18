// The generated pictures: each one present at its exact size, the fonts beside the program, and
// the same bytes every time the generator runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "assets/PictureImage.h"
#include "dialogs/DialogLayout.h"
#include "game/AssetNames.h"
#include "game/Geometry.h"
#include "platform/ImageFile.h"
#include "support/ScratchFolder.h"

namespace kestrano::testing {
namespace {

using namespace geometry;

struct PictureSize {
  std::string fileName;
  int width;
  int height;
};

std::vector<PictureSize> everyPicture() {
  std::vector<PictureSize> all = {
      {assets::kSheet, kSheetWidth, kSheetHeight},
      {assets::kBackground, kWindowWidth, kWindowHeight},
      {assets::kMnuJeuBase1, 192, 500},
      {assets::kMnuJeuBase2, 192, 625},
      {assets::kMnuPropBase, 224, 200},
      {assets::kClockBar, 16, 10},
      {assets::kHintSymbols, 60, 20},
      {assets::kBall, 20, 20},
      {assets::kMark, 39, 59},
      {assets::kIcon, 32, 32},
      {assets::kHandPointer, 32, 32},
  };
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    all.push_back({std::string(d.name) + ".png", d.width, d.height});
  }
  return all;
}

TEST(PictureFiles, EveryPictureHasItsExactSize) {
  for (const PictureSize& p : everyPicture()) {
    SCOPED_TRACE(p.fileName);
    Image image = loadPicture(p.fileName);
    ASSERT_TRUE(image.loaded());
    EXPECT_EQ(image.width, p.width);
    EXPECT_EQ(image.height, p.height);
  }
}

TEST(PictureFiles, TwelveDialogFacesOfTheRightSizes) {
  ASSERT_EQ(dialogs::kDialogCount, 12);
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    bool list = d.id == dialogs::DialogId::frmListeBest;
    EXPECT_EQ(d.width, list ? 420 : 320) << d.name;
    EXPECT_EQ(d.height, list ? 461 : 320) << d.name;
  }
}

TEST(PictureFiles, TheHandPointerIsTransparentAroundTheHand) {
  Image hand = loadPicture(assets::kHandPointer);
  ASSERT_TRUE(hand.loaded());
  EXPECT_EQ(hand.alpha(0, 0), 0);
  EXPECT_EQ(hand.alpha(31, 0), 0);
  EXPECT_EQ(hand.alpha(31, 31), 0);
  // The finger reaches the top rows, where the pointer's hot spot lies.
  int opaqueAtTop = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < hand.width; ++x) opaqueAtTop += hand.alpha(x, y) == 255;
  }
  EXPECT_GT(opaqueAtTop, 3);
}

TEST(PictureFiles, TheSelectionMarkIsAFrameWithAClearInside) {
  Image mark = loadPicture(assets::kMark);
  ASSERT_TRUE(mark.loaded());
  EXPECT_EQ(mark.alpha(kMarkWidth / 2, kMarkHeight / 2), 0);
  EXPECT_EQ(mark.alpha(10, 20), 0);
  EXPECT_EQ(mark.alpha(2, kMarkHeight / 2), 255);
  EXPECT_EQ(mark.alpha(kMarkWidth / 2, 2), 255);
  EXPECT_EQ(mark.alpha(kMarkWidth - 3, kMarkHeight / 2), 255);
  EXPECT_EQ(mark.alpha(kMarkWidth / 2, kMarkHeight - 3), 255);
}

TEST(PictureFiles, TheFontsLieBesideTheProgram) {
  for (const char* font : {assets::kFontBold, assets::kFontRegular}) {
    std::filesystem::path path =
        std::filesystem::path(KESTRANO_GAME_DIR) / assets::kFontFolder / font;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }
}

TEST(PictureFiles, TheGeneratorWritesTheSameBytesAgain) {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestrano-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string command =
      std::string("\"") + KESTRANO_GAME_DIR + "/kestrano_pictures\" \"" + folder.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const PictureSize& p : everyPicture()) {
    SCOPED_TRACE(p.fileName);
    std::string again = readBytes(folder / p.fileName);
    EXPECT_FALSE(again.empty());
    EXPECT_TRUE(again == readBytes(picturePath(p.fileName)));
  }
  for (const assets::QuickPicture& p : assets::kReadAtStart) {
    EXPECT_TRUE(readBytes(folder / p.qoi) == readBytes(picturePath(p.qoi))) << p.qoi;
  }
  std::filesystem::remove_all(folder);
}

// The pictures read before the first frame are read from their QOI twins: the game sees the very
// pixels its PNG decoder would give, alpha included.
TEST(PictureFiles, EachPictureReadAtStartIsItsPngPixelForPixel) {
  for (const assets::QuickPicture& p : assets::kReadAtStart) {
    SCOPED_TRACE(p.qoi);
    const auto png = platform::loadImageFile(picturePath(p.png));
    const auto qoi = platform::loadImageFile(picturePath(p.qoi));
    ASSERT_TRUE(png.has_value());
    ASSERT_TRUE(qoi.has_value());
    EXPECT_EQ(qoi->width(), png->width());
    EXPECT_EQ(qoi->height(), png->height());
    EXPECT_TRUE(qoi->pixels() == png->pixels());
  }
}

}  // namespace
}  // namespace kestrano::testing
