// Reading the pictures that lie beside the program.
#pragma once

#include <optional>
#include <string>

#include "platform/Image.h"

namespace kestrano::platform {

// The picture in the file (a WebP picture), or nothing when it cannot be read.
std::optional<Image> loadImageFile(const std::string& path);

// The picture `path` names as drawn at `scale` (see PictureScale.h), a picture at that scale; the
// picture of the game's own size, at scale 1, where the finer one is missing or damaged; nothing
// when neither can be read.
std::optional<Image> loadPicture(const std::string& path, int scale);

}  // namespace kestrano::platform
