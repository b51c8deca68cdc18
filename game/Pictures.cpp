// Loading the main window's pictures.
#include "game/Pictures.h"

#include "game/AssetNames.h"
#include "game/Geometry.h"
#include "platform/ImageFile.h"

namespace kestrano {
namespace {

platform::Image load(const std::string& path, int width, int height, platform::Pixel fallback) {
  if (auto picture = platform::loadImageFile(path)) {
    if (picture->width() == width && picture->height() == height) {
      return std::move(*picture);
    }
  }
  return platform::Image(width, height, fallback);
}

}  // namespace

LatePicture::LatePicture(std::string path, int width, int height, platform::Pixel fallback)
    : path_(std::move(path)), width_(width), height_(height), fallback_(fallback) {}

const platform::Image& LatePicture::get() const {
  if (!image_) {
    image_ = load(path_, width_, height_, fallback_);
  }
  return *image_;
}

Pictures loadPictures(const std::string& folder) {
  using namespace geometry;
  using platform::rgb;
  Pictures p;
  p.background = load(folder + assets::kBackground, kWindowWidth, kWindowHeight, rgb(40, 70, 60));
  p.sheet = LatePicture(folder + assets::kSheet, kSheetWidth, kSheetHeight, rgb(230, 225, 205));
  p.mnuJeuBase1 = LatePicture(folder + assets::kMnuJeuBase1, kPctMnuJeu.w, kMnuJeuBase1Height,
                              rgb(220, 210, 180));
  p.mnuJeuBase2 = LatePicture(folder + assets::kMnuJeuBase2, kPctMnuJeu.w, kMnuJeuBase2Height,
                              rgb(220, 210, 180));
  p.mnuPropBase = LatePicture(folder + assets::kMnuPropBase, kPctMnuProp.w, kMnuPropBaseHeight,
                              rgb(220, 210, 180));
  p.clockBar = load(folder + assets::kClockBar, kClockGradientWidth, kClockGradientHeight,
                    rgb(240, 200, 40));
  p.hints = load(folder + assets::kHintSymbols, kHintSymbolsWidth, kHintSymbolsHeight,
                 rgb(240, 240, 240));
  p.ball = load(folder + assets::kBall, kBallSize, kBallSize, rgb(200, 30, 30));
  return p;
}

}  // namespace kestrano
