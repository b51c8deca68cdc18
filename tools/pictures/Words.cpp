// The words of one language as the pictures paint them, and the ink each one left.
#include "tools/pictures/Words.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/pictures/Canvas.h"

namespace kestrano::pictures {

namespace {

// The smallest box holding every pixel of the surface that is not clear.
geometry::Box inkOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int width = cairo_image_surface_get_width(s);
  const int height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The box of the picture's pixels that a box of the context's units covers.
geometry::Box inPixels(cairo_t* cr, const geometry::Box& b) {
  double x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  return {whole(x0), whole(y0), whole(x1) - whole(x0), whole(y1) - whole(y0)};
}

}  // namespace

bool inkInside(const PlacedText& t) {
  const geometry::Box i = t.ink, a = t.area;
  if (i.w == 0 || i.h == 0) return true;
  return i.x >= a.x && i.y >= a.y && i.x + i.w <= a.x + a.w && i.y + i.h <= a.y + a.h;
}

Words Words::none() {
  Words words;
  words.none_ = true;
  return words;
}

std::string Words::operator()(const char* french) const {
  return none_ ? std::string() : std::string(translations_(french));
}

std::string Words::operator()(const char* context, const char* french) const {
  return none_ ? std::string() : std::string(translations_(context, french));
}

void Words::place(cairo_t* cr, std::string placeName, std::string_view text, geometry::Box area,
                  const std::function<void(cairo_t*)>& paint) {
  // The clear surface has the target's pixels and the context's units, so the ink is measured
  // in the picture's own pixels at whatever scale it is drawn; the place is given in the same.
  cairo_surface_t* target = cairo_get_target(cr);
  Picture clear(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  cairo_matrix_t units;
  cairo_get_matrix(cr, &units);
  cairo_set_matrix(clear.cr(), &units);
  paint(clear.cr());
  placed_.push_back(
      {std::move(placeName), std::string(text), inPixels(cr, area), inkOf(clear.surface())});
  paint(cr);
}

std::vector<PlacedText> Words::take() {
  std::vector<PlacedText> taken;
  taken.swap(placed_);
  return taken;
}

}  // namespace kestrano::pictures
