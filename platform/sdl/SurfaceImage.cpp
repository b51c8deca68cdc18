// Conversions between SDL surfaces and pictures.
#include "platform/sdl/SurfaceImage.h"

#include <algorithm>

namespace kestrano::platform {

Image imageFromSurface(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) {
    return {};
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

SDL_Surface* surfaceFromImage(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) {
    return nullptr;
  }
  SDL_LockSurface(s);
  for (int y = 0; y < image.height(); ++y) {
    std::copy(image.row(y), image.row(y) + image.width(),
              reinterpret_cast<Pixel*>(static_cast<Uint8*>(s->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * s->pitch));
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace kestrano::platform
