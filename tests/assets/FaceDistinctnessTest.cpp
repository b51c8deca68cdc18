// Every pair of the 157 dealt faces must be told apart at a glance, also by players with a
// colour-vision deficiency. The measure ignores hue altogether: it compares the faces by CIE
// lightness alone, which red-green and blue-yellow colour blindness leave nearly intact (and
// which is all a greyscale view keeps). Two faces count as distinct when enough pixels differ
// by a clearly visible step of lightness: so faces sharing a symbol must differ in lightness or
// carry a second mark.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/PictureImage.h"
#include "game/AssetNames.h"
#include "game/Geometry.h"

namespace kestrano::testing {
namespace {

using namespace geometry;

constexpr int kDealtFaces = 157;
// A step of 20 in L* is plainly visible side by side (about ten just-noticeable differences).
constexpr double kVisibleStep = 20.0;
// At least 150 such pixels between any two faces: more than a 12 by 12 block, a quarter of the
// area of one circle of the nine of circles, on a face of 40 by 60.
constexpr int kMinimumDifferingPixels = 150;

std::vector<double> faceLightness(const Image& sheet, int code) {
  std::vector<double> l;
  l.reserve(kCellWidth * kCellHeight);
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x)
      l.push_back(lightness(sheet, sheetX(code) + x, sheetY(code) + y));
  }
  return l;
}

int differingPixels(const std::vector<double>& a, const std::vector<double>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += std::abs(a[i] - b[i]) >= kVisibleStep;
  return n;
}

TEST(FaceDistinctness, EveryTwoFacesDifferClearlyInLightness) {
  Image sheet = loadPicture(assets::kSheet);
  ASSERT_TRUE(sheet.loaded());
  std::vector<std::vector<double>> faces;
  for (int code = 1; code <= kDealtFaces; ++code) faces.push_back(faceLightness(sheet, code));
  int smallest = kCellWidth * kCellHeight, first = 0, second = 0;
  for (int a = 0; a < kDealtFaces; ++a) {
    for (int b = a + 1; b < kDealtFaces; ++b) {
      int d = differingPixels(faces[a], faces[b]);
      if (d < smallest) {
        smallest = d;
        first = a + 1;
        second = b + 1;
      }
    }
  }
  RecordProperty("SmallestDifference", smallest);
  EXPECT_GE(smallest, kMinimumDifferingPixels)
      << "faces " << first << " and " << second << " differ in only " << smallest << " pixels";
}

}  // namespace
}  // namespace kestrano::testing
