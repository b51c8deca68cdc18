// Picture files decoded with SDL2_image (no video device needed).
#include <SDL.h>
#include <SDL_image.h>

#include "platform/ImageFile.h"
#include "platform/sdl/SurfaceImage.h"

namespace kestrano::platform {

std::optional<Image> loadImageFile(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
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

}  // namespace kestrano::platform
