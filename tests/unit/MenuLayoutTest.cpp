// The menu table checked against itself: rows that share a menu lie inside it apart from one
// another and from its dividing lines, each command has one row, the highlight states of each
// column are numbered without gaps or sharing, and an offered row is highlighted in the column
// its menu shows.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/MenuLayout.h"

namespace kestrano::testing {
namespace {

using geometry::Box;
using menus::kMenuRows;

// Boxes are treated as half-open spans, so two boxes that only share an edge do not overlap: with
// a.x = 0 and a.w = 10, a box starting at b.x = 10 fails 10 < 10 and is apart.
bool overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Only the outer box's width and height are used, so the inner box is measured from the menu's own
// top-left corner, not in screen coordinates. It must also have a positive size, so an empty row
// box fails.
bool inside(const Box& inner, const Box& outer) {
  return inner.x >= 0 && inner.y >= 0 && inner.w > 0 && inner.h > 0 &&
         inner.x + inner.w <= outer.w && inner.y + inner.h <= outer.h;
}

// Each row is compared with every row of its menu, itself included. That way the dividing line
// drawn above a row is also checked against that row.
TEST(MenuLayout, RowsLieInsideTheirMenuApartFromEachOtherAndFromTheDividingLines) {
  for (int i = 0; i < menus::kMenuRowCount; ++i) {
    const menus::MenuRow& row = kMenuRows[i];
    const Box menu = menus::dropDown(row.menu);
    SCOPED_TRACE(::testing::Message() << "row " << i << " " << row.text);
    EXPECT_TRUE(inside(row.place, menu));
    for (int j = 0; j < menus::kMenuRowCount; ++j) {
      const menus::MenuRow& other = kMenuRows[j];
      // Rows of other menus may sit at the same local coordinates, since each menu has its own
      // origin.
      if (other.menu != row.menu) continue;
      // The overlap test skips the row against itself, but the line check below still runs for j
      // == i.
      if (j != i) {
        EXPECT_FALSE(overlap(row.place, other.place)) << "row " << j;
      }
      if (other.lineAbove != menus::kNoLine) {
        // A dividing line is 2 units tall and spans the whole menu: lineAbove = 30 gives {0, 30,
        // w, 2}, covering 30 and 31, so a row must start at 32 or end by 30.
        const Box line{0, other.lineAbove, menu.w, 2};
        EXPECT_TRUE(inside(line, menu)) << "the line above row " << j;
        EXPECT_FALSE(overlap(row.place, line)) << "the line above row " << j;
      }
    }
  }
}

TEST(MenuLayout, EachCommandHasOneRowAndNoRowHoldsTheNoCommandValue) {
  std::set<std::int32_t> seen;
  for (const menus::MenuRow& row : kMenuRows) {
    SCOPED_TRACE(row.text);
    EXPECT_NE(row.command, command::kNone);
    // A set's insert reports false for a value already present, which is how a command on two rows
    // is caught.
    EXPECT_TRUE(seen.insert(row.command).second) << "command " << row.command << " twice";
  }
}

// Both party states are gathered into one map, and each state holds a set of row indices. A row
// lit with the same state both idle and in play therefore counts once, while two different rows
// sharing a state count twice.
TEST(MenuLayout, EachColumnNumbersItsHighlightStatesWithoutGapsOrSharing) {
  for (const menus::ColumnLayout& column : menus::kColumns) {
    SCOPED_TRACE(column.file);
    std::map<int, std::set<int>> rowsOfState;
    for (int i = 0; i < menus::kMenuRowCount; ++i) {
      for (const bool inPlay : {false, true}) {
        const menus::StatePlace p = menus::highlight(kMenuRows[i], inPlay);
        if (p.column != column.column) continue;
        EXPECT_EQ(kMenuRows[i].menu, column.menu) << "row " << i << " lit in another menu";
        // State 0 is left out of the count, so any number of rows may land on it.
        if (p.state > 0) rowsOfState[p.state].insert(i);
      }
    }
    // operator[] on a missing state yields an empty set, so a gap in the numbering fails with size
    // 0, as does a shared state with size 2.
    for (int state = 1; state < menus::stateCount(column.column); ++state) {
      EXPECT_EQ(rowsOfState[state].size(), 1u) << "state " << state;
    }
  }
}

TEST(MenuLayout, EachMenuShowsOneColumnPerStateOfThePartyAndItHighlightsTheOfferedRows) {
  for (const bool inPlay : {false, true}) {
    for (const menus::Menu menu : {menus::Menu::Jeu, menus::Menu::Propos}) {
      int columns = 0;
      for (const menus::ColumnLayout& c : menus::kColumns) {
        // The bool converts to 0 or 1, counting the columns of this menu that are shown in the
        // current party state.
        columns += c.menu == menu && (inPlay ? c.inPlay : c.idle);
      }
      EXPECT_EQ(columns, 1) << (inPlay ? "in play" : "idle");
    }
    for (const menus::MenuRow& row : kMenuRows) {
      // Rows not offered in this party state are not required to light up in the column at rest.
      if (!menus::offered(row, inPlay)) continue;
      SCOPED_TRACE(::testing::Message() << row.text << (inPlay ? " in play" : " idle"));
      EXPECT_EQ(menus::highlight(row, inPlay).column, menus::columnAtRest(row.menu, inPlay));
    }
  }
}

}  // namespace
}  // namespace kestrano::testing
