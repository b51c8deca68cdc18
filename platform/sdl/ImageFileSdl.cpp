// Picture files decoded with SDL2_image (no video device needed).
#include <SDL.h>

#include <cstdint>

#include "platform/ImageFile.h"
#include "platform/PictureScale.h"
#include "platform/QoiFile.h"
#include "platform/sdl/LateLibraries.h"
#include "platform/sdl/SurfaceImage.h"
#include "rules/FileIo.h"

namespace kestrano::platform {
namespace {

// The pictures drawn finer are lossless WebP files, the first frame's among them. They are decoded
// by the WebP library alone, straight into the picture's memory: it is small and quick to open,
// where the picture decoder brings the libraries of a dozen formats with it (and is still there
// for a WebP file this cannot read). The decoder is opened when the first PNG is read: after the
// first frame, whose pictures are read from their QOI twins.

// The picture, or nothing when the library is missing or the file is not a whole WebP picture.
std::optional<Image> readWebpFile(const std::string& path) {
  const WebpFunctions* webp = webpFunctions();
  if (webp == nullptr) {
    return std::nullopt;
  }
  const WebpFunctions& f = *webp;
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
  const PictureFunctions* decoder = pictureFunctions();
  SDL_Surface* loaded = decoder != nullptr ? decoder->load(path.c_str()) : nullptr;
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
