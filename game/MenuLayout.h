// The one table of the drop-down menus' rows: the menu each lies in, its place there, the command
// it runs, the states it is offered in, the menu state that highlights it, and the words painted
// on it (in French, translated where they are painted). The picture generator paints the menus from
// it, the main window lays the rows' click areas from it, and the menus highlight, grey and run the
// rows by it, so a painted row and the row the player clicks cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "game/AssetNames.h"
#include "game/GameState.h"
#include "game/Geometry.h"
#include "words/Translations.h"

namespace kestrano::menus {

using geometry::Box;

enum class Menu { Jeu, Propos };

// A menu's picture on the screen is copied from a column of whole menu states: state 0 with
// nothing highlighted, then one state per highlighted row. The "Jeu" menu has a column for each
// way the party stands, since its greyed rows differ.
enum class Column { JeuIdle, JeuPlay, Propos };

struct ColumnLayout {
  Column column;
  Menu menu;
  const char* file;
  bool idle;    // shown with no tableau in play
  bool inPlay;  // shown with a tableau in play
};

inline constexpr ColumnLayout kColumns[] = {
    {Column::JeuIdle, Menu::Jeu, assets::kMnuJeuBase1, true, false},
    {Column::JeuPlay, Menu::Jeu, assets::kMnuJeuBase2, false, true},
    {Column::Propos, Menu::Propos, assets::kMnuPropBase, true, true},
};

// A state of a column.
struct StatePlace {
  Column column = Column::JeuIdle;
  int state = 0;
};

enum class Face {
  Item,            // one line of text, greyed where the row is not offered
  CataloguePanel,  // the book and the invitation to see the other games: a title and a line
};

inline constexpr int kNoLine = -1;
inline constexpr int kJeuRowHeight = 24;

struct MenuRow {
  Menu menu = Menu::Jeu;
  Box place{};  // in its menu's picture
  std::int32_t command = command::kNone;
  const char* text = nullptr;     // the item's words; the panel's title
  const char* subText = nullptr;  // the panel's second line
  Face face = Face::Item;
  bool offeredIdle = true;     // with no tableau in play; greyed otherwise
  bool offeredInPlay = true;   // with a tableau in play
  StatePlace highlightIdle{};  // the state the pointer on the row brings, by the party
  StatePlace highlightInPlay{};
  int lineAbove = kNoLine;        // y in its menu of the two-pixel dividing line above the row
  const char* tooltip = nullptr;  // in French; shown in the game's language
  bool handPointer = false;
};

// A row of the "Jeu" menu, across its whole width.
constexpr Box jeuRow(int top) {
  return {0, top, geometry::kPctMnuJeu.w, kJeuRowHeight};
}

// The table names only what each row has; every member left out keeps its default. GCC 12 warns
// about members a designated initializer leaves out even when they have defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The rows by number, the number of each row's click area. A greyed row takes no pointer, so the
// highlight given for the party's state it is greyed in is never shown; it is that of the state
// the row is offered in.
inline constexpr MenuRow kMenuRows[] = {
    {.menu = Menu::Jeu,
     .place = jeuRow(0),
     .command = command::kJouer,
     .text = translatable("Jouer"),
     .offeredInPlay = false,
     .highlightIdle = {Column::JeuIdle, 1},
     .highlightInPlay = {Column::JeuIdle, 1}},
    {.menu = Menu::Jeu,
     .place = jeuRow(24),
     .command = command::kPause,
     .text = translatable("Pause"),
     .offeredIdle = false,
     .highlightIdle = {Column::JeuPlay, 1},
     .highlightInPlay = {Column::JeuPlay, 1}},
    {.menu = Menu::Jeu,
     .place = jeuRow(48),
     .command = command::kAbandon,
     .text = translatable("Abandon"),
     .offeredIdle = false,
     .highlightIdle = {Column::JeuPlay, 2},
     .highlightInPlay = {Column::JeuPlay, 2}},
    {.menu = Menu::Jeu,
     .place = jeuRow(74),
     .command = command::kMeilleursTemps,
     .text = translatable("Meilleurs temps"),
     .highlightIdle = {Column::JeuIdle, 2},
     .highlightInPlay = {Column::JeuPlay, 3},
     .lineAbove = 72},
    {.menu = Menu::Jeu,
     .place = jeuRow(100),
     .command = command::kQuitter,
     .text = translatable("Quitter"),
     .highlightIdle = {Column::JeuIdle, 3},
     .highlightInPlay = {Column::JeuPlay, 4},
     .lineAbove = 98},
    {.menu = Menu::Propos,
     .place = {0, 0, geometry::kPctMnuProp.w, 24},
     .command = command::kAide,
     .text = translatable("Aide"),
     .highlightIdle = {Column::Propos, 1},
     .highlightInPlay = {Column::Propos, 1}},
    // The catalogue panel has no highlight of its own.
    {.menu = Menu::Propos,
     .place = {0, 29, geometry::kPctMnuProp.w, 70},
     .command = command::kCatalogue,
     .text = translatable("Catalogue"),
     .subText = translatable("tous nos jeux de patience"),
     .face = Face::CataloguePanel,
     .highlightIdle = {Column::Propos, 0},
     .highlightInPlay = {Column::Propos, 0},
     .lineAbove = 26,
     .tooltip = translatable("voir le catalogue"),
     .handPointer = true},
};

#pragma GCC diagnostic pop

inline constexpr int kMenuRowCount = static_cast<int>(std::size(kMenuRows));

// The columns are listed in the order of their names, so a column's name finds its layout.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kColumns); ++i) {
    if (static_cast<std::size_t>(kColumns[i].column) != i) return false;
  }
  return true;
}());

constexpr const ColumnLayout& columnLayout(Column column) {
  return kColumns[static_cast<std::size_t>(column)];
}

// The drop-down menu on the window, and the button under the title strip that opens it.
constexpr Box dropDown(Menu menu) {
  return menu == Menu::Jeu ? geometry::kPctMnuJeu : geometry::kPctMnuProp;
}
constexpr Box menuButton(Menu menu) {
  return menu == Menu::Jeu ? geometry::kMnuJeu : geometry::kMnuPropos;
}

// Every state of a column is a whole menu.
constexpr int stateHeight(Column column) {
  return dropDown(columnLayout(column).menu).h;
}

// The column a menu shows as the party stands.
constexpr Column columnAtRest(Menu menu, bool inPlay) {
  for (const ColumnLayout& c : kColumns) {
    if (c.menu == menu && (inPlay ? c.inPlay : c.idle)) return c.column;
  }
  return Column::Propos;
}

// Whether the row is offered (not greyed) as the party stands, and the state that highlights it.
constexpr bool offered(const MenuRow& row, bool inPlay) {
  return inPlay ? row.offeredInPlay : row.offeredIdle;
}
constexpr StatePlace highlight(const MenuRow& row, bool inPlay) {
  return inPlay ? row.highlightInPlay : row.highlightIdle;
}

// Whether a column paints the row offered: it must be offered in every state the column serves.
constexpr bool offeredIn(const MenuRow& row, Column column) {
  const ColumnLayout& c = columnLayout(column);
  return (!c.idle || row.offeredIdle) && (!c.inPlay || row.offeredInPlay);
}

// The row that state `state` of the column highlights, or -1 (state 0, and a panel's own state).
constexpr int highlightedRow(Column column, int state) {
  if (state == 0) return -1;
  for (int i = 0; i < kMenuRowCount; ++i) {
    for (const StatePlace p : {kMenuRows[i].highlightIdle, kMenuRows[i].highlightInPlay}) {
      if (p.column == column && p.state == state) return i;
    }
  }
  return -1;
}

// How many states the column holds, and so its picture's height.
constexpr int stateCount(Column column) {
  int last = 0;
  for (const MenuRow& row : kMenuRows) {
    for (const StatePlace p : {row.highlightIdle, row.highlightInPlay}) {
      if (p.column == column && p.state > last) last = p.state;
    }
  }
  return last + 1;
}
constexpr int columnHeight(Column column) {
  return stateCount(column) * stateHeight(column);
}

// The row that runs this command, or -1 (no menu, a menu just opened).
constexpr int rowOf(std::int32_t command) {
  for (int i = 0; i < kMenuRowCount; ++i) {
    if (kMenuRows[i].command == command) return i;
  }
  return -1;
}

// The row's place in window pixels.
constexpr Box windowPlace(const MenuRow& row) {
  const Box menu = dropDown(row.menu);
  return {menu.x + row.place.x, menu.y + row.place.y, row.place.w, row.place.h};
}

}  // namespace kestrano::menus
