// The pictures the window at rest does not show: read from their files at their first use, once,
// with the plain stand-in of the right size when the file is missing or of another size.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Pictures.h"
#include "platform/ImageFile.h"
#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

const std::string kHints = std::string(KESTRANO_GAME_DIR) + "/pictures/hints.webp";  // 60 x 20
constexpr platform::Pixel kStandIn = platform::rgb(230, 225, 205);

TEST(LatePicture, IsReadFromItsFileAtItsFirstUseAndKeptFromThen) {
  testing::ScratchFolder dir;
  const std::string path = dir.folder() + "hints.webp";
  const LatePicture late(path, 60, 20, kStandIn);
  // The file comes only after the picture was made: it is read when the picture is first used.
  std::filesystem::copy_file(kHints, path);
  const auto expected = platform::loadImageFile(kHints);
  ASSERT_TRUE(expected.has_value());
  const platform::Image& first = late;
  EXPECT_EQ(first.pixels(), expected->pixels());
  std::filesystem::remove(path);
  EXPECT_EQ(late.get().pixels(), expected->pixels()) << "the file is read once";
}

// A user that draws on the picture gets a copy of its own, read from the file, and the picture
// itself is then still read only at its first use.
TEST(LatePicture, ACopyIsReadFromTheFileWithoutReadingThePictureItself) {
  testing::ScratchFolder dir;
  const std::string path = dir.folder() + "hints.webp";
  std::filesystem::copy_file(kHints, path);
  const LatePicture late(path, 60, 20, kStandIn);
  const auto expected = platform::loadImageFile(kHints);
  ASSERT_TRUE(expected.has_value());
  platform::Image copy = late.copy();
  EXPECT_EQ(copy.pixels(), expected->pixels());
  copy.fill({0, 0, 60, 20}, kStandIn);
  std::filesystem::remove(path);
  EXPECT_EQ(late.get().pixels(), platform::Image(60, 20, kStandIn).pixels())
      << "the picture is read at its own first use, when the file is gone";
  EXPECT_EQ(late.copy().pixels(), late.get().pixels()) << "once read, a copy is of the picture";
}

TEST(LatePicture, MissingOrOtherSizedFilesGiveThePlainStandIn) {
  testing::ScratchFolder dir;
  struct Case {
    const char* what;
    std::string path;
    int width, height;
  };
  const Case cases[] = {{"missing", dir.folder() + "missing.webp", 60, 20},
                        {"too narrow for its place", kHints, 61, 20},
                        {"too short for its place", kHints, 60, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LatePicture late(c.path, c.width, c.height, kStandIn);
    const platform::Image& picture = late;
    EXPECT_EQ(picture.pixels(), platform::Image(c.width, c.height, kStandIn).pixels());
    EXPECT_EQ(picture.width(), c.width);
  }
}

}  // namespace
}  // namespace kestrano
