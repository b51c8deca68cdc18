// Drawing helpers shared by every picture of the game: colours, fonts loaded from their files,
// lettering, rounded shapes, bevels and PNG output.
#pragma once

#include <cairo.h>

#include <numbers>
#include <string>
#include <string_view>

namespace kestrano::pictures {

inline constexpr double kPi = std::numbers::pi;

struct Rgb {
  double r, g, b;
};

// 8-bit colour components, as a painter names them.
constexpr Rgb rgb(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

// A colour mixed with another: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);

// The fonts of every picture, opened from their files so that the output never depends on
// which fonts the machine's font configuration would pick.
class Fonts {
 public:
  Fonts(const std::string& sansBoldPath, const std::string& serifBoldPath);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool ok() const { return sansBold_ != nullptr && serifBold_ != nullptr; }
  cairo_font_face_t* sansBold() const { return sansBold_; }
  cairo_font_face_t* serifBold() const { return serifBold_; }

 private:
  void* library_ = nullptr;
  void* sansFace_ = nullptr;
  void* serifFace_ = nullptr;
  cairo_font_face_t* sansBold_ = nullptr;
  cairo_font_face_t* serifBold_ = nullptr;
};

// A picture being drawn: an ARGB surface and its context. Its size is given in the game's pixels
// and it is drawn at `scale` pixels of the surface to each of them: the context's units are the
// game's pixels at every scale, so one drawing gives the picture at each size, its lines, curves
// and lettering drawn anew rather than widened.
class Picture {
 public:
  Picture(int width, int height, int scale = 1);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  // In the game's pixels; the surface is scale() times as wide and as high.
  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return scale_; }
  bool writePng(const std::string& path) const;
  // The same pixels as the PNG holds (alpha not premultiplied), as a lossless WebP picture (see
  // WebpFile.h): the game's own pictures.
  bool writeWebp(const std::string& path) const;

 private:
  int width_, height_, scale_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c);
// A one-pixel frame lying on the outermost pixels of the rectangle.
void frameRect(cairo_t* cr, int x, int y, int w, int h, Rgb c, int thickness = 1);

// How lettering is set: a fill and an optional dark outline around each letter.
struct Lettering {
  cairo_font_face_t* face;
  double size;
  Rgb fill;
  double outline = 0.0;  // stroke width of the outline, 0 for none
  Rgb outlineColour{0, 0, 0};
};

double textWidth(cairo_t* cr, const Lettering& style, std::string_view text);
// One line centred on cx with its capital letters centred on cy.
void drawTextCentred(cairo_t* cr, const Lettering& style, std::string_view text, double cx,
                     double cy);
// Lines separated by '\n', centred on cx and spread evenly between top and bottom.
void drawTextBlock(cairo_t* cr, const Lettering& style, std::string_view text, double cx,
                   double top, double bottom);

}  // namespace kestrano::pictures
