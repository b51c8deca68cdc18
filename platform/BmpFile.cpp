/*
 * Reads and writes 32-bit uncompressed Windows bitmaps. readBmpFile checks the 54 bytes of the
 * file and info headers, seeks to the pixel data and reads each row straight into an Image's
 * memory, then sets every alpha byte with makeOpaque. bmpBytes builds the same headers byte by
 * byte with put32 and put16, gives a negative height so the rows can be written top-down, and
 * appends the pixels. Both sides rely on 32-bit rows needing no padding, so a row is exactly width
 * × 4 bytes.
 */
#include "platform/BmpFile.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kestrano::platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 54, the smallest offset at which the pixel data may start.
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
// Caps each side, so a picture that is accepted holds at most 16384 × 16384 pixels.
constexpr int kLargestSide = 16384;
// Only the alpha byte set; OR-ed into a pixel, it makes it opaque and leaves the colour alone.
constexpr Pixel kOpaque = 0xFF000000u;

// Builds the value from the bytes in file order, whatever the host's byte order: bytes 36 00 00 00
// give 54.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
  // The bytes are promoted to int before the shift, so the high byte is not lost.
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void put32(std::string& out, std::uint32_t v) {
  // Lowest byte first; the cast keeps only the low 8 bits of each shift.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

// The file's pixels are bytes B, G, R, unused: read as little-endian words they are already the
// picture's 0xAARRGGBB, but for the alpha.
void makeOpaque(Pixel* row, int width) {
  for (int x = 0; x < width; ++x) {
    Pixel p = row[x];
    if constexpr (std::endian::native == std::endian::big) {
      // On a big-endian host the bytes B, G, R, X read as 0xBBGGRRXX; reversing the four bytes
      // gives 0xXXRRGGBB.
      p = (p >> 24) | ((p >> 8) & 0xff00u) | ((p << 8) & 0xff0000u) | (p << 24);
    }
    row[x] = p | kOpaque;
  }
}

}  // namespace

std::optional<Image> readBmpFile(const std::string& path) {
  // The deleter closes the file on every return below, including the early failures.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) {
    return std::nullopt;
  }
  std::array<unsigned char, kHeadersSize> h{};
  // A short read or a missing 'BM' signature means the file is not a bitmap.
  if (std::fread(h.data(), 1, h.size(), file.get()) != h.size() || h[0] != 'B' || h[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t offset = le32(&h[10]);
  const auto width = static_cast<std::int32_t>(le32(&h[18]));
  const auto height = static_cast<std::int32_t>(le32(&h[22]));
  // The info header may be longer than 40 bytes, because the pixels are found through the offset.
  // A single plane, 32 bits a pixel and no compression are required, and a positive width and a
  // nonzero height of at most kLargestSide.
  if (le32(&h[14]) < kInfoHeaderSize || le16(&h[26]) != 1 || le16(&h[28]) != 32 ||
      le32(&h[30]) != kUncompressed || offset < kHeadersSize || width <= 0 ||
      width > kLargestSide || height == 0 || std::abs(height) > kLargestSide) {
    return std::nullopt;
  }
  // A negative height marks rows stored top-down; a positive one, the usual bottom-up.
  const bool topDown = height < 0;
  const int rows = std::abs(height);
  if (std::fseek(file.get(), offset, SEEK_SET) != 0) {
    return std::nullopt;
  }
  Image image(width, rows);
  for (int i = 0; i < rows; ++i) {
    // Bottom-up files store the last row first: with rows = 3, i = 0 fills row 2.
    Pixel* row = image.row(topDown ? i : rows - 1 - i);
    // The image is at scale 1 with a pitch of its width, so a row is contiguous and takes the
    // file's bytes directly. A file shorter than its header claims gives nothing.
    if (std::fread(row, sizeof(Pixel), std::size_t(width), file.get()) != std::size_t(width)) {
      return std::nullopt;
    }
    makeOpaque(row, width);
  }
  return image;
}

std::string bmpBytes(const Image& image) {
  const auto pixelBytes = static_cast<std::uint32_t>(image.width() * image.height() * 4);
  std::string out;
  out.reserve(kHeadersSize + pixelBytes);
  out += "BM";
  // The file's total size: headers plus pixels.
  put32(out, static_cast<std::uint32_t>(kHeadersSize) + pixelBytes);
  // The two reserved 16-bit fields, zero.
  put32(out, 0);
  // The pixels start right after the two headers.
  put32(out, kHeadersSize);
  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(image.width()));
  put32(out, static_cast<std::uint32_t>(-image.height()));  // negative: rows top-down
  put16(out, 1);                                            // planes
  put16(out, 32);                                           // bits a pixel
  put32(out, kUncompressed);
  // The size of the pixel data; the last two fields below, the colours used and important, stay
  // zero.
  put32(out, pixelBytes);
  put32(out, 2835);  // 72 dots an inch, in dots a metre
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = 0; y < image.height(); ++y) {
    // put32 writes the 0xAARRGGBB word lowest byte first, which gives the file's B, G, R, A order.
    for (int x = 0; x < image.width(); ++x) put32(out, image.at(x, y) | kOpaque);
  }
  return out;
}

}  // namespace kestrano::platform
