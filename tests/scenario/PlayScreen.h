// Helpers for the play loop's scenario tests: small tableaux made the party's only unsolved ones
// and dealt as the game deals them, the window pixels of cells, menu rows and dialog buttons for
// scripted clicks, and checks of the status strip.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BoardScreen.h"
#include "app/Play.h"
#include "dialogs/DialogLayout.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"
#include "rules/Certificates.h"
#include "rules/Progression.h"
#include "support/Boards.h"
#include "support/ClearingSequences.h"
#include "support/DialogPlace.h"

namespace kestrano::testing {

// The window pixel at the middle of a board cell.
inline int cellX(Cell c) {
  return geometry::cellWindowX(c.col) + geometry::kCellWidth / 2;
}
inline int cellY(Cell c) {
  return geometry::cellWindowY(c.row) + geometry::kCellHeight / 2;
}

inline void pressCell(HeadlessGame& h, Cell c, int button = platform::kLeftButton,
                      std::int64_t atMs = -1) {
  h.backend.pressAt(cellX(c), cellY(c), button, atMs);
}
inline void releaseCell(HeadlessGame& h, Cell c, int button = platform::kLeftButton,
                        std::int64_t atMs = -1) {
  h.backend.releaseAt(cellX(c), cellY(c), button, atMs);
}
// A player's click: the button goes up a little after it went down.
inline constexpr std::int64_t kClickMs = 60;
inline void clickCell(HeadlessGame& h, Cell c, int button = platform::kLeftButton,
                      std::int64_t atMs = -1) {
  const std::int64_t t = atMs < 0 ? h.backend.nowMs() : atMs;
  pressCell(h, c, button, t);
  releaseCell(h, c, button, t + kClickMs);
}

// Handles every event queued up to now (and what they cause), on the virtual clock.
inline void handleQueued(HeadlessGame& h) {
  h.ws.doEvents();
}
// Lets `ms` of virtual time pass with events and ticks handled, those due at its very end
// included (or longer, when a handler takes its time).
inline void runFor(HeadlessGame& h, std::int64_t ms) {
  h.ws.runUntil(h.backend.nowMs() + ms - 1);
}

// The game's catalogue becomes these layouts, tableaux 0..n-1; `solved` of them are marked solved
// in the party, and the party's first unsolved one is dealt as "Jouer" deals it.
inline void playLayouts(HeadlessGame& h, const std::vector<BoardText>& layouts,
                        const std::vector<int>& solved = {}) {
  GameState& s = h.game.state;
  s.layoutData.clear();
  for (const BoardText& rows : layouts) {
    const std::vector<std::uint8_t> record = recordFromText(rows);
    s.layoutData.insert(s.layoutData.end(), record.begin(), record.end());
  }
  s.layoutCount = static_cast<std::int32_t>(layouts.size());
  clearPartySolved(s);
  clearSolvedSinceSave(s);
  for (int t : solved) s.partySolved[t] = true;
  dealAndResume(h.game, kFirstTableau);
}

// The player clicks the pairs of `moves` one after the other, each removal (and whatever follows
// the last one) run to its end.
inline void removePairs(HeadlessGame& h, const ClearingSequence& moves) {
  constexpr std::int64_t kBetweenClicks = 200;
  for (const PairMove& m : moves) {
    clickCell(h, m.first);
    runFor(h, kBetweenClicks);
    clickCell(h, m.second);
    runFor(h, kBetweenClicks);
  }
}

// The middle of a row of the drop-down menus, in window pixels, by its number in the menu table.
inline std::pair<int, int> menuRowPoint(int row) {
  const geometry::Box r = menus::windowPlace(menus::kMenuRows[row]);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The pointer moves to (x, y) of the window, with no button pressed (a menu row under it is
// highlighted), at once.
inline void pointAt(HeadlessGame& h, int x, int y) {
  platform::RawEvent e;
  e.type = platform::RawEvent::Type::MouseMove;
  e.x = x;
  e.y = y;
  h.backend.now(e);
}

// Opens the menu that holds `row`, moves the pointer onto the row and clicks it, all at `atMs`.
inline void chooseMenuRow(HeadlessGame& h, int row, std::int64_t atMs = -1) {
  const geometry::Box button = menus::menuButton(menus::kMenuRows[row].menu);
  h.backend.clickAt(button.x + button.w / 2, button.y + button.h / 2, platform::kLeftButton, atMs);
  const auto [x, y] = menuRowPoint(row);
  h.backend.clickAt(x, y, platform::kLeftButton, atMs);
}

// Clicks a button of a dialog where the dialog stands centred over the main window.
inline void clickDialogButton(HeadlessGame& h, dialogs::ButtonHandle button,
                              std::int64_t atMs = -1) {
  const auto [x, y] = dialogPointInWindow(button.dialog(), button.button().rect);
  h.backend.clickAt(x, y, platform::kLeftButton, atMs);
}

// Runs `action` each time the dialog is shown.
inline void whenShown(HeadlessGame& h, dialogs::DialogId dialog, std::function<void()> action) {
  h.backend.whenShown(dialogs::dialogLayout(dialog).name, std::move(action));
}

// Answers the button's dialog with that button each time it is shown.
inline void answerWith(HeadlessGame& h, dialogs::ButtonHandle button) {
  whenShown(h, button.dialog(), [&h, button] { clickDialogButton(h, button); });
}

// The three digits of the tableau number on the window show `n`.
inline ::testing::AssertionResult numberShows(const HeadlessGame& h, int n) {
  using namespace geometry;
  const int digits[3] = {n / 100 % 10, n / 10 % 10, n % 10};
  for (int i = 0; i < 3; ++i) {
    if (!platform::samePixels(h.backend.lastFrame(), kTableauDigitLefts[i], kTableauDigitTop,
                              h.game.pictures.sheet, kDigitWidth * digits[i], kDigitStripTop,
                              kDigitWidth, kDigitHeight)) {
      return ::testing::AssertionFailure() << "digit " << i << " does not show " << digits[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// The effects played, by file name, in order, from the sound output's log.
inline std::vector<std::string> effectsPlayed(HeadlessGame& h) {
  std::vector<std::string> names;
  const std::string prefix = "effect " + h.game.state.appFolder;
  for (const std::string& line : h.backend.headlessAudio().log) {
    if (line.rfind(prefix, 0) == 0) names.push_back(line.substr(prefix.size()));
  }
  return names;
}

}  // namespace kestrano::testing
