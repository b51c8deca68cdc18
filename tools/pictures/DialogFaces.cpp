// The dialog faces: a marbled brown-and-beige ground, a beige yin-yang disc carrying the text,
// the "?" emblem, and framed buttons painted exactly where the dialog's click areas lie.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"

namespace kestrano::pictures {

namespace {

using namespace style;
using Rect = geometry::Box;

constexpr int kFrameThickness = 2;
constexpr double kDiscRadius = 132;

// Value noise from a fixed integer hash: the marbling is the same on every build.
double lattice(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double smoothNoise(double x, double y) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  double a = lattice(ix, iy), b = lattice(ix + 1, iy);
  double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double turbulence(double x, double y) {
  double sum = 0, scale = 1;
  for (int octave = 0; octave < 4; ++octave) {
    sum += smoothNoise(x / scale, y / scale) * scale;
    scale *= 0.5;
  }
  return sum / 1.875;
}

void drawMarble(const Picture& picture) {
  cairo_surface_t* s = picture.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  const Rgb dark = rgb(74, 48, 28), light = rgb(200, 170, 122);
  // The marble is a texture of the game's pixels, not a drawing: at a larger scale each of its
  // pixels covers the square of finer ones it stands for, while the disc, the words and the
  // buttons drawn over it are drawn anew at that scale. Drawn finer, its veins would weigh several
  // times the bytes in every dialog face of every language, for no sharper edge anywhere.
  const int scale = picture.scale();
  for (int py = 0; py < picture.height() * scale; ++py) {
    auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
    const int y = py / scale;
    for (int px = 0; px < picture.width() * scale; ++px) {
      const int x = px / scale;
      double t = turbulence(x / 24.0, y / 24.0);
      double vein = 0.5 + 0.5 * std::sin((x + y * 0.6) / 18.0 + t * 9.0);
      vein = std::pow(vein, 3.0);
      Rgb c = mix(dark, light, 0.15 + 0.7 * vein);
      auto channel = [](double v) { return static_cast<uint32_t>(std::lround(v * 255)); };
      row[px] = 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  }
  cairo_surface_mark_dirty(s);
}

void drawDisc(cairo_t* cr, double cx, double cy) {
  // Shadow, then a soft yin-yang of two beiges: quiet enough to carry dark lettering.
  setColour(cr, rgb(0, 0, 0), 0.35);
  cairo_arc(cr, cx + 3, cy + 4, kDiscRadius, 0, 2 * kPi);
  cairo_fill(cr);
  drawYinYang(cr, cx, cy, kDiscRadius, kBeige, kBeigeLight, kWoodDark);
}

void drawEmblem(cairo_t* cr, const Fonts& fonts) {
  Rect e = dialogs::kEmblem;
  double cx = e.x + e.w / 2.0, cy = e.y + e.h / 2.0, r = e.w / 2.0;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - 6, cy - 8, 2, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Lettering mark{fonts.serifBold(), 30, kBeigeLight, 2.4, kWoodDark};
  drawTextCentred(cr, mark, "?", cx, cy);
}

// The light line just outside a painted button that sets its frame off from any ground. All
// halos go down before any button, so that touching buttons keep their frames whole.
void drawHalo(cairo_t* cr, Rect r) {
  frameRect(cr, r.x - 1, r.y - 1, r.w + 2, r.h + 2, kHalo);
}

// A framed button: a dark frame on the rectangle's outermost pixels, a gold face inside and
// the label centred on it.
void drawButton(cairo_t* cr, const Fonts& fonts, Words& words, const dialogs::Button& b) {
  Rect r = b.rect;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
  cairo_pattern_add_color_stop_rgb(g, 0, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  frameRect(cr, r.x, r.y, r.w, r.h, kInk, kFrameThickness);
  double size = r.h >= 30 ? 17 : 14;
  Lettering label{fonts.sansBold(), size, kInk};
  const std::string text = b.labelContext ? words(b.labelContext, b.label) : words(b.label);
  words.place(cr, std::string("button ") + b.name, text, dialogs::labelArea(b), [&](cairo_t* c) {
    drawTextCentred(c, label, text, r.x + r.w / 2.0, r.y + r.h / 2.0);
  });
}

// A painted text of the face, named by its French words as the dialog table writes them.
void drawText(cairo_t* cr, Words& words, const Lettering& style, const dialogs::Text& t) {
  const std::string text = words(t.text);
  std::string place = std::string("text \"") + t.text + "\"";
  std::replace(place.begin(), place.end(), '\n', ' ');
  words.place(cr, place, text, dialogs::textArea(t),
              [&](cairo_t* c) { drawTextBlock(c, style, text, t.centreX, t.top, t.bottom); });
}

// A sunken beige field under a text box, label or list that the dialog lays over its face.
void drawField(cairo_t* cr, Rect r) {
  fillRect(cr, r.x - 2, r.y - 2, r.w + 4, r.h + 4, kWoodDark);
  fillRect(cr, r.x, r.y, r.w, r.h, kBeige);
}

// The recess in which the game draws one digit of a new best time.
void drawDigitPlace(cairo_t* cr, Rect r) {
  fillRect(cr, r.x - 1, r.y - 1, r.w + 2, r.h + 2, kGoldDeep);
  fillRect(cr, r.x, r.y, r.w, r.h, rgb(34, 26, 18));
}

void drawScrollButton(cairo_t* cr, const dialogs::ScrollButton& s) {
  Rect r = dialogs::scrollButtonRect(s);
  fillRect(cr, r.x, r.y, r.w, r.h, kBeigeLight);
  frameRect(cr, r.x, r.y, r.w, r.h, kInk, kFrameThickness);
  setColour(cr, kInk);
  double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
  double dir = s.step < 0 ? -1 : 1;  // arrows point the way the list moves into view
  for (int i = 0; i < s.arrows; ++i) {
    double tipY = cy + dir * (5 + 7 * (s.arrows - 1) / 2.0 - 7 * i);
    cairo_move_to(cr, cx, tipY);
    cairo_line_to(cr, cx + 7, tipY - dir * 7);
    cairo_line_to(cr, cx - 7, tipY - dir * 7);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void drawListeBest(cairo_t* cr, const Fonts& fonts, Words& words, const dialogs::DialogLayout& d) {
  fillRect(cr, 0, 0, d.width, d.height, kBeige);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, dialogs::kListeTitleHeight);
  cairo_pattern_add_color_stop_rgb(g, 0, kBeigeLight.r, kBeigeLight.g, kBeigeLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kBeigeDark.r, kBeigeDark.g, kBeigeDark.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, d.width, dialogs::kListeTitleHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  fillRect(cr, 0, dialogs::kListeTitleHeight - 1, d.width, 1, kWoodDark);
  Rect strip = dialogs::kListeScrollStrip;
  fillRect(cr, strip.x - 1, strip.y, 1, strip.h, kWoodDark);
  fillRect(cr, strip.x, strip.y, strip.w, strip.h, kBeigeDark);
  for (const dialogs::ScrollButton& s : dialogs::kListeScrollButtons) {
    drawHalo(cr, dialogs::scrollButtonRect(s));
  }
  for (const dialogs::Button& b : d.buttons) drawHalo(cr, b.rect);
  for (const dialogs::ScrollButton& s : dialogs::kListeScrollButtons) drawScrollButton(cr, s);
  for (const dialogs::Text& t : d.texts) {
    Lettering title{fonts.sansBold(), 16, rgb(120, 104, 28)};
    drawText(cr, words, title, t);
  }
  for (const dialogs::Button& b : d.buttons) drawButton(cr, fonts, words, b);
}

}  // namespace

std::unique_ptr<Picture> drawDialogFace(const Fonts& fonts, Words& words,
                                        const dialogs::DialogLayout& d, int scale) {
  auto picture = std::make_unique<Picture>(d.width, d.height, scale);
  cairo_t* cr = picture->cr();
  if (d.id == dialogs::DialogId::frmListeBest) {
    drawListeBest(cr, fonts, words, d);
    return picture;
  }
  drawMarble(*picture);
  drawDisc(cr, d.width / 2.0, d.height / 2.0);
  if (d.emblem) drawEmblem(cr, fonts);
  for (const dialogs::Control& c : d.controls) {
    // A warning label shows over the painted words only when it warns.
    if (c.kind == dialogs::ControlKind::Label && c.warning) continue;
    if (c.kind == dialogs::ControlKind::DigitPlace) {
      drawDigitPlace(cr, c.rect);
      continue;
    }
    drawField(cr, c.rect);
  }
  Lettering text{fonts.sansBold(), 17, kInk};
  for (const dialogs::Text& t : d.texts) drawText(cr, words, text, t);
  for (const dialogs::Button& b : d.buttons) drawHalo(cr, b.rect);
  for (const dialogs::Button& b : d.buttons) drawButton(cr, fonts, words, b);
  return picture;
}

}  // namespace kestrano::pictures
