// Pixel buffers and their copies.
#include "platform/Image.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestrano::platform {

// Rectangles are half-open. When they do not overlap, including when they only touch, the result
// is the empty default {0, 0, 0, 0}.
Rect intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w);
  const int y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) {
    return {};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// An empty side is ignored rather than stretching the result to its origin: {0, 0, 2, 2} with {5,
// 5, 1, 1} gives {0, 0, 6, 6}.
Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) {
    return b;
  }
  if (b.empty()) {
    return a;
  }
  const int x0 = std::min(a.x, b.x);
  const int y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w);
  const int y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Negative sizes become 0. The picture is at scale 1, data_ points into its own vector, and the
// pitch equals the width.
Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill),
      data_(pixels_.data()),
      pitch_(static_cast<std::size_t>(width_)) {}

Image Image::onPixels(Pixel* pixels, int pitch, int width, int height, int scale) {
  Image out;
  out.scale_ = std::max(scale, 1);
  out.width_ = std::max(width, 0);
  out.height_ = std::max(height, 0);
  out.data_ = pixels;
  // The pitch is never less than a row's width, so rows cannot overlap.
  out.pitch_ = static_cast<std::size_t>(std::max(pitch, out.pixelWidth()));
  return out;
}

Image::Image(const Image& other) {
  *this = other;
}

// A moved vector keeps its pixels where they were: data_ stays right, in pixels_ or elsewhere.
Image::Image(Image&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      scale_(std::exchange(other.scale_, 1)),
      pixels_(std::move(other.pixels_)),
      data_(std::exchange(other.data_, nullptr)),
      pitch_(std::exchange(other.pitch_, 0)) {}

// Into pixels of its own, whatever the picture had before: those of a frame shown again and again
// are kept for the next copy.
Image& Image::operator=(const Image& other) {
  if (this == &other) {
    return *this;
  }
  width_ = other.width_;
  height_ = other.height_;
  scale_ = other.scale_;
  // own is true when the source's pixels live in its vector, which can then be copied whole.
  // Otherwise the vector is sized to the picture, reusing its capacity, and filled row by row
  // below, because the source's rows lie pitch_ apart in memory kept elsewhere.
  const bool own = other.data_ == other.pixels_.data();
  if (own) {
    pixels_ = other.pixels_;
  } else {
    pixels_.resize(static_cast<std::size_t>(pixelWidth()) *
                   static_cast<std::size_t>(pixelHeight()));
  }
  data_ = pixels_.data();
  pitch_ = static_cast<std::size_t>(pixelWidth());
  // Runs only for a source drawn on pixels kept elsewhere.
  for (int y = 0; !own && y < pixelHeight(); ++y) {
    std::copy_n(other.row(y), pixelWidth(), row(y));
  }
  return *this;
}

Image& Image::operator=(Image&& other) noexcept {
  if (this != &other) {
    // The moved-from picture is left empty at scale 1 with no pixels.
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    scale_ = std::exchange(other.scale_, 1);
    pixels_ = std::move(other.pixels_);
    data_ = std::exchange(other.data_, nullptr);
    pitch_ = std::exchange(other.pitch_, 0);
  }
  return *this;
}

Image Image::atScale(int width, int height, int scale, Pixel fill) {
  const int k = std::max(scale, 1);
  // Allocates the finer pixels, then records the size in game pixels: 40 × 60 at scale 2 allocates
  // 80 × 120, and width() stays 40.
  Image out(std::max(width, 0) * k, std::max(height, 0) * k, fill);
  out.width_ = std::max(width, 0);
  out.height_ = std::max(height, 0);
  out.scale_ = k;
  return out;
}

bool Image::setScale(int scale) {
  const int w = pixelWidth();
  const int h = pixelHeight();
  // The pixel size must divide by the new scale: 81 pixels across cannot become scale 2, while 80
  // becomes 40 game pixels.
  if (scale < 1 || w % scale != 0 || h % scale != 0) {
    return false;
  }
  width_ = w / scale;
  height_ = h / scale;
  scale_ = scale;
  return true;
}

void Image::fill(const Rect& r, Pixel p) {
  // Clipped in game pixels, then each game row and column is widened by the scale.
  const Rect c = intersect(r, {0, 0, width_, height_});
  const int k = scale_;
  for (int y = c.y * k; y < (c.y + c.h) * k; ++y) {
    std::fill_n(row(y) + c.x * k, c.w * k, p);
  }
}

Image paddedToScale(const Image& picture, int scale) {
  const int k = std::max(scale, 1);
  // Rounds up to whole game pixels: 81 pixels at scale 2 give 41 game pixels (82 pixels), and the
  // spare column stays transparent 0.
  Image out = Image::atScale((picture.pixelWidth() + k - 1) / k,
                             (picture.pixelHeight() + k - 1) / k, k, 0x00000000u);
  for (int y = 0; y < picture.pixelHeight(); ++y) {
    std::copy_n(picture.row(y), picture.pixelWidth(), out.row(y));
  }
  return out;
}

namespace {

// The pixel of a picture at scale `from` that covers pixel `at` of a picture at scale `to`, both
// counted from the same game pixel.
int covering(int at, int from, int to) {
  // Truncating division picks the covering pixel: from scale 1 to scale 2, pixel 5 takes source
  // pixel 2.
  return from == to ? at : at * from / to;
}

}  // namespace

void copyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
  // Clip against the source, then against the destination, moving both corners together.
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  if (dx < 0) {
    w += dx;
    sx -= dx;
    dx = 0;
  }
  if (dy < 0) {
    h += dy;
    sy -= dy;
    dy = 0;
  }
  // Sizes are trimmed in game pixels to what both pictures still hold past the corners.
  w = std::min({w, src.width() - sx, dst.width() - dx});
  h = std::min({h, src.height() - sy, dst.height() - dy});
  if (w <= 0 || h <= 0) {
    return;
  }
  const int ks = src.scale();
  const int kd = dst.scale();
  // When the scales differ, each destination pixel takes the source pixel that covers it, as in
  // drawOver.
  if (ks != kd) {
    for (int y = 0; y < h * kd; ++y) {
      const Pixel* s = src.row(sy * ks + covering(y, ks, kd)) + sx * ks;
      Pixel* d = dst.row(dy * kd + y) + dx * kd;
      for (int x = 0; x < w * kd; ++x) {
        d[x] = s[covering(x, ks, kd)];
      }
    }
    return;
  }
  const int k = kd;
  const std::size_t bytes = static_cast<std::size_t>(w) * k * sizeof(Pixel);
  // Inside one picture, a copy moving down runs from the bottom row up, so no source row is
  // overwritten before it is read; memmove handles overlap within a row.
  if (&src == &dst && dy > sy) {
    for (int y = h * k - 1; y >= 0; --y) {
      std::memmove(dst.row(dy * k + y) + dx * k, src.row(sy * k + y) + sx * k, bytes);
    }
  } else {
    for (int y = 0; y < h * k; ++y) {
      std::memmove(dst.row(dy * k + y) + dx * k, src.row(sy * k + y) + sx * k, bytes);
    }
  }
}

namespace {

// Source-over blending with rounded 8-bit arithmetic. For example, red at alpha 128 over opaque
// black gives red (255·128 + 127) / 255 = 128, and alpha 128 + (255·127 + 127) / 255 = 255.
Pixel blend(Pixel under, Pixel over) {
  const unsigned a = over >> 24;
  if (a == 255) {
    return over;
  }
  if (a == 0) {
    return under;
  }
  const unsigned ia = 255 - a;
  auto channel = [&](int shift) {
    const unsigned o = (over >> shift) & 0xFF;
    const unsigned u = (under >> shift) & 0xFF;
    return ((o * a + u * ia + 127) / 255) << shift;
  };
  const unsigned ua = under >> 24;
  const unsigned outA = a + (ua * ia + 127) / 255;
  return (outA << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

void drawOver(const Image& src, Image& dst, int dx, int dy, const Rect& clip) {
  const Rect area = intersect(intersect({dx, dy, src.width(), src.height()}, clip),
                              {0, 0, dst.width(), dst.height()});
  const int ks = src.scale();
  const int k = dst.scale();
  for (int y = area.y * k; y < (area.y + area.h) * k; ++y) {
    // Positions are relative to the source's corner, taken in destination pixels and mapped to
    // source rows and columns by covering.
    const Pixel* s = src.row(covering(y - dy * k, ks, k));
    Pixel* d = dst.row(y);
    for (int x = area.x * k; x < (area.x + area.w) * k; ++x) {
      d[x] = blend(d[x], s[covering(x - dx * k, ks, k)]);
    }
  }
}

void drawStretched(const Image& src, Image& dst, int dx, int dy, int w, int h, const Rect& clip) {
  if (src.empty() || w <= 0 || h <= 0) {
    return;
  }
  const Rect area = intersect(intersect({dx, dy, w, h}, clip), {0, 0, dst.width(), dst.height()});
  const int k = dst.scale();
  for (int y = area.y * k; y < (area.y + area.h) * k; ++y) {
    // Nearest pixel by proportion: a source 10 pixels wide stretched over 20 maps destination
    // offset 7 to 7·10/20 = 3.
    const int syy = (y - dy * k) * src.pixelHeight() / (h * k);
    const Pixel* s = src.row(syy);
    Pixel* d = dst.row(y);
    for (int x = area.x * k; x < (area.x + area.w) * k; ++x) {
      d[x] = blend(d[x], s[(x - dx * k) * src.pixelWidth() / (w * k)]);
    }
  }
}

bool samePixels(const Image& a, int ax, int ay, const Image& b, int bx, int by, int w, int h) {
  // Rectangles reaching outside either picture, or pictures at different scales, count as not the
  // same.
  if (ax < 0 || ay < 0 || bx < 0 || by < 0 || ax + w > a.width() || ay + h > a.height() ||
      bx + w > b.width() || by + h > b.height() || a.scale() != b.scale()) {
    return false;
  }
  const int k = a.scale();
  // Compares the finer pixels row by row and stops at the first row that differs.
  for (int y = 0; y < h * k; ++y) {
    const Pixel* first = a.row(ay * k + y) + ax * k;
    if (!std::equal(first, first + w * k, b.row(by * k + y) + bx * k)) {
      return false;
    }
  }
  return true;
}

}  // namespace kestrano::platform
