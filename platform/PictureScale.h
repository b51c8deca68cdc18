// Where a picture lies: every picture is a lossless WebP file, drawn at 1, 2 and 3 times the
// game's size, the larger ones in a folder of their own beside it under the same name
// ("pictures/sheet.webp" at 2: "pictures/2x/sheet.webp"; "pictures/en/frmQuit.webp" at 3:
// "pictures/en/3x/frmQuit.webp"). At each scale a picture is exactly that many times as wide and
// as high as at 1.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrano::platform {

inline constexpr int kLargestPictureScale = 3;
inline constexpr std::array<const char*, kLargestPictureScale> kScaleFolders = {"", "2x/", "3x/"};
inline constexpr std::string_view kPictureExtension = ".webp";

// The file of the picture `path` drawn at `scale`, 1 to kLargestPictureScale: the file itself
// at 1.
inline std::string scaledPictureFile(std::string_view path, int scale) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(path.substr(0, nameStart)) +
         kScaleFolders[static_cast<std::size_t>(scale - 1)] + std::string(path.substr(nameStart));
}

}  // namespace kestrano::platform
