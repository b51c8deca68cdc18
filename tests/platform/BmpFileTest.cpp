// Uncompressed bitmaps: read row for row into the picture whichever way the rows run, every pixel
// opaque, and anything else refused rather than misread.
#include "platform/BmpFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kestrano::platform {
namespace {

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

struct Header {
  std::int32_t width = 3;
  std::int32_t height = 2;  // positive: the last row first
  std::uint16_t bits = 32;
  std::uint32_t compression = 0;
  char magic = 'M';
};

// A bitmap written byte by byte as the format lays it out, its pixels given as B, G, R, X
// quadruples in file order.
std::string bitmap(const Header& h, const std::vector<std::uint8_t>& pixelBytes) {
  std::string out = "B";
  out.push_back(h.magic);
  put32(out, 54 + std::uint32_t(pixelBytes.size()));
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, std::uint32_t(h.width));
  put32(out, std::uint32_t(h.height));
  put16(out, 1);
  put16(out, h.bits);
  put32(out, h.compression);
  put32(out, std::uint32_t(pixelBytes.size()));
  for (int i = 0; i < 4; ++i) put32(out, 0);
  out.append(pixelBytes.begin(), pixelBytes.end());
  return out;
}

class BmpFile : public ::testing::Test {
 protected:
  std::string write(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_.string();
  }
  void TearDown() override { std::filesystem::remove(path_); }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("kestrano-bmp-" + std::to_string(::getpid()) + ".bmp");
};

// Six pixels, B, G, R, X each, file order; the fourth bytes are not 255 on purpose.
const std::vector<std::uint8_t> kSixPixels = {
    0x01, 0x02, 0x03, 0x00, 0x11, 0x12, 0x13, 0x00, 0x21, 0x22, 0x23, 0x7f,  // first file row
    0x31, 0x32, 0x33, 0x00, 0x41, 0x42, 0x43, 0x00, 0x51, 0x52, 0x53, 0x00,  // second file row
};

TEST_F(BmpFile, RowsRunUpOrDownAsTheHeightSaysAndEveryPixelIsOpaque) {
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    Header h;
    h.height = topDown ? -2 : 2;
    const auto image = readBmpFile(write(bitmap(h, kSixPixels)));
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width(), 3);
    ASSERT_EQ(image->height(), 2);
    const int firstFileRow = topDown ? 0 : 1;
    EXPECT_EQ(image->at(0, firstFileRow), 0xFF030201u);
    EXPECT_EQ(image->at(2, firstFileRow), 0xFF232221u);
    EXPECT_EQ(image->at(0, 1 - firstFileRow), 0xFF333231u);
    EXPECT_EQ(image->at(2, 1 - firstFileRow), 0xFF535251u);
  }
}

TEST_F(BmpFile, WhatItWritesItReadsBack) {
  Image image(5, 3, rgb(10, 20, 30));
  image.set(4, 0, rgb(200, 100, 0));
  image.set(0, 2, rgb(1, 2, 3));
  const auto back = readBmpFile(write(bmpBytes(image)));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels(), image.pixels());
}

TEST_F(BmpFile, OtherBitmapsAndShortFilesAreRefused) {
  struct Case {
    const char* why;
    Header header;
    std::size_t pixelBytes;
  };
  const std::vector<Case> cases = {
      {"not a bitmap", {.magic = 'X'}, 24},   {"24 bits a pixel", {.bits = 24}, 24},
      {"compressed", {.compression = 3}, 24}, {"no width", {.width = 0}, 24},
      {"no height", {.height = 0}, 24},       {"absurdly wide", {.width = 1 << 20}, 24},
      {"pixels cut short", {}, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::uint8_t> pixels(kSixPixels.begin(),
                                           kSixPixels.begin() + std::ptrdiff_t(c.pixelBytes));
    EXPECT_FALSE(readBmpFile(write(bitmap(c.header, pixels))).has_value());
  }
  EXPECT_FALSE(readBmpFile(write("BM")).has_value()) << "a header cut short";
  EXPECT_FALSE(readBmpFile("/nonexistent/folder/background.bmp").has_value());
}

}  // namespace
}  // namespace kestrano::platform
