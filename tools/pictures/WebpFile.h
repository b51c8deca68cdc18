// The game's pictures are kept as lossless WebP files, at every scale. At two and three times the
// game's size they would be most of what the installed game weighs as PNG files; lossless WebP,
// at its slowest and strongest setting, holds the same pixels in well under half the bytes, and
// the game reads every picture with the one small library. The encoder runs on one thread with
// fixed settings, so a picture gives the same bytes on every build.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/Image.h"

namespace kestrano::pictures {

// The surface's pixels with their colours whole (cairo keeps them multiplied by their alpha; the
// files keep them whole), rounded as cairo's own PNG writer rounds them.
platform::Image unpremultiplied(cairo_surface_t* surface);

// The lossless WebP file's bytes of the picture (alpha not premultiplied, the colour of a clear
// pixel kept); empty when the encoder fails.
std::string losslessWebp(const platform::Image& picture);

// The picture in a WebP file as a cairo surface (its colours multiplied by their alpha, rounded
// as cairo's own PNG reader rounds them), for drawing the game's pictures into others; null when
// the file cannot be read.
cairo_surface_t* readWebpSurface(const std::string& path);

}  // namespace kestrano::pictures
