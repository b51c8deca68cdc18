// Where a picture drawn finer lies: every picture file is drawn at 1, 2 and 3 times the game's
// size, the larger ones in a folder of their own beside it, as lossless WebP pictures under the
// picture's name ("pictures/sheet.png" at 2: "pictures/2x/sheet.webp"; "pictures/en/frmQuit.png"
// at 3: "pictures/en/3x/frmQuit.webp"). At each scale a picture is exactly that many times as wide
// and as high as at 1.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrano::platform {

inline constexpr int kLargestPictureScale = 3;
inline constexpr std::array<const char*, kLargestPictureScale> kScaleFolders = {"", "2x/", "3x/"};
inline constexpr std::string_view kScaledExtension = ".webp";

// The file of the picture `path` (a PNG, or its QOI twin) drawn at `scale`, 1 to
// kLargestPictureScale: the file itself at 1.
inline std::string scaledPictureFile(std::string_view path, int scale) {
  if (scale == 1) return std::string(path);
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view name = path.substr(nameStart);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  return std::string(path.substr(0, nameStart)) +
         kScaleFolders[static_cast<std::size_t>(scale - 1)] + std::string(name) +
         std::string(kScaledExtension);
}

}  // namespace kestrano::platform
