// The menu state pictures: each state at its y differs from the state with nothing highlighted
// only in its highlighted row, and greyed items are plainly fainter than the others; and the
// menu table agrees with what is painted.
#include <gtest/gtest.h>

#include <cmath>

#include "app/MenuLook.h"
#include "assets/PictureImage.h"
#include "game/AssetNames.h"
#include "game/GameState.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"

namespace kestrano::testing {
namespace {

using namespace geometry;

struct Row {
  int top, height;
};

constexpr int kNone = -1;

// Mean lightness difference between a row of one state and the same row of another.
double rowDifference(const Image& image, int stateA, int stateB, int stateHeight, Row row) {
  double sum = 0;
  for (int y = row.top; y < row.top + row.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      sum += std::abs(lightness(image, x, stateA * stateHeight + y) -
                      lightness(image, x, stateB * stateHeight + y));
    }
  }
  return sum / (row.height * image.width);
}

// The darkest lightness in a row: the ink of its item's text.
double darkestInk(const Image& image, int state, int stateHeight, Row row) {
  double darkest = 100;
  for (int y = row.top + 3; y < row.top + row.height - 3; ++y) {
    for (int x = 4; x < image.width - 4; ++x) {
      darkest = std::min(darkest, lightness(image, x, state * stateHeight + y));
    }
  }
  return darkest;
}

struct MenuCase {
  const char* fileName;
  int stateHeight;
  std::vector<Row> rows;
  std::vector<int> highlightedRowOfState;  // kNone for the plain state
  std::vector<bool> greyed;
};

// A menu's rows from the top, where the menu table places them.
std::vector<Row> rowsOf(menus::Menu menu) {
  std::vector<Row> rows;
  for (const menus::MenuRow& r : menus::kMenuRows) {
    if (r.menu == menu) rows.push_back({r.place.y, r.place.h});
  }
  return rows;
}

std::vector<MenuCase> menuCases() {
  const std::vector<Row> jeuRows = rowsOf(menus::Menu::Jeu);
  return {
      {assets::kMnuJeuBase1,
       kMnuJeuStateHeight,
       jeuRows,
       {kNone, 0, 3, 4},
       {false, true, true, false, false}},
      {assets::kMnuJeuBase2,
       kMnuJeuStateHeight,
       jeuRows,
       {kNone, 1, 2, 3, 4},
       {true, false, false, false, false}},
      {assets::kMnuPropBase,
       kMnuPropStateHeight,
       rowsOf(menus::Menu::Propos),
       {kNone, 0},
       {false, false}},
  };
}

TEST(PictureMenu, EachStateHighlightsExactlyItsRow) {
  for (const MenuCase& m : menuCases()) {
    Image image = loadPicture(m.fileName);
    ASSERT_TRUE(image.loaded()) << m.fileName;
    ASSERT_EQ(image.height, m.stateHeight * static_cast<int>(m.highlightedRowOfState.size()));
    for (size_t s = 1; s < m.highlightedRowOfState.size(); ++s) {
      for (size_t r = 0; r < m.rows.size(); ++r) {
        SCOPED_TRACE(::testing::Message() << m.fileName << " state " << s << " row " << r);
        double d = rowDifference(image, static_cast<int>(s), 0, m.stateHeight, m.rows[r]);
        if (static_cast<int>(r) == m.highlightedRowOfState[s]) {
          EXPECT_GT(d, 10.0);
        } else {
          EXPECT_EQ(d, 0.0);
        }
      }
    }
  }
}

TEST(PictureMenu, GreyedItemsAreFainterThanTheOthers) {
  for (const MenuCase& m : menuCases()) {
    Image image = loadPicture(m.fileName);
    ASSERT_TRUE(image.loaded()) << m.fileName;
    for (size_t r = 0; r < m.rows.size(); ++r) {
      SCOPED_TRACE(::testing::Message() << m.fileName << " row " << r);
      double ink = darkestInk(image, 0, m.stateHeight, m.rows[r]);
      if (m.greyed[r]) {
        EXPECT_GT(ink, 55.0);
      } else {
        EXPECT_LT(ink, 25.0);
      }
    }
  }
}

// The menu table against the pictures painted from it: the state that highlights a row changes
// the menu only inside the row's click area, and the rows the game offers as the party stands
// are the rows its menu paints in full ink.
TEST(PictureMenu, AnOfferedRowsHighlightChangesTheMenuOnlyWhereItsRowLies) {
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    const menus::MenuRow& row = menus::kMenuRows[i];
    for (const bool inPlay : {false, true}) {
      const menus::StatePlace lit = menus::highlight(row, inPlay);
      if (!menus::offered(row, inPlay) || lit.state == 0) continue;
      SCOPED_TRACE(::testing::Message() << row.text << (inPlay ? " in play" : " idle"));
      const menus::ColumnLayout& column = menus::columnLayout(lit.column);
      Image image = loadPicture(column.file);
      ASSERT_EQ(image.height, menus::columnHeight(lit.column));
      const int top = lit.state * menus::stateHeight(lit.column);
      int changed = 0;
      for (int y = 0; y < menus::stateHeight(lit.column); ++y) {
        for (int x = 0; x < image.width; ++x) {
          if (image.at(x, y) == image.at(x, top + y)) continue;
          ++changed;
          const Box& p = row.place;
          ASSERT_TRUE(x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h)
              << "changed at " << x << "," << y;
        }
      }
      EXPECT_GT(changed, row.place.w * row.place.h / 2);
    }
  }
}

TEST(PictureMenu, TheRowsTheGameOffersArePaintedInFullInkAndTheOthersGreyed) {
  for (const bool inPlay : {false, true}) {
    GameState state;
    state.gameRunning = inPlay ? running::kPlaying : running::kNoTableau;
    for (const menus::MenuRow& row : menus::kMenuRows) {
      if (row.face != menus::Face::Item) continue;
      SCOPED_TRACE(::testing::Message() << row.text << (inPlay ? " in play" : " idle"));
      const menus::Column column = menus::columnAtRest(row.menu, inPlay);
      Image image = loadPicture(menus::columnLayout(column).file);
      ASSERT_TRUE(image.loaded());
      const double ink =
          darkestInk(image, 0, menus::stateHeight(column), {row.place.y, row.place.h});
      if (commandEnabled(state, row.command)) {
        EXPECT_LT(ink, 25.0);
      } else {
        EXPECT_GT(ink, 55.0);
      }
    }
  }
}

}  // namespace
}  // namespace kestrano::testing
