// The pictures are WebP files, read by the WebP library straight into the picture: in the colours
// of the picture they hold, and nothing (never a crash) for a file cut short or one that is no
// picture at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ImageFile.h"
#include "support/ScratchFolder.h"
#include "support/ShrunkPicture.h"

namespace kestrano::platform {
namespace {

const std::string kHintsAt2x = std::string(KESTRANO_GAME_DIR) + "/pictures/2x/hints.webp";
const std::string kHintsAt1x = std::string(KESTRANO_GAME_DIR) + "/pictures/hints.webp";

// The hint symbols at 2x: each 2 x 2 square, averaged, is the 1x picture's pixel within the
// pictures' tolerance, channel by channel; colours read in the wrong order would not be.
TEST(WebpFile, IsReadInTheColoursOfThePictureItDraws) {
  const auto fine = loadImageFile(kHintsAt2x);
  const auto coarse = loadImageFile(kHintsAt1x);
  ASSERT_TRUE(fine && coarse);
  ASSERT_EQ(fine->width(), 2 * coarse->width());
  ASSERT_EQ(fine->height(), 2 * coarse->height());
  EXPECT_LE(testing::worstDifference(*coarse, *fine, 2), testing::kShrunkTolerance);
}

TEST(WebpFile, AFileCutShortOrNoPictureGivesNothing) {
  testing::ScratchFolder dir;
  const std::string whole = testing::readBytes(kHintsAt2x);
  ASSERT_GT(whole.size(), 64u);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut after its header", whole.substr(0, 30)},
      {"cut in the middle", whole.substr(0, whole.size() / 2)},
      {"empty", ""},
      {"text", "not a picture at all\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.folder() + "damaged.webp";
    testing::writeBytes(path, c.bytes);
    EXPECT_FALSE(loadImageFile(path).has_value());
  }
  EXPECT_FALSE(loadImageFile(dir.folder() + "missing.webp").has_value());
}

}  // namespace
}  // namespace kestrano::platform
