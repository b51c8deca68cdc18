// Picture files decoded with SDL2_image (no video device needed).
#include <SDL.h>
#include <SDL_image.h>

#include "platform/ImageFile.h"

namespace kestrano::platform {

std::optional<Image> loadImageFile(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    return std::nullopt;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) {
    return std::nullopt;
  }
  Image out(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(argb->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(src, src + argb->w, out.row(y));
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return out;
}

}  // namespace kestrano::platform
