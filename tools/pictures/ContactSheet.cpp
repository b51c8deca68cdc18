// A contact sheet of every picture, each under its file name, on a neutral grey that shows
// where a picture is transparent.
#include <algorithm>

#include "tools/pictures/Pictures.h"

namespace kestrano::pictures {

namespace {

constexpr int kSheetWidth = 1680;
constexpr int kGap = 24;
constexpr int kLabelHeight = 18;
constexpr Rgb kGround = rgb(128, 128, 128);
constexpr Rgb kLabel = rgb(255, 255, 255);

struct Placement {
  int x, y;
};

// Shelf packing in the given order: left to right, a new shelf when a picture does not fit.
// Each slot is as wide as its picture or its label, whichever is wider.
std::vector<Placement> place(cairo_t* cr, const Lettering& label,
                             const std::vector<NamedPicture>& pictures, int* height) {
  std::vector<Placement> places;
  int x = kGap, y = kGap, shelf = 0;
  for (const NamedPicture& p : pictures) {
    int labelWidth = static_cast<int>(textWidth(cr, label, p.fileName)) + 1;
    int w = std::max(p.picture->width(), labelWidth), h = p.picture->height() + kLabelHeight;
    if (x + w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  *height = y + shelf + kGap;
  return places;
}

}  // namespace

std::unique_ptr<Picture> drawContactSheet(const Fonts& fonts,
                                          const std::vector<NamedPicture>& pictures) {
  Lettering label{fonts.sansBold(), 13, kLabel};
  int height = 0;
  std::vector<Placement> places;
  {
    Picture measure(1, 1);
    places = place(measure.cr(), label, pictures, &height);
  }
  auto sheet = std::make_unique<Picture>(kSheetWidth, height);
  cairo_t* cr = sheet->cr();
  fillRect(cr, 0, 0, kSheetWidth, height, kGround);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const NamedPicture& p = pictures[i];
    cairo_set_font_face(cr, label.face);
    cairo_set_font_size(cr, label.size);
    setColour(cr, label.fill);
    cairo_move_to(cr, places[i].x, places[i].y + 13);
    cairo_show_text(cr, p.fileName.c_str());
    cairo_set_source_surface(cr, p.picture->surface(), places[i].x, places[i].y + kLabelHeight);
    cairo_paint(cr);
  }
  return sheet;
}

}  // namespace kestrano::pictures
