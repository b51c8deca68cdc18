// Conversions between SDL surfaces and pictures.
#include "platform/sdl/SurfaceImage.h"

#include <algorithm>

namespace kestrano::platform {

Image imageFromSurface(SDL_Surface* surface) {
  // Plain pixels go straight into the picture, with no converted copy of the surface between:
  // that spares a frame-sized allocation and copy for each large picture loaded at start-up. A
  // palette or a transparent colour needs the full conversion, which knows them.
  if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format) && !SDL_HasColorKey(surface)) {
    Image out(surface->w, surface->h);
    if (out.empty()) {
      return out;
    }
    SDL_LockSurface(surface);
    const int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                         surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                                         out.row(0), surface->w * static_cast<int>(sizeof(Pixel)));
    SDL_UnlockSurface(surface);
    if (failed == 0) {
      return out;
    }
  }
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
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.pixelWidth(), image.pixelHeight(), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) {
    return nullptr;
  }
  SDL_LockSurface(s);
  for (int y = 0; y < image.pixelHeight(); ++y) {
    std::copy(image.row(y), image.row(y) + image.pixelWidth(),
              reinterpret_cast<Pixel*>(static_cast<Uint8*>(s->pixels) +
                                       static_cast<std::ptrdiff_t>(y) * s->pitch));
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace kestrano::platform
