// Moving pixels between SDL surfaces and our pictures.
#pragma once

#include <SDL.h>

#include "platform/Image.h"

namespace kestrano::platform {

// The surface's pixels as a picture (any surface format; empty if it cannot be converted).
Image imageFromSurface(SDL_Surface* surface);
// A new 32-bit surface holding the picture; the caller frees it. Null on failure.
SDL_Surface* surfaceFromImage(const Image& image);

}  // namespace kestrano::platform
