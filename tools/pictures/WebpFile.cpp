// Lossless WebP files of the larger pictures.
#include "tools/pictures/WebpFile.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace kestrano::pictures {

namespace {

// libwebp's strongest lossless preset: the slowest, and the fewest bytes.
constexpr int kStrongestLossless = 9;

// The writer libwebp calls with each chunk of encoded output; it appends the chunk to the
// std::string that custom_ptr points at, so losslessWebp must set custom_ptr before WebPEncode.
// Returning 1 lets the encoder go on.
int writeBytes(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
  static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
  return 1;
}

}  // namespace

// The flush puts any pending drawing into the surface's memory before its raw words are read.
platform::Image unpremultiplied(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  platform::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are found by cairo's stride, which may be more than width * 4 bytes; the ptrdiff_t
    // keeps y * stride from overflowing int.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Divides by alpha and rounds to nearest: a = 128, c = 64 gives (16320 + 64) / 128 = 128. A
      // clear pixel gets colour 0.
      const auto whole = [a](std::uint32_t c) { return a == 0 ? 0 : (c * 255 + a / 2) / a; };
      image.set(
          x, y,
          a << 24 | whole((p >> 16) & 0xff) << 16 | whole((p >> 8) & 0xff) << 8 | whole(p & 0xff));
    }
  }
  return image;
}

std::string losslessWebp(const platform::Image& picture) {
  WebPConfig config;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kStrongestLossless)) {
    return {};
  }
  // exact keeps the RGB of fully transparent pixels instead of letting the encoder change them.
  config.exact = 1;
  config.thread_level = 0;
  WebPPicture webp;
  if (!WebPPictureInit(&webp)) return {};
  // With use_argb set, WebPPictureAlloc makes a buffer of 32-bit ARGB words, which the row copies
  // below fill.
  webp.use_argb = 1;
  webp.width = picture.width();
  webp.height = picture.height();
  std::string bytes;
  // Width and height must be set before the allocation. WebPPictureFree below runs on each path
  // after a successful init.
  bool ok = WebPPictureAlloc(&webp) != 0;
  if (ok) {
    // WebP's ARGB pixels are the game's own: 0xAARRGGBB in a 32-bit word.
    for (int y = 0; y < picture.height(); ++y) {
      // Copied row by row because argb_stride, counted in pixels, may differ from the picture's
      // width.
      std::copy_n(picture.row(y), picture.width(),
                  webp.argb + std::ptrdiff_t(y) * webp.argb_stride);
    }
    webp.writer = writeBytes;
    webp.custom_ptr = &bytes;
    ok = WebPEncode(&config, &webp) != 0;
  }
  WebPPictureFree(&webp);
  // Bytes written before a failed encode are dropped.
  return ok ? bytes : std::string();
}

cairo_surface_t* readWebpSurface(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives no bytes, which WebPGetInfo then rejects.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  // Only the header is read here, to size the surface.
  if (WebPGetInfo(data, bytes.size(), &width, &height) == 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // cairo's pixels are 32-bit words 0xAARRGGBB, as the decoder's BGRA bytes are on this machine's
  // byte order; ARGB bytes on a big-endian one.
  const auto decode =
      std::endian::native == std::endian::little ? WebPDecodeBGRAInto : WebPDecodeARGBInto;
  // Decodes straight into the surface's memory. The buffer is stride * height bytes, and rows are
  // placed stride bytes apart.
  if (decode(data, bytes.size(), pixels, static_cast<std::size_t>(stride) * height, stride) ==
      nullptr) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // As cairo multiplies a PNG's colours by their alpha when it reads one.
      const auto multiplied = [a](std::uint32_t c) {
        const std::uint32_t t = a * c + 0x80;
        // An exact rounded a * c / 255 without a division: a = 128, c = 255 gives t = 32768 and
        // (32768 + 128) >> 8 = 128.
        return (t + (t >> 8)) >> 8;
      };
      row[x] = a << 24 | multiplied((p >> 16) & 0xff) << 16 | multiplied((p >> 8) & 0xff) << 8 |
               multiplied(p & 0xff);
    }
  }
  // Tells cairo its pixels were changed behind its back, so no cached copy is used.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace kestrano::pictures
