// Uncompressed pictures: the Windows bitmap format in its plainest form (32 bits a pixel, no
// compression), read straight into a picture's memory with no decoding at all. The picture the
// first frame shows is kept this way beside its PNG, so that the window opens without waiting for
// a decoder.
#pragma once

#include <optional>
#include <string>

#include "platform/Image.h"

namespace kestrano::platform {

// The picture in a 32-bit uncompressed bitmap file, rows top-down or bottom-up; every pixel opaque
// (the format leaves the fourth byte unused). Nothing when the file cannot be read, is another
// kind of bitmap or is shorter than its header says.
std::optional<Image> readBmpFile(const std::string& path);

// The bytes of such a file for `image` (rows top-down, the fourth byte 255).
std::string bmpBytes(const Image& image);

}  // namespace kestrano::platform
