// Pictures in the QOI format ("Quite OK Image", a public, deliberately simple lossless format):
// a picture the game must show at once is kept this way beside its PNG, because it decodes in a
// single pass straight into the picture's memory, with no library to load and no inflating.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/Image.h"

namespace kestrano::platform {

// The picture the bytes hold, or nothing when they are not a whole QOI picture (a bad header, a
// size over 16384 on a side, data cut short or running past the pixels).
std::optional<Image> decodeQoi(std::span<const std::uint8_t> bytes);

// The same, read from a file.
std::optional<Image> readQoiFile(const std::string& path);

// The picture as QOI bytes, four channels, sRGB.
std::string encodeQoi(const Image& image);

}  // namespace kestrano::platform
