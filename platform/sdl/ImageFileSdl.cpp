// Picture files decoded with SDL2_image (no video device needed).
#include <SDL.h>
#include <SDL_image.h>

#include "platform/ImageFile.h"
#include "platform/PictureScale.h"
#include "platform/QoiFile.h"
#include "platform/sdl/LateLibrary.h"
#include "platform/sdl/SurfaceImage.h"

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

}  // namespace

std::optional<Image> loadImageFile(const std::string& path) {
  // QOI pictures are decoded here, without the decoder's library.
  if (path.ends_with(".qoi")) {
    return readQoiFile(path);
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
