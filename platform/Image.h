// Pictures in memory: 32-bit ARGB pixel buffers and the one-to-one rectangle copy that every
// drawing of the game is made of.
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

// Where pictures keep their pixels. A large picture (the frame, the background) has its pages
// mapped in one call when it is made, rather than one page fault at a time as it is first
// written: on a virtual machine, where each fault is dear, that halves the cost of a new
// frame-sized picture, which is paid while the window opens. Small pictures use the heap.
template <typename T>
struct PixelStorage {
  using value_type = T;
  PixelStorage() = default;
  template <typename U>
  PixelStorage(const PixelStorage<U>&) {}
  T* allocate(std::size_t n);
  void deallocate(T* p, std::size_t n);
  friend bool operator==(const PixelStorage&, const PixelStorage&) = default;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = rgb(0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Pixel at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
  const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<Pixel, PixelStorage<Pixel>>& pixels() const { return pixels_; }

  void fill(const Rect& r, Pixel p);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel, PixelStorage<Pixel>> pixels_;
};

// Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of dst, pixel for pixel, clipped to
// both pictures. Source and destination may be the same picture.
void copyRect(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy);

// Draws src over dst at (dx, dy), blending by the source's alpha, clipped to `clip` (in dst).
void drawOver(const Image& src, Image& dst, int dx, int dy, const Rect& clip);

// Draws src stretched to w x h over dst at (dx, dy) (nearest pixel), clipped to `clip`.
void drawStretched(const Image& src, Image& dst, int dx, int dy, int w, int h, const Rect& clip);

// True when the two rectangles of the two pictures hold the same pixels.
bool samePixels(const Image& a, int ax, int ay, const Image& b, int bx, int by, int w, int h);

}  // namespace kestrano::platform
