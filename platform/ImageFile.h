// Reading the pictures that lie beside the program.
#pragma once

#include <optional>
#include <string>

#include "platform/Image.h"

namespace kestrano::platform {

// The picture in the file (PNG and the other common formats), or nothing when it cannot be read.
std::optional<Image> loadImageFile(const std::string& path);

}  // namespace kestrano::platform
