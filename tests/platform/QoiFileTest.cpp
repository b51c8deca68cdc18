// QOI pictures: each kind of chunk decoded as the format describes it, what the encoder writes
// read back the same, and damaged data refused rather than misread.
#include "platform/QoiFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kestrano::platform {
namespace {

std::vector<std::uint8_t> qoi(std::uint32_t width, std::uint32_t height,
                              const std::vector<std::uint8_t>& chunks, std::uint8_t channels = 4) {
  std::vector<std::uint8_t> out = {'q', 'o', 'i', 'f'};
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
  }
  out.push_back(channels);
  out.push_back(0);
  out.insert(out.end(), chunks.begin(), chunks.end());
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

// Every kind of chunk once, each pixel worked out by hand from the format's rules: the decoder
// starts from opaque black and remembers pixels by (3r + 5g + 7b + 11a) mod 64.
TEST(QoiFile, EveryKindOfChunkDecodesAsTheFormatSays) {
  const std::vector<std::uint8_t> chunks = {
      0xFE,
      100,
      150,
      200,                     // RGB: (100, 150, 200), alpha kept at 255
      0x40 | 3 << 4 | 1 << 2,  // DIFF r+1 g-1 b-2: (101, 149, 198)
      // LUMA dg = +10, dr - dg = -3, db - dg = +4: (108, 159, 212)
      0x80 | (10 + 32),
      (-3 + 8) << 4 | (4 + 8),
      0xC0 | 2,  // RUN of 3 more of (108, 159, 212)
      0xFF,
      1,
      2,
      3,
      128,  // RGBA: (1, 2, 3) at alpha 128
      // INDEX of (100, 150, 200, 255): (300 + 750 + 1400 + 2805) mod 64 = 7
      0x00 | 7,
  };
  const auto image = decodeQoi(qoi(8, 1, chunks));
  ASSERT_TRUE(image.has_value());
  const std::vector<Pixel> expected = {0xFF6496C8, 0xFF6595C6, 0xFF6C9FD4, 0xFF6C9FD4,
                                       0xFF6C9FD4, 0xFF6C9FD4, 0x80010203, 0xFF6496C8};
  for (int x = 0; x < 8; ++x) {
    EXPECT_EQ(image->at(x, 0), expected[std::size_t(x)]) << "pixel " << x;
  }
}

TEST(QoiFile, WhatItWritesItReadsBack) {
  Image image(70, 3, rgb(10, 20, 30));  // long runs, past the longest run a chunk holds
  image.set(1, 0, rgb(11, 19, 28));     // small steps
  image.set(2, 0, rgb(40, 60, 50));     // a larger step in lightness
  image.set(3, 0, rgb(250, 3, 128));    // a colour that fits no step
  image.set(4, 0, 0x40112233);          // another alpha
  image.set(5, 0, rgb(10, 20, 30));     // a colour seen before
  image.set(69, 2, rgb(0, 0, 0));
  const std::string bytes = encodeQoi(image);
  const auto back = decodeQoi(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels(), image.pixels());
}

TEST(QoiFile, DamagedDataIsRefused) {
  const std::vector<std::uint8_t> twoPixels = {0xFE, 1, 2, 3, 0xC0};
  std::vector<std::uint8_t> badMagic = qoi(2, 1, twoPixels);
  badMagic[0] = 'Q';
  std::vector<std::uint8_t> cutShort = qoi(2, 1, twoPixels);
  cutShort.erase(cutShort.begin() + 16, cutShort.begin() + 18);
  struct Case {
    const char* why;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"not QOI", badMagic},
      {"no width", qoi(0, 1, twoPixels)},
      {"absurdly tall", qoi(2, 1u << 20, twoPixels)},
      {"five channels", qoi(2, 1, twoPixels, 5)},
      {"too few pixels", qoi(3, 1, twoPixels)},
      {"a run past the last pixel", qoi(2, 1, {0xFE, 1, 2, 3, 0xC0 | 1})},
      {"a chunk cut short", cutShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(decodeQoi(c.bytes).has_value());
  }
  EXPECT_TRUE(decodeQoi(qoi(2, 1, twoPixels)).has_value()) << "the whole picture is read";
  EXPECT_FALSE(readQoiFile("/nonexistent/folder/background.qoi").has_value());
}

}  // namespace
}  // namespace kestrano::platform
