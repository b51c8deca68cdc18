// Drawing helpers shared by every picture of the game.
#include "tools/pictures/Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <vector>

#include "tools/pictures/WebpFile.h"

namespace kestrano::pictures {

// Blends each channel linearly: t=0 gives a, t=1 gives b, and t=0.25 from 0 to 1 gives 0.25.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {

// On failure it returns null and leaves *ftFace untouched; on success the FreeType face is handed
// back so Fonts can release it only after the cairo face built on it.
cairo_font_face_t* openFace(FT_Library lib, const std::string& path, void** ftFace) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
  *ftFace = face;
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Unhinted outlines with grey antialiasing: the same pixels whatever the machine's settings.
void setStableFontOptions(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Returns views into `text`, so `text` must outlive them; "a\nb" gives two lines, a trailing
// newline adds an empty last line, and empty text gives one empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

// If FreeType cannot start, no face is opened; a font file that cannot be read leaves only that
// face null.
Fonts::Fonts(const std::string& sansBoldPath, const std::string& serifBoldPath) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  library_ = lib;
  sansBold_ = openFace(lib, sansBoldPath, &sansFace_);
  serifBold_ = openFace(lib, serifBoldPath, &serifFace_);
}

// The cairo faces go first, then the FreeType faces they were built on, and the library last.
Fonts::~Fonts() {
  if (sansBold_) cairo_font_face_destroy(sansBold_);
  if (serifBold_) cairo_font_face_destroy(serifBold_);
  if (sansFace_) FT_Done_Face(static_cast<FT_Face>(sansFace_));
  if (serifFace_) FT_Done_Face(static_cast<FT_Face>(serifFace_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// The surface is sized in device pixels and the context is scaled by the same factor, so drawing
// code works in window units: 800 wide at scale 2 gives 1600 pixels.
Picture::Picture(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)),
      cr_(cairo_create(surface_)) {
  setStableFontOptions(cr_);
  cairo_scale(cr_, scale, scale);
}

Picture::~Picture() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// The flush makes sure pending drawing has reached the surface's pixels before they are encoded.
bool Picture::writePng(const std::string& path) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

namespace {

// Empty encoder output counts as failure and no file is opened; otherwise the result is the
// stream's state after the flush.
bool writeBytes(const std::string& bytes, const std::string& path) {
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out.flush());
}

}  // namespace

// cairo's ARGB32 pixels carry premultiplied alpha, so they are converted back to straight alpha
// before the lossless encoding.
bool Picture::writeWebp(const std::string& path) const {
  return writeBytes(losslessWebp(unpremultiplied(surface_)), path);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// The radius is clamped to half the smaller side: r=10 on a 12 by 30 box becomes 6, which turns
// the short ends into semicircles; new_sub_path keeps the first arc from being joined to the
// current point.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  setColour(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// The even-odd rule fills only the band between the outer and inner rectangles, leaving a ring
// `thickness` wide; the winding rule is restored afterwards for later fills.
void frameRect(cairo_t* cr, int x, int y, int w, int h, Rgb c, int thickness) {
  setColour(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_rectangle(cr, x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Returns the pen advance rather than the ink width, so side bearings are included, as
// drawTextCentred uses for centring.
double textWidth(cairo_t* cr, const Lettering& style, std::string_view text) {
  cairo_set_font_face(cr, style.face);
  cairo_set_font_size(cr, style.size);
  std::string s(text);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  return ext.x_advance;
}

void drawTextCentred(cairo_t* cr, const Lettering& style, std::string_view text, double cx,
                     double cy) {
  cairo_set_font_face(cr, style.face);
  cairo_set_font_size(cr, style.size);
  std::string s(text);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_font_extents_t fext;
  cairo_font_extents(cr, &fext);
  // Centre on the height of a capital rather than on the ink, so lines of one block align.
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  double x = cx - ext.x_advance / 2;
  // The y bearing of "H" is negative, equal to minus the cap height, so the baseline lands half a
  // cap height below cy: with a cap height of 10, the baseline is at cy+5.
  double y = cy - cap.y_bearing / 2;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  // The stroke is centred on the glyph outline and the fill is drawn over it, so only the outer
  // half of the outline width shows.
  if (style.outline > 0) {
    setColour(cr, style.outlineColour);
    cairo_set_line_width(cr, style.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
}

void drawTextBlock(cairo_t* cr, const Lettering& style, std::string_view text, double cx,
                   double top, double bottom) {
  std::vector<std::string_view> lines = splitLines(text);
  // Each line gets an equal band and is centred in it: from top 0 to bottom 60, three lines are
  // centred at 10, 30 and 50.
  double step = (bottom - top) / lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    drawTextCentred(cr, style, lines[i], cx, top + step * (i + 0.5));
  }
}

}  // namespace kestrano::pictures
