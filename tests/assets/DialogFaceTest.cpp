// The dialog faces against the dialog table: each painted button's frame lies exactly on its
// click area, the "?" emblem is on the faces that carry it, and the click areas never overlap.
#include <gtest/gtest.h>

#include "assets/PictureImage.h"
#include "dialogs/DialogLayout.h"

namespace kestrano::testing {
namespace {

using Rect = geometry::Box;

bool contains(Rect r, int x, int y) {
  return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

double luma(const Image& image, int x, int y) {
  return lightness(image, x, y);
}

// The pixels of the ring lying `offset` pixels outside the rectangle (negative: inside).
template <typename Visit>
void ring(Rect r, int offset, Visit visit) {
  int left = r.x - offset, top = r.y - offset;
  int right = r.x + r.w - 1 + offset, bottom = r.y + r.h - 1 + offset;
  for (int x = left; x <= right; ++x) {
    visit(x, top);
    visit(x, bottom);
  }
  for (int y = top + 1; y < bottom; ++y) {
    visit(left, y);
    visit(right, y);
  }
}

// Every painted framed rectangle of a face: its buttons and, on the list, the scroll arrows.
std::vector<Rect> framedRects(const dialogs::DialogLayout& d) {
  std::vector<Rect> rects;
  for (const dialogs::Button& b : d.buttons) rects.push_back(b.rect);
  if (d.id == dialogs::DialogId::frmListeBest) {
    for (const dialogs::ScrollButton& s : dialogs::kListeScrollButtons) {
      rects.push_back(dialogs::scrollButtonRect(s));
    }
  }
  return rects;
}

TEST(DialogFace, PaintedFramesLieExactlyUnderTheClickAreas) {
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    Image face = loadPicture(assets::dialogFace(d.name));
    ASSERT_TRUE(face.loaded()) << d.name;
    std::vector<Rect> rects = framedRects(d);
    for (Rect r : rects) {
      SCOPED_TRACE(::testing::Message() << d.name << " button at " << r.x << ", " << r.y);
      // The outermost pixels of the rectangle are the dark frame.
      int light = 0;
      ring(r, 0, [&](int x, int y) { light += luma(face, x, y) > 30; });
      EXPECT_EQ(light, 0);
      // Just outside the rectangle is light, unless another painted button lies there.
      int dark = 0;
      ring(r, 1, [&](int x, int y) {
        if (!face.inside(x, y)) return;
        for (Rect other : rects) {
          if (contains(other, x, y)) return;
        }
        dark += luma(face, x, y) < 80;
      });
      EXPECT_EQ(dark, 0);
      // Three pixels in, the button's face is light again: the frame is thin.
      int darkInside = 0;
      ring(r, -3, [&](int x, int y) { darkInside += luma(face, x, y) < 50; });
      EXPECT_LT(darkInside, 4);
    }
  }
}

TEST(DialogFace, TheEmblemIsOnTheFacesThatCarryIt) {
  Rect e = dialogs::kEmblem;
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    if (d.width != 320) continue;
    Image face = loadPicture(assets::dialogFace(d.name));
    ASSERT_TRUE(face.loaded()) << d.name;
    // The emblem's gold disc: strongly yellow pixels on a ring inside it.
    int gold = 0, samples = 0;
    double cx = e.x + e.w / 2.0, cy = e.y + e.h / 2.0;
    for (int step = 0; step < 72; ++step) {
      double a = step * 3.14159265358979 / 36;
      int x = static_cast<int>(cx + (e.w / 2.0 - 5) * std::cos(a));
      int y = static_cast<int>(cy + (e.w / 2.0 - 5) * std::sin(a));
      gold += face.red(x, y) - face.blue(x, y) > 90;
      ++samples;
    }
    if (d.emblem) {
      EXPECT_GT(gold, samples * 3 / 4) << d.name;
    } else {
      EXPECT_EQ(gold, 0) << d.name;
    }
  }
}

TEST(DialogFace, EmblemOnEveryFaceButTheNoticesAndTheFileChoice) {
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    using dialogs::DialogId;
    bool without = d.id == DialogId::frmFini || d.id == DialogId::frmBest ||
                   d.id == DialogId::frmFile || d.id == DialogId::frmListeBest;
    EXPECT_EQ(d.emblem, !without) << d.name;
  }
}

TEST(DialogFace, ClickAreasNeverOverlapAndStayOnTheFace) {
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    std::vector<Rect> rects = framedRects(d);
    for (size_t i = 0; i < rects.size(); ++i) {
      Rect a = rects[i];
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= d.width && a.y + a.h <= d.height) << d.name;
      for (size_t j = i + 1; j < rects.size(); ++j) {
        Rect b = rects[j];
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << d.name << " buttons " << i << " and " << j;
      }
    }
  }
}

TEST(DialogFace, ScrollArrowsCoverTheirRangesOfTheStrip) {
  // Page up 0..47, line up 48..95, line down 340..387, page down 388..435 of the strip.
  struct Expected {
    int top, bottom, step;
  };
  const Expected expected[] = {{0, 47, -22}, {48, 95, -1}, {340, 387, 1}, {388, 435, 22}};
  ASSERT_EQ(std::size(dialogs::kListeScrollButtons), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const dialogs::ScrollButton& s = dialogs::kListeScrollButtons[i];
    EXPECT_EQ(s.top, expected[i].top);
    EXPECT_EQ(s.bottom, expected[i].bottom);
    EXPECT_EQ(s.step, expected[i].step);
    Rect r = dialogs::scrollButtonRect(s);
    EXPECT_EQ(r.x, 396);
    EXPECT_EQ(r.y, 24 + expected[i].top);
    EXPECT_EQ(r.w, 24);
    EXPECT_EQ(r.h, expected[i].bottom - expected[i].top + 1);
  }
}

}  // namespace
}  // namespace kestrano::testing
