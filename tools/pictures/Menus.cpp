// The menu state pictures: columns of whole menu images, one per state, from which the game
// copies the state it needs. Greyed items are set in a faded ink with a light emboss; the
// highlighted item sits on a gold bar.
#include "game/MenuLayout.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Pictures.h"
#include "tools/pictures/Style.h"

namespace kestrano::pictures {

namespace {

using namespace geometry;
using namespace style;

void drawMenuPanel(cairo_t* cr, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kBeigeLight.r, kBeigeLight.g, kBeigeLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kBeige.r, kBeige.g, kBeige.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  frameRect(cr, 0, static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), kWoodDark);
}

void drawHighlight(cairo_t* cr, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kGoldDeep.r, kGoldDeep.g, kGoldDeep.b);
  cairo_set_source(cr, g);
  roundedRect(cr, 2, y + 1, w - 4, h - 2, 3);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 1);
  roundedRect(cr, 2.5, y + 1.5, w - 5, h - 3, 3);
  cairo_stroke(cr);
}

void drawItem(cairo_t* cr, const Fonts& fonts, const char* text, double y, double h, bool greyed) {
  const double left = 14;
  cairo_set_font_face(cr, fonts.sansBold());
  cairo_set_font_size(cr, 14);
  double baseline = y + h / 2 + 5;
  if (greyed) {
    // Embossed and faded: plainly there, plainly not available.
    setColour(cr, kBeigeLight);
    cairo_move_to(cr, left + 1, baseline + 1);
    cairo_show_text(cr, text);
    setColour(cr, kGreyedInk);
  } else {
    setColour(cr, kInk);
  }
  cairo_move_to(cr, left, baseline);
  cairo_show_text(cr, text);
}

void drawSeparator(cairo_t* cr, double y, double w) {
  fillRect(cr, 6, y, w - 12, 1, kBeigeDark);
  fillRect(cr, 6, y + 1, w - 12, 1, kBeigeLight);
}

// The catalogue panel: an open book and the invitation to see the other games.
void drawCataloguePanel(cairo_t* cr, const Fonts& fonts, const menus::MenuRow& row, double y0) {
  Box p = row.place;
  double py = y0 + p.y;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + p.h);
  cairo_pattern_add_color_stop_rgb(g, 0, kWoodLight.r, kWoodLight.g, kWoodLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kWoodDark.r, kWoodDark.g, kWoodDark.b);
  cairo_set_source(cr, g);
  roundedRect(cr, p.x + 4, py + 1, p.w - 8, p.h - 3, 5);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  setColour(cr, kGoldDeep);
  cairo_set_line_width(cr, 1);
  roundedRect(cr, p.x + 5.5, py + 2.5, p.w - 11, p.h - 6, 4);
  cairo_stroke(cr);
  drawYinYang(cr, p.x + 32, py + p.h / 2.0, 18, kWoodDark, kGold, kWoodDark);
  Lettering title{fonts.serifBold(), 20, kGold, 2.2, kWoodDark};
  drawTextCentred(cr, title, row.text, 136, py + 24);
  Lettering line{fonts.sansBold(), 11, kBeigeLight};
  drawTextCentred(cr, line, row.subText, 136, py + 47);
}

// One state of a menu at y0: its rows, greyed where the column does not offer them, and the
// state's highlighted row.
void drawState(cairo_t* cr, const Fonts& fonts, menus::Column column, int state) {
  const menus::Menu menu = menus::columnLayout(column).menu;
  const double w = menus::dropDown(menu).w;
  const double y0 = state * menus::stateHeight(column);
  const int highlighted = menus::highlightedRow(column, state);
  drawMenuPanel(cr, y0, w, menus::stateHeight(column));
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    const menus::MenuRow& row = menus::kMenuRows[i];
    if (row.menu != menu) continue;
    if (row.lineAbove != menus::kNoLine) drawSeparator(cr, y0 + row.lineAbove, w);
    const double y = y0 + row.place.y;
    if (i == highlighted) drawHighlight(cr, y, w, row.place.h);
    switch (row.face) {
      case menus::Face::Item:
        drawItem(cr, fonts, row.text, y, row.place.h, !menus::offeredIn(row, column));
        break;
      case menus::Face::CataloguePanel: drawCataloguePanel(cr, fonts, row, y0); break;
    }
  }
}

}  // namespace

std::unique_ptr<Picture> drawMenu(const Fonts& fonts, menus::Column column) {
  const menus::Menu menu = menus::columnLayout(column).menu;
  auto picture = std::make_unique<Picture>(menus::dropDown(menu).w, menus::columnHeight(column));
  for (int s = 0; s < menus::stateCount(column); ++s) {
    drawState(picture->cr(), fonts, column, s);
  }
  return picture;
}

}  // namespace kestrano::pictures
