// Pictures in memory: 32-bit ARGB pixel buffers and the rectangle copy that every drawing of the
// game is made of.
//
// A picture is measured in the game's own pixels, whatever its scale: a picture at scale 2 of
// 40 x 60 game pixels holds 80 x 120 pixels of its own, each game pixel a square of 2 x 2 finer
// ones. Every place and size given to the drawings below is in game pixels; only the pixel
// accessors (at, set, row) reach the finer pixels themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrano::platform {

using Pixel = std::uint32_t;  // 0xAARRGGBB

constexpr Pixel rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) |
         static_cast<Pixel>(b);
}
constexpr int alphaOf(Pixel p) {
  return static_cast<int>(p >> 24);
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

Rect intersect(const Rect& a, const Rect& b);
Rect unite(const Rect& a, const Rect& b);

class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = rgb(0, 0, 0));
  // A picture of width x height game pixels at `scale`, every pixel of it `fill`.
  static Image atScale(int width, int height, int scale, Pixel fill = rgb(0, 0, 0));
  // A picture of width x height game pixels at `scale` drawn straight on pixels kept elsewhere
  // (the window's own), whose rows start `pitch` pixels apart: they are neither filled nor freed,
  // and must outlive the picture. A copy of it is a picture of its own with the same pixels.
  static Image onPixels(Pixel* pixels, int pitch, int width, int height, int scale);

  Image(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(const Image& other);
  Image& operator=(Image&& other) noexcept;
  ~Image() = default;

  // The size in game pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels of its own per game pixel, across and down.
  int scale() const { return scale_; }
  // The size in pixels of its own.
  int pixelWidth() const { return width_ * scale_; }
  int pixelHeight() const { return height_ * scale_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Pixels of its own, from (0, 0) to (pixelWidth() - 1, pixelHeight() - 1).
  Pixel at(int x, int y) const { return data_[index(x, y)]; }
  void set(int x, int y, Pixel p) { data_[index(x, y)] = p; }
  const Pixel* row(int y) const { return data_ + index(0, y); }
  Pixel* row(int y) { return data_ + index(0, y); }
  // Every pixel, row after row, of a picture that keeps its own (none for one drawn on pixels
  // kept elsewhere).
  const std::vector<Pixel>& pixels() const { return pixels_; }

  // Fills a rectangle of game pixels.
  void fill(const Rect& r, Pixel p);
  // The same pixels taken as a picture at `scale`: false, and the picture left as it is, when
  // its pixels do not make whole game pixels at that scale.
  bool setScale(int scale);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * pitch_ + static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::vector<Pixel> pixels_;
  // The first pixel, in pixels_ or elsewhere, and the distance from one row to the next.
  Pixel* data_ = nullptr;
  std::size_t pitch_ = 0;
};

// The pixels of `picture` (taken pixel for pixel) as a picture at `scale`, widened with
// transparent pixels on the right and at the bottom to whole game pixels: a text drawn finer,
// whose size need not divide by the scale.
Image paddedToScale(const Image& picture, int scale);

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, clipped to both pictures:
// pixel for pixel when both are at one scale, otherwise each pixel of dst taking the one of src
// that covers it. Source and destination may be the same picture.
void copyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy);

// Draws src over dst at (dx, dy), blending by the source's alpha, clipped to `clip` (in dst).
void drawOver(const Image& src, Image& dst, int dx, int dy, const Rect& clip);

// Draws src stretched to w x h over dst at (dx, dy) (nearest pixel), clipped to `clip`.
void drawStretched(const Image& src, Image& dst, int dx, int dy, int w, int h, const Rect& clip);

// True when the two rectangles of the two pictures (at one scale) hold the same pixels.
bool samePixels(const Image& a, int ax, int ay, const Image& b, int bx, int by, int w, int h);

}  // namespace kestrano::platform
