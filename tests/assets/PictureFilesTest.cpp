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

// One picture the tests expect, by file name, with the width and height its file must have at
// scale 1.
struct PictureSize {
  std::string fileName;
  int width;
  int height;
};

// The fixed pictures, then one face per entry of kDialogs, so a dialog added to the layout table
// is checked for size, format and repeatable output with no change to this list.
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
    all.push_back({assets::dialogFace(d.name), d.width, d.height});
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

// The count is asserted first, so adding or removing a dialog fails here before any size is
// compared; the list dialog (frmListeBest) is 420 by 461 and every other dialog is 320 by 320.
TEST(PictureFiles, ThirteenDialogFacesOfTheRightSizes) {
  ASSERT_EQ(dialogs::kDialogCount, 13);
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    bool list = d.id == dialogs::DialogId::frmListeBest;
    EXPECT_EQ(d.width, list ? 420 : 320) << d.name;
    EXPECT_EQ(d.height, list ? 461 : 320) << d.name;
  }
}

TEST(PictureFiles, TheHandPointerIsTransparentAroundTheHand) {
  Image hand = loadPicture(assets::kHandPointer);
  ASSERT_TRUE(hand.loaded());
  // Three of the four corners must be fully transparent; the bottom-left corner is not checked.
  EXPECT_EQ(hand.alpha(0, 0), 0);
  EXPECT_EQ(hand.alpha(31, 0), 0);
  EXPECT_EQ(hand.alpha(31, 31), 0);
  // The finger reaches the top rows, where the pointer's hot spot lies.
  int opaqueAtTop = 0;
  // Counts the fully opaque pixels in the top four rows across the whole width; at least four must
  // be opaque.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < hand.width; ++x) opaqueAtTop += hand.alpha(x, y) == 255;
  }
  EXPECT_GT(opaqueAtTop, 3);
}

TEST(PictureFiles, TheSelectionMarkIsAFrameWithAClearInside) {
  Image mark = loadPicture(assets::kMark);
  ASSERT_TRUE(mark.loaded());
  // The centre and the point (10, 20) must be clear, and a point two pixels in from the middle of
  // each of the four edges must be opaque; kMarkWidth - 3 is the third column from the right.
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
    // The size floor of 10000 bytes makes an empty or cut-off font file fail as well as a missing
    // one.
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }
}

// Every picture, at every scale, is a lossless WebP file (its image a VP8L chunk): the game shows
// the very pixels the generator drew.
TEST(PictureFiles, EveryPictureIsALosslessWebpFileAtEveryScale) {
  for (const PictureSize& p : everyPicture()) {
    for (int scale = 1; scale <= assets::kLargestPictureScale; ++scale) {
      // Scale 1 through kLargestPictureScale, each named by scaledPicture.
      const std::string file = assets::scaledPicture(p.fileName, scale);
      const std::string bytes = readBytes(picturePath(file));
      // A WebP file starts with "RIFF", then four size bytes, then "WEBP" and the first chunk's
      // tag; "VP8L" there marks the lossless format. The size check keeps both compares within the
      // bytes read.
      EXPECT_TRUE(bytes.size() > 16 && bytes.compare(0, 4, "RIFF") == 0 &&
                  bytes.compare(8, 8, "WEBPVP8L") == 0)
          << file;
    }
  }
}

TEST(PictureFiles, TheGeneratorWritesTheSameBytesAgain) {
  // The process id in the folder name keeps test runs at the same time from sharing a folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestrano-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Both paths are quoted so that spaces in them survive the shell.
  std::string command =
      std::string("\"") + KESTRANO_GAME_DIR + "/kestrano_pictures\" \"" + folder.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const PictureSize& p : everyPicture()) {
    SCOPED_TRACE(p.fileName);
    std::string again = readBytes(folder / p.fileName);
    // Two empty reads would compare equal, so an empty output file is caught here first.
    EXPECT_FALSE(again.empty());
    EXPECT_TRUE(again == readBytes(picturePath(p.fileName)));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrano::testing
