// Picture files decoded with SDL2_image (no video device needed).
#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

#include <bit>
#include <cstdint>

#include "platform/ImageFile.h"
#include "platform/PictureScale.h"
#include "platform/QoiFile.h"
#include "platform/sdl/LateLibraries.h"
#include "platform/sdl/SurfaceImage.h"
#include "rules/FileIo.h"

namespace kestrano::platform {
namespace {

// The picture decoder's library, by the name the system's loader knows it. It brings the readers
// of a handful of formats the game never uses, so it is opened when the first PNG is read (see
// LateLibrary): after the first frame, whose pictures are read from their QOI twins.
constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";

using LoadFunction = decltype(&IMG_Load);

// The decoder's reading function, or null when the library is missing. Opened once, by whichever
// thread reads the first picture; the others wait for it.
LoadFunction imageLoad() {
  static const LoadFunction load = [] {
    LoadFunction function = nullptr;
    LateLibrary(kImageLibrary).bind(function, "IMG_Load");
    return function;
  }();
  return load;
}

// The pictures drawn finer are lossless WebP files, the first frame's among them. They are decoded
// by the WebP library alone, straight into the picture's memory: it is small and quick to open,
// where the picture decoder brings the libraries of a dozen formats with it (and is still there
// for a WebP file this cannot read).
constexpr const char* kWebpLibrary = "libwebp.so.7";

struct WebpFunctions {
  decltype(&WebPGetInfo) getInfo = nullptr;
  decltype(&WebPDecodeBGRAInto) decodeInto = nullptr;  // in the order of a Pixel in memory
};

const WebpFunctions& webp() {
  static const WebpFunctions functions = [] {
    WebpFunctions f;
    const LateLibrary library(kWebpLibrary);
    // A pixel is one 32-bit word, alpha, red, green, blue from its high byte down: blue comes
    // first in memory on a little-endian machine, alpha on a big-endian one.
    constexpr const char* kDecodeInto =
        std::endian::native == std::endian::little ? "WebPDecodeBGRAInto" : "WebPDecodeARGBInto";
    if (!library.bind(f.getInfo, "WebPGetInfo") || !library.bind(f.decodeInto, kDecodeInto)) {
      f = {};
    }
    return f;
  }();
  return functions;
}

// The picture, or nothing when the library is missing or the file is not a whole WebP picture.
std::optional<Image> readWebpFile(const std::string& path) {
  const WebpFunctions& f = webp();
  if (f.getInfo == nullptr) {
    return std::nullopt;
  }
  const std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) {
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  int width = 0;
  int height = 0;
  constexpr int kLargestSide = 16384;
  if (f.getInfo(data, bytes->size(), &width, &height) == 0 || width <= 0 || height <= 0 ||
      width > kLargestSide || height > kLargestSide) {
    return std::nullopt;
  }
  Image out(width, height);
  const int stride = width * static_cast<int>(sizeof(Pixel));
  if (f.decodeInto(data, bytes->size(), reinterpret_cast<std::uint8_t*>(out.row(0)),
                   static_cast<std::size_t>(stride) * static_cast<std::size_t>(height),
                   stride) == nullptr) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<Image> loadImageFile(const std::string& path) {
  // QOI pictures are decoded here, without the decoder's library.
  if (path.ends_with(".qoi")) {
    return readQoiFile(path);
  }
  if (path.ends_with(".webp")) {
    if (auto picture = readWebpFile(path)) {
      return picture;
    }
  }
  const LoadFunction load = imageLoad();
  SDL_Surface* loaded = load != nullptr ? load(path.c_str()) : nullptr;
  if (loaded == nullptr) {
    return std::nullopt;
  }
  Image out = imageFromSurface(loaded);
  SDL_FreeSurface(loaded);
  if (out.empty()) {
    return std::nullopt;
  }
  return out;
}

std::optional<Image> loadPicture(const std::string& path, int scale) {
  if (scale > 1 && scale <= kLargestPictureScale) {
    if (auto finer = loadImageFile(scaledPictureFile(path, scale));
        finer && finer->setScale(scale)) {
      return finer;
    }
  }
  return loadImageFile(path);
}

}  // namespace kestrano::platform
