/*
 * Reads and writes QOI pictures. The decoder reads one op byte at a time after the 14-byte header
 * and writes each pixel straight into the image. For each pixel, the encoder picks the shortest op
 * that reproduces it. Both sides keep the same state in step: the previous pixel, starting as
 * opaque black, and a 64-slot table of colours seen, indexed by Rgba::hash and starting as
 * transparent black. The decoder gives nothing back on any bad header, short data or overrun,
 * never a partial picture.
 */
#include "platform/QoiFile.h"

#include "rules/FileIo.h"

#include <array>

namespace kestrano::platform {
namespace {

constexpr std::uint8_t kOpIndex = 0x00;  // 00iiiiii
constexpr std::uint8_t kOpDiff = 0x40;   // 01rrggbb
constexpr std::uint8_t kOpLuma = 0x80;   // 10gggggg, then rrrrbbbb
constexpr std::uint8_t kOpRun = 0xc0;    // 11llllll
constexpr std::uint8_t kOpRgb = 0xfe;
constexpr std::uint8_t kOpRgba = 0xff;
// The top two bits pick the op. The full-byte tags 0xfe and 0xff also start with 11, so they must
// be tested before the run case.
constexpr std::uint8_t kMask2 = 0xc0;
constexpr std::size_t kHeaderSize = 14;
constexpr std::array<std::uint8_t, 8> kEnd = {0, 0, 0, 0, 0, 0, 0, 1};
// Caps each side, so a picture holds at most 16384 × 16384 = 268,435,456 pixels.
constexpr std::uint32_t kLargestSide = 16384;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
  // Slot 0 to 63 in the seen table; opaque black gives 255 × 11 = 2805, and 2805 % 64 = 53.
  int hash() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
  Pixel pixel() const { return Pixel(a) << 24 | Pixel(r) << 16 | Pixel(g) << 8 | Pixel(b); }
  static Rgba of(Pixel p) {
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
  }
};

std::uint32_t be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void putBe32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift));
}

}  // namespace

std::optional<Image> decodeQoi(std::span<const std::uint8_t> bytes) {
  // The header and the 8-byte end marker need at least 22 bytes.
  if (bytes.size() < kHeaderSize + kEnd.size() || bytes[0] != 'q' || bytes[1] != 'o' ||
      bytes[2] != 'i' || bytes[3] != 'f') {
    return std::nullopt;
  }
  const std::uint32_t width = be32(&bytes[4]);
  const std::uint32_t height = be32(&bytes[8]);
  const std::uint8_t channels = bytes[12];
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      (channels != 3 && channels != 4) || bytes[13] > 1) {
    return std::nullopt;
  }
  Image image(static_cast<int>(width), static_cast<int>(height));
  // Pixels are written through row 0's pointer at index i = y × width + x, so the whole picture is
  // filled as one run.
  Pixel* out = image.row(0);
  const std::size_t count = std::size_t(width) * height;
  const std::size_t dataEnd = bytes.size() - kEnd.size();
  // Unused slots are transparent black, the same as in the encoder's table.
  std::array<Rgba, 64> seen{};
  for (Rgba& s : seen) s.a = 0;
  Rgba px;
  std::size_t at = kHeaderSize;
  for (std::size_t i = 0; i < count;) {
    if (at >= dataEnd) {
      return std::nullopt;
    }
    const std::uint8_t op = bytes[at++];
    // Tested first, because these two tags share the run's top bits.
    if (op == kOpRgb || op == kOpRgba) {
      const std::size_t need = op == kOpRgb ? 3 : 4;
      if (at + need > dataEnd) {
        return std::nullopt;
      }
      px.r = bytes[at];
      px.g = bytes[at + 1];
      px.b = bytes[at + 2];
      // An RGB op keeps the alpha of the previous pixel.
      if (op == kOpRgba) px.a = bytes[at + 3];
      at += need;
    } else if ((op & kMask2) == kOpIndex) {
      // The top bits are 00, so the op itself is the slot.
      px = seen[op];
    } else if ((op & kMask2) == kOpDiff) {
      // Each 2-bit field less 2 gives −2 to 1, wrapping mod 256; 0x6B adds 0, 0, +1.
      px.r = std::uint8_t(px.r + ((op >> 4) & 3) - 2);
      px.g = std::uint8_t(px.g + ((op >> 2) & 3) - 2);
      px.b = std::uint8_t(px.b + (op & 3) - 2);
    } else if ((op & kMask2) == kOpLuma) {
      if (at >= dataEnd) {
        return std::nullopt;
      }
      const std::uint8_t next = bytes[at++];
      // The green change is −32 to 31, and the red and blue changes are that plus −8 to 7.
      const int dg = (op & 0x3f) - 32;
      px.r = std::uint8_t(px.r + dg - 8 + ((next >> 4) & 0x0f));
      px.g = std::uint8_t(px.g + dg);
      px.b = std::uint8_t(px.b + dg - 8 + (next & 0x0f));
    } else {  // a run of the last pixel
      // The low six bits give a length of 1 to 62; 63 and 64 would be the 0xfe and 0xff tags.
      const std::size_t run = std::size_t(op & 0x3f) + 1;
      if (i + run > count) {
        return std::nullopt;
      }
      const Pixel p = px.pixel();
      std::fill(out + i, out + i + run, p);
      i += run;
      continue;
    }
    // Each decoded non-run pixel enters the table, matching the encoder.
    seen[px.hash()] = px;
    out[i++] = px.pixel();
  }
  return image;
}

std::optional<Image> readQoiFile(const std::string& path) {
  const std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) {
    return std::nullopt;
  }
  return decodeQoi(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

std::string encodeQoi(const Image& image) {
  std::string out = "qoif";
  putBe32(out, std::uint32_t(image.width()));
  putBe32(out, std::uint32_t(image.height()));
  out.push_back(4);  // channels
  out.push_back(0);  // sRGB with linear alpha
  std::array<Rgba, 64> seen{};
  for (Rgba& s : seen) s.a = 0;
  // Starts as opaque black, like the decoder's first pixel, so the first differences agree.
  Rgba previous;
  int run = 0;
  const std::size_t count = std::size_t(image.width()) * std::size_t(image.height());
  const Pixel* pixels = image.width() > 0 ? image.row(0) : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const Rgba px = Rgba::of(pixels[i]);
    if (px == previous) {
      ++run;
      // A run is written at 62, its longest, or at the last pixel, since nothing follows to end
      // it.
      if (run == 62 || i + 1 == count) {
        out.push_back(char(kOpRun | (run - 1)));
        run = 0;
      }
      continue;
    }
    // A pending run must be written before the new pixel's op.
    if (run > 0) {
      out.push_back(char(kOpRun | (run - 1)));
      run = 0;
    }
    const int slot = px.hash();
    if (seen[slot] == px) {
      out.push_back(char(kOpIndex | slot));
    } else {
      // Stored before the op is chosen; the decoder stores the same pixel after decoding it.
      seen[slot] = px;
      if (px.a == previous.a) {
        const int dr = px.r - previous.r;
        const int dg = px.g - previous.g;
        const int db = px.b - previous.b;
        // Differences wrap to −128 to 127, as the decoder's byte arithmetic does; 250 to 3 gives
        // −247, which wraps to 9.
        const auto wrap = [](int d) { return int(std::int8_t(std::uint8_t(d))); };
        const int vr = wrap(dr), vg = wrap(dg), vb = wrap(db);
        const int vgr = vr - vg, vgb = vb - vg;
        if (vr > -3 && vr < 2 && vg > -3 && vg < 2 && vb > -3 && vb < 2) {
          out.push_back(char(kOpDiff | (vr + 2) << 4 | (vg + 2) << 2 | (vb + 2)));
        } else if (vgr > -9 && vgr < 8 && vg > -33 && vg < 32 && vgb > -9 && vgb < 8) {
          out.push_back(char(kOpLuma | (vg + 32)));
          out.push_back(char((vgr + 8) << 4 | (vgb + 8)));
        } else {
          out.push_back(char(kOpRgb));
          out.push_back(char(px.r));
          out.push_back(char(px.g));
          out.push_back(char(px.b));
        }
      } else {
        out.push_back(char(kOpRgba));
        out.push_back(char(px.r));
        out.push_back(char(px.g));
        out.push_back(char(px.b));
        out.push_back(char(px.a));
      }
    }
    previous = px;
  }
  out.append(kEnd.begin(), kEnd.end());
  return out;
}

}  // namespace kestrano::platform
