// Picture files, decoded without a video device.
#include <cstdint>

#include "platform/ImageFile.h"
#include "platform/PictureScale.h"
#include "platform/sdl/LateLibraries.h"
#include "system/FileReading.h"

namespace kestrano::platform {
namespace {

// Every picture is a lossless WebP file, decoded by the WebP library alone, straight into the
// picture's memory. The library is small and quick to open: it is opened when the first picture
// is read (see LateLibraries.h).
// The picture, or nothing when the library is missing or the file is not a whole WebP picture.
std::optional<Image> readWebpFile(const std::string& path) {
  const WebpFunctions* webp = webpFunctions();
  if (webp == nullptr) {
    return std::nullopt;
  }
  const WebpFunctions& f = *webp;
  const std::optional<std::string> bytes = system::readWholeFile(path);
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
  return readWebpFile(path);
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
