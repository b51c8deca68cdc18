// Helpers for the board's scenario tests: small layouts drawn as text (support/BoardText.h) and
// dealt on the simulated desktop, and checks of what a cell of the playing area shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "board/Deal.h"
#include "game/Geometry.h"
#include "rules/Rules.h"
#include "support/BoardText.h"
#include "support/HeadlessGame.h"

namespace kestrano::testing {

// Makes the layout the game's only tableau and deals it on a bare playing area.
inline void dealRows(HeadlessGame& h, const BoardText& rows) {
  GameState& s = h.game.state;
  s.layoutData = recordFromText(rows);
  s.layoutCount = 1;
  s.currentTableau = 0;
  clearPlayArea(h.game);
  dealTableau(h.game);
}

// The cell's place in the playing area shows the sheet picture of `code`.
inline bool cellShowsCode(const Game& g, Cell cell, std::int32_t code) {
  using namespace geometry;
  return platform::samePixels(g.fdJong.pctEcran.image(), cellAreaX(cell.col), cellAreaY(cell.row),
                              g.pictures.sheet, sheetX(code), sheetY(code), kCellWidth,
                              kCellHeight);
}

// The cell's place shows the window background behind it.
inline bool cellShowsBackground(const Game& g, Cell cell) {
  using namespace geometry;
  return platform::samePixels(g.fdJong.pctEcran.image(), cellAreaX(cell.col), cellAreaY(cell.row),
                              g.pictures.background, cellWindowX(cell.col), cellWindowY(cell.row),
                              kCellWidth, kCellHeight);
}

// Every field cell shows what the board holds: its face, or the background when empty.
inline ::testing::AssertionResult fieldMatchesBoard(const Game& g) {
  for (int row = 1; row <= kFieldRows; ++row) {
    for (int col = 1; col <= kFieldColumns; ++col) {
      const std::int32_t code = g.state.board(col, row);
      const bool ok =
          code == kEmpty ? cellShowsBackground(g, {col, row}) : cellShowsCode(g, {col, row}, code);
      if (!ok) {
        return ::testing::AssertionFailure()
               << "cell (" << col << ", " << row << ") holding " << code << " is drawn wrong";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kestrano::testing

namespace kestrano::testing {

// What an event pass saw: a timer that ticks at every pass after time has moved on.
struct PassSnapshot {
  std::int64_t atMs = 0;
  bool inputLock = false;
  bool markVisible = false;
  platform::Rect mark;
  std::vector<std::pair<int, platform::Rect>> balls;  // the visible ones, by index
};

class PassRecorder {
 public:
  explicit PassRecorder(HeadlessGame& h) : h_(h), timer_(h.ws, 1, [this] { record(); }) {
    timer_.start();
  }
  ~PassRecorder() { timer_.stop(); }
  std::vector<PassSnapshot> passes;
  bool anyBallShown() const {
    for (const PassSnapshot& p : passes) {
      if (!p.balls.empty()) return true;
    }
    return false;
  }

 private:
  void record() {
    const MainWindow& w = h_.game.fdJong;
    PassSnapshot p{
        h_.backend.nowMs(), h_.game.state.inputLock, w.imgMark.visible(), w.imgMark.rect(), {}};
    for (std::size_t i = 0; i < w.imgBille.size(); ++i) {
      if (w.imgBille[i] != nullptr && w.imgBille[i]->visible()) {
        p.balls.emplace_back(static_cast<int>(i), w.imgBille[i]->rect());
      }
    }
    passes.push_back(std::move(p));
  }
  HeadlessGame& h_;
  platform::Timer timer_;
};

// Ball i of a path whose cells after the first are `centres` (left, top of each ball) is shown
// at its place in path order, 100 ms after the one before; the balls then go 50 ms apart.
inline ::testing::AssertionResult trailAsExpected(const std::vector<PassSnapshot>& passes,
                                                  std::int64_t startMs,
                                                  const std::vector<std::pair<int, int>>& places) {
  const int length = static_cast<int>(places.size());
  auto at = [&](std::int64_t t) -> const PassSnapshot* {
    const PassSnapshot* found = nullptr;
    for (const PassSnapshot& p : passes) {
      if (p.atMs == t) found = &p;
    }
    return found;
  };
  for (int m = 1; m < length; ++m) {
    const PassSnapshot* p = at(startMs + 100 * m);
    if (p == nullptr) return ::testing::AssertionFailure() << "no event pass at ball " << m;
    if (static_cast<int>(p->balls.size()) != m + 1) {
      return ::testing::AssertionFailure()
             << p->balls.size() << " balls shown at ball " << m << ", expected " << m + 1;
    }
    for (int i = 0; i <= m; ++i) {
      const auto& [index, rect] = p->balls[static_cast<std::size_t>(i)];
      const auto [left, top] = places[static_cast<std::size_t>(i)];
      if (index != i || rect.x != left || rect.y != top || rect.w != geometry::kBallSize) {
        return ::testing::AssertionFailure()
               << "ball " << index << " at (" << rect.x << ", " << rect.y << "), expected ball "
               << i << " at (" << left << ", " << top << ")";
      }
    }
  }
  for (int j = 0; j <= length; ++j) {
    const PassSnapshot* p = at(startMs + 100 * length + 50 * j);
    if (p == nullptr) return ::testing::AssertionFailure() << "no event pass at clearing " << j;
    const int left = std::max(length - j - 1, 0);
    if (static_cast<int>(p->balls.size()) != left ||
        (left > 0 && p->balls.front().first != j + 1)) {
      return ::testing::AssertionFailure() << p->balls.size() << " balls left at clearing " << j;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kestrano::testing
