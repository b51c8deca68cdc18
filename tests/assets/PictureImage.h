// Reading the generated pictures back for the picture tests: pixels, channels and lightness.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/AssetNames.h"
#include "tools/pictures/WebpFile.h"

namespace kestrano::testing {

// A picture read back as packed rows: the pixel (x, y) sits at y * width + x, with no row padding.
// A 0 by 0 image is what loadImage returns when the file cannot be read, and loaded() tells it
// apart.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, alpha premultiplied as cairo keeps it

  bool loaded() const { return width > 0 && height > 0; }
  // No bounds check; callers that may step past the edges test inside() first.
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int red(int x, int y) const { return (at(x, y) >> 16) & 0xff; }
  int green(int x, int y) const { return (at(x, y) >> 8) & 0xff; }
  int blue(int x, int y) const { return at(x, y) & 0xff; }
  int alpha(int x, int y) const { return at(x, y) >> 24; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// The read surface is painted onto a fresh ARGB32 surface with the SOURCE operator, so its pixels
// replace the blank target's rather than blend with it, whatever format it had. A null surface
// leaves the empty Image.
inline Image loadImage(const std::string& path) {
  Image image;
  cairo_surface_t* s = pictures::readWebpSurface(path);
  if (s != nullptr) {
    cairo_surface_t* argb = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The flush is needed before the surface's memory is read directly.
    cairo_surface_flush(argb);
    image.width = cairo_image_surface_get_width(argb);
    image.height = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
      // The stride is in bytes and may exceed width * 4, so each row starts at its own offset.
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < image.width; ++x)
        image.pixels[static_cast<size_t>(y) * image.width + x] = row[x];
    }
    cairo_surface_destroy(argb);
    cairo_surface_destroy(s);
  }
  return image;
}

inline std::string picturePath(const std::string& fileName) {
  // fileName is appended with no separator, so any separator after the folder comes from
  // kPictureFolder.
  return std::string(KESTRANO_GAME_DIR) + "/" + assets::kPictureFolder + fileName;
}

inline Image loadPicture(const std::string& fileName) {
  return loadImage(picturePath(fileName));
}

// CIE lightness L* (0 black .. 100 white) of an sRGB pixel: what remains of a colour for a
// player who cannot tell its hue, whichever kind of colour blindness.
inline double lightness(uint32_t argb) {
  auto linear = [](int v) {
    double c = v / 255.0;
    // Undoes the sRGB transfer curve: 255 gives 1.0 and 0 gives 0.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The weighted sum gives relative luminance; the channels are read as stored, premultiplied, so
  // a half-transparent pixel counts as darker.
  double y = 0.2126 * linear((argb >> 16) & 0xff) + 0.7152 * linear((argb >> 8) & 0xff) +
             0.0722 * linear(argb & 0xff);
  // Above 216/24389 (about 0.0089) the cube-root branch applies: white, y = 1, gives 116 - 16 =
  // 100. Below it, the straight segment y * 24389 / 27 gives 0 for black.
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

inline double lightness(const Image& image, int x, int y) {
  return lightness(image.at(x, y));
}

}  // namespace kestrano::testing
