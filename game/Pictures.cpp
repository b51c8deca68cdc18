// Loading the main window's pictures.
#include "game/Pictures.h"

#include "game/AssetNames.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"
#include "platform/ImageFile.h"

namespace kestrano {
namespace {

platform::Image load(const std::string& path, const std::string& language, int width, int height,
                     int scale, platform::Pixel fallback) {
  return loadPicture(platform::languageFile(path, language), width, height, scale, fallback);
}

}  // namespace

platform::Image loadPicture(const std::string& path, int width, int height, int scale,
                            platform::Pixel fallback) {
  if (auto picture = platform::loadPicture(path, scale)) {
    // A picture that decodes but has other dimensions falls through to the plain one, so every
    // caller can rely on width x height.
    if (picture->width() == width && picture->height() == height) {
      return std::move(*picture);
    }
  }
  return platform::Image(width, height, fallback);
}

LatePicture::LatePicture(std::string path, int width, int height, platform::Pixel fallback,
                         std::string language, int scale)
    : path_(std::move(path)),
      language_(std::move(language)),
      width_(width),
      height_(height),
      scale_(scale),
      fallback_(fallback) {}

const platform::Image& LatePicture::get() const {
  // The first call decodes and keeps the picture in the mutable member; later calls return the
  // same one.
  if (!image_) {
    image_ = load(path_, language_, width_, height_, scale_, fallback_);
  }
  return *image_;
}

platform::Image LatePicture::copy() const {
  // Leaves the cache empty, so a picture only ever copied is decoded again for each copy.
  return image_ ? *image_ : load(path_, language_, width_, height_, scale_, fallback_);
}

Pictures loadPictures(const std::string& folder, const std::string& language, int scale) {
  using namespace geometry;
  using platform::rgb;
  Pictures p;
  // Background, sheet and menu columns only note their file here; nothing is read until first use.
  p.background = LatePicture(folder + assets::kBackground, kWindowWidth, kWindowHeight,
                             rgb(40, 70, 60), language, scale);
  p.sheet = LatePicture(folder + assets::kSheet, kSheetWidth, kSheetHeight, rgb(230, 225, 205),
                        language, scale);
  const auto menuColumn = [&](menus::Column column) {
    const menus::ColumnLayout& c = menus::columnLayout(column);
    // The height is every state stacked: "Jeu" idle has rows highlighting states 1 to 3, so 4
    // states of the menu's height; in play 5; "A propos" 2.
    return LatePicture(folder + c.file, menus::dropDown(c.menu).w, menus::columnHeight(column),
                       rgb(220, 210, 180), language, scale);
  };
  p.mnuJeuBase1 = menuColumn(menus::Column::JeuIdle);
  p.mnuJeuBase2 = menuColumn(menus::Column::JeuPlay);
  p.mnuPropBase = menuColumn(menus::Column::Propos);
  // The clock bar, hints and ball are plain images, decoded at once.
  p.clockBar = load(folder + assets::kClockBar, language, kClockGradientWidth, kClockGradientHeight,
                    scale, rgb(240, 200, 40));
  p.hints = load(folder + assets::kHintSymbols, language, kHintSymbolsWidth, kHintSymbolsHeight,
                 scale, rgb(240, 240, 240));
  p.ball = load(folder + assets::kBall, language, kBallSize, kBallSize, scale, rgb(200, 30, 30));
  return p;
}

}  // namespace kestrano
