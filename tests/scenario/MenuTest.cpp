// The picture menus and the window chrome: the menus' states as the party stands, highlighting
// under the pointer, greyed rows that take nothing, what closes the menus, the help and the
// catalogue rows, the pointers and tooltips, minimising and restoring.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"
#include "support/ContinuousIntegration.h"
#include "support/TextReading.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
using namespace geometry;
using testing::handleQueued;

using testing::kTwoBlockedPairsAndAFreeOne;

// Which strip picture a menu is cut from: Jeu with no tableau (mnuJeuBase1), Jeu in play
// (mnuJeuBase2), or Propos (mnuPropBase).
enum class Source { JeuIdle, JeuPlay, Propos };

// Every test starts from a game that has been started and has no tableau. play() puts one tableau
// in play, and there is no way back to no tableau.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { h.startPlaying(); }
  GameState& s() { return h.game.state; }
  MainWindow& w() { return h.game.fdJong; }
  void play() { testing::playLayouts(h, {kTwoBlockedPairsAndAFreeOne}); }
  // Clicks the box's centre and handles the events, so the click's effects are visible on return.
  void press(const Box& b) {
    h.backend.clickAt(b.x + b.w / 2, b.y + b.h / 2);
    handleQueued(h);
  }
  // The pointer's move is handled at once, so highlighting and the held command are current on
  // return.
  void moveTo(int x, int y) {
    testing::pointAt(h, x, y);
    handleQueued(h);
  }
  void moveOverRow(int row) {
    const auto [x, y] = testing::menuRowPoint(row);
    moveTo(x, y);
  }
  // The menu's picture is the state at `top` of its source, and so is the screen.
  ::testing::AssertionResult menuShows(Source source, int top) {
    const Pictures& p = h.game.pictures;
    // Each strip holds a menu's states one below another. `top` picks the state, for example 125
    // for row 1 highlighted in play.
    const platform::Image& from = source == Source::JeuIdle   ? p.mnuJeuBase1
                                  : source == Source::JeuPlay ? p.mnuJeuBase2
                                                              : p.mnuPropBase;
    const Box& box = source == Source::Propos ? kPctMnuProp : kPctMnuJeu;
    const platform::PictureArea& menu = source == Source::Propos ? w().pctMnuProp : w().pctMnuJeu;
    if (!menu.visible()) return ::testing::AssertionFailure() << "the menu is closed";
    // The menu's own picture is checked first, then the last frame at the menu's box, so a state
    // held but never drawn also fails.
    if (!platform::samePixels(menu.image(), 0, 0, from, 0, top, box.w, box.h)) {
      return ::testing::AssertionFailure() << "the menu holds another state than y " << top;
    }
    if (!platform::samePixels(h.backend.lastFrame(), box.x, box.y, from, 0, top, box.w, box.h)) {
      return ::testing::AssertionFailure() << "the screen shows another state than y " << top;
    }
    return ::testing::AssertionSuccess();
  }
  // Keeps only the Jeu rows, in row order, which gives one flag for each of rows 0 to 4.
  std::vector<bool> rowsEnabled() {
    std::vector<bool> enabled;
    for (int i = 0; i < menus::kMenuRowCount; ++i) {
      if (menus::kMenuRows[i].menu == menus::Menu::Jeu)
        enabled.push_back(w().ssMnuJeu[i]->enabled());
    }
    return enabled;
  }
  testing::HeadlessGame h;
};

TEST_F(MenuTest, TheJeuMenuShowsAndEnablesItsRowsAsThePartyStands) {
  press(kMnuJeu);
  EXPECT_TRUE(menuShows(Source::JeuIdle, 0));
  // With no tableau, Jouer, row 3 and Quitter are enabled, and Pause and Abandon are greyed. In
  // play only Jouer is greyed.
  EXPECT_EQ(rowsEnabled(), (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";

  play();
  press(kMnuJeu);
  EXPECT_TRUE(menuShows(Source::JeuPlay, 0));
  EXPECT_EQ(rowsEnabled(), (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";
}

TEST_F(MenuTest, TheRowUnderThePointerIsHighlightedAndItsCommandHeld) {
  struct Case {
    bool inPlay;
    int row;
    Source source;
    int top;
  };
  // Idle Jeu rows 0, 3 and 4 use strip states 125, 250 and 375, while in play rows 1 to 4 use 125
  // to 500. Propos row 5 uses state 100, and row 6 leaves the strip at 0.
  const Case cases[] = {
      {false, 0, Source::JeuIdle, 125}, {false, 3, Source::JeuIdle, 250},
      {false, 4, Source::JeuIdle, 375}, {true, 1, Source::JeuPlay, 125},
      {true, 2, Source::JeuPlay, 250},  {true, 3, Source::JeuPlay, 375},
      {true, 4, Source::JeuPlay, 500},  {false, 5, Source::Propos, 100},
      {false, 6, Source::Propos, 0},    {true, 5, Source::Propos, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << (c.inPlay ? " in play" : " idle"));
    // The idle cases come first, because a party once in play stays in play. play() runs only for
    // the first in-play case.
    if (c.inPlay && s().gameRunning == running::kNoTableau) play();
    press(menus::menuButton(menus::kMenuRows[c.row].menu));
    moveOverRow(c.row);
    EXPECT_TRUE(menuShows(c.source, c.top));
    // The held command is kJouer plus the row index, so commands count in the same order as rows.
    EXPECT_EQ(s().menuCommand, command::kJouer + c.row);
  }
}

TEST_F(MenuTest, GreyedRowsTakeNeitherThePointerNorAClick) {
  struct Case {
    bool inPlay;
    int row;
  };
  // The in-play case is last, since play() is not undone.
  for (const Case c : {Case{false, 1}, Case{false, 2}, Case{true, 0}}) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row);
    if (c.inPlay) play();
    press(kMnuJeu);
    moveOverRow(c.row);
    EXPECT_TRUE(menuShows(c.inPlay ? Source::JeuPlay : Source::JeuIdle, 0));
    EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";
    const auto [x, y] = testing::menuRowPoint(c.row);
    // A click on a greyed row leaves the menu open and shows no dialog.
    h.backend.clickAt(x, y);
    handleQueued(h);
    EXPECT_TRUE(w().pctMnuJeu.visible());
    EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";
    EXPECT_TRUE(h.backend.shownDialogs.empty());
  }
}

TEST_F(MenuTest, MenusStayOpenWhenLeftAndReopenWithoutHighlightWhenTheirButtonIsPressedAgain) {
  press(kMnuJeu);
  moveOverRow(3);
  moveTo(600, 300);  // off the menu, over the background
  // Leaving the menu keeps row 3 highlighted and its command held.
  EXPECT_TRUE(menuShows(Source::JeuIdle, 250));
  EXPECT_EQ(s().menuCommand, command::kMeilleursTemps);

  // Pressing the button again shows the plain menu and drops the held command.
  press(kMnuJeu);
  EXPECT_TRUE(menuShows(Source::JeuIdle, 0));
  EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";

  // Opening one menu closes the other.
  press(kMnuPropos);
  EXPECT_FALSE(w().pctMnuJeu.visible());
  EXPECT_TRUE(menuShows(Source::Propos, 0));
  press(kMnuJeu);
  EXPECT_FALSE(w().pctMnuProp.visible());
  EXPECT_TRUE(w().pctMnuJeu.visible());
}

TEST_F(MenuTest, APressOnTheBackgroundOrThePlayingAreaClosesTheMenus) {
  press(kMnuJeu);
  moveOverRow(0);
  // A 1 by 1 box, so the click falls at exactly (600, 300), since 1 / 2 is 0.
  press({600, 300, 1, 1});
  EXPECT_FALSE(w().pctMnuJeu.visible());
  EXPECT_EQ(s().menuCommand, command::kNone);

  play();
  press(kMnuPropos);
  moveOverRow(5);
  // The centre of the cell at column 10, row 5 of the playing area.
  press({cellWindowX(10), cellWindowY(5), kCellWidth, kCellHeight});
  EXPECT_FALSE(w().pctMnuProp.visible());
  EXPECT_EQ(s().menuCommand, command::kNone);
}

TEST_F(MenuTest, TheTitleStripDragsTheWindowAndLeavesAnOpenMenuOpen) {
  press(kMnuJeu);
  int x0 = 0, y0 = 0;
  h.backend.windowPosition(x0, y0);
  // Sends raw mouse events with both window and screen coordinates. Screen coordinates are the
  // window's starting position plus the window point, so the drag can be measured from how the
  // window moves.
  auto mouse = [this, x0, y0](platform::RawEvent::Type type, int x, int y, int button) {
    platform::RawEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    e.screenX = x0 + x;
    e.screenY = y0 + y;
    h.backend.now(e);
    handleQueued(h);
  };
  using Type = platform::RawEvent::Type;
  // Down at (300, 10) in the title strip and a move to (340, 25) should shift the window by 40 and
  // 15.
  mouse(Type::MouseDown, 300, 10, platform::kLeftButton);
  mouse(Type::MouseMove, 340, 25, platform::kLeftButton);
  int x1 = 0, y1 = 0;
  h.backend.windowPosition(x1, y1);
  EXPECT_EQ(x1 - x0, 40);
  EXPECT_EQ(y1 - y0, 15);
  mouse(Type::MouseUp, 340, 25, platform::kLeftButton);
  EXPECT_TRUE(w().pctMnuJeu.visible());
  EXPECT_EQ(s().menuCommand, command::kNone) << "no row highlighted";
}

TEST_F(MenuTest, UnderTheInputLockNoMenuOpensAndTheChromeButtonsDoNothing) {
  play();
  press(kMnuJeu);
  s().inputLock = true;
  press(kMnuPropos);  // only closes the open menu
  EXPECT_FALSE(w().pctMnuJeu.visible());
  EXPECT_FALSE(w().pctMnuProp.visible());
  press(kMnuJeu);
  EXPECT_FALSE(w().pctMnuJeu.visible());
  // Under the lock the minimise button neither minimises the window nor stops the clock.
  press(kMnuResize);
  EXPECT_FALSE(h.backend.minimised);
  EXPECT_TRUE(w().minuterie.running());
  press(kMnuFermer);
  EXPECT_TRUE(h.backend.shownDialogs.empty());
  s().inputLock = false;
}

TEST_F(MenuTest, AideAndTheCatalogueLeaveTheGameWithTheClockRunning) {
  play();
  h.sound.clearCalls();
  // Row 5 is the help row and row 6 the catalogue row. The catalogue's page is recognised among
  // the sound object's recorded calls by the string checked below.
  testing::chooseMenuRow(h, 5);
  handleQueued(h);
  EXPECT_EQ(h.backend.opened, (std::vector<std::string>{s().appFolder + assets::kHelpPage}));
  EXPECT_FALSE(w().pctMnuProp.visible());

  testing::chooseMenuRow(h, 6);
  handleQueued(h);
  const auto& calls = h.sound.calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "call 24 " + s().appFolder + assets::kCatalogue),
            calls.end());
  EXPECT_TRUE(w().minuterie.running());
  EXPECT_TRUE(w().pctEcran.visible());
  // The clock kept counting: 1000 ms later there is exactly one second less.
  const int left = s().timeLeft;
  testing::runFor(h, 1000);
  EXPECT_EQ(s().timeLeft, left - 1);
}

TEST_F(MenuTest, TheCataloguePanelHasTheHandPointerAndTheChromeItsTooltips) {
  press(kMnuPropos);
  moveOverRow(6);
  // The hand pointer shows over the catalogue row and the arrow over the help row.
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Hand);
  moveOverRow(5);
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Arrow);
  EXPECT_EQ(w().ssMnuJeu[menus::rowOf(command::kCatalogue)]->tooltip, "voir le catalogue");
  EXPECT_EQ(w().mnuResize.tooltip, "Réduire");
  EXPECT_EQ(w().mnuFermer.tooltip, "Fermer");
  EXPECT_EQ(w().imgAide.tooltip, "Aides");
  // Each tooltip comes up after a short rest of the pointer over its element, and its box on the
  // screen reads as its words.
  std::vector<testing::TextArea> shown;
  // Expects no tooltip before the rest, waits 1000 ms, then cuts the tooltip's box 1 pixel in from
  // each side, which drops its frame.
  auto restHere = [&] {
    EXPECT_FALSE(h.ws.tooltipBox().has_value()) << "not before the rest";
    testing::runFor(h, 1000);
    const std::optional<platform::Rect> box = h.ws.tooltipBox();
    EXPECT_TRUE(box.has_value());
    if (box) {  // its words inside its one-pixel frame
      shown.push_back(testing::cutTextArea(h.backend.lastFrame(), box->x + 1, box->y + 1,
                                           box->w - 2, box->h - 2));
    }
  };
  press(kMnuPropos);
  moveOverRow(6);
  restHere();
  for (const platform::Rect r :
       {w().mnuResize.frameRect(), w().mnuFermer.frameRect(), w().imgAide.frameRect()}) {
    moveTo(kWindowWidth / 2, kWindowHeight / 2);  // off every element with a tooltip
    moveTo(r.x + r.w / 2, r.y + r.h / 2);
    restHere();
  }
  // Reading the text needs a reader that may be absent. Without one the test fails under
  // continuous integration and is skipped elsewhere.
  if (const std::string& missing = testing::textReaderMissing(); !missing.empty()) {
    if (testing::underContinuousIntegration()) FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  // The cut areas are in the order they were rested on: catalogue row, Réduire, Fermer, Aides.
  const std::vector<std::string> read = testing::readText(shown, testing::TextLayout::Line);
  const std::vector<std::string> words = {"voir le catalogue", "Réduire", "Fermer", "Aides"};
  ASSERT_EQ(read.size(), words.size());
  for (size_t i = 0; i < words.size(); ++i) EXPECT_TRUE(testing::readsAs(read[i], words[i]));
}

// Every element of the main window that has a tooltip, with the pointer resting on its corners and
// its middle: the tooltip comes up below or above the pointer, inside the window and clear of the
// element, so that what the element shows (the hints left) stays readable.
TEST_F(MenuTest, ATooltipNeverCoversItsElementAndStaysInsideTheWindow) {
  // Walks the window's element tree from the root and collects every element whose tooltip is not
  // empty.
  std::vector<const platform::Element*> withTooltip;
  std::function<void(const platform::Element&)> collect = [&](const platform::Element& e) {
    if (!e.tooltip.empty()) withTooltip.push_back(&e);
    for (const auto& c : e.children()) collect(*c);
  };
  collect(w().window.root());
  ASSERT_EQ(withTooltip.size(), 4u) << "Réduire, Fermer, the catalogue panel and Aides";

  const platform::Rect window{0, 0, kWindowWidth, kWindowHeight};
  for (const platform::Element* e : withTooltip) {
    // An element inside a menu picture can only be pointed at with its menu open.
    if (e->parent() == &w().pctMnuJeu) press(kMnuJeu);
    if (e->parent() == &w().pctMnuProp) press(kMnuPropos);
    const platform::Rect r = e->frameRect();
    // The four corners, using the last pixel inside (w - 1, h - 1), and the middle.
    const std::pair<int, int> points[] = {{r.x, r.y},
                                          {r.x + r.w - 1, r.y},
                                          {r.x, r.y + r.h - 1},
                                          {r.x + r.w - 1, r.y + r.h - 1},
                                          {r.x + r.w / 2, r.y + r.h / 2}};
    for (const auto& [x, y] : points) {
      SCOPED_TRACE(::testing::Message() << e->tooltip << " at " << x << ", " << y);
      moveTo(kWindowWidth / 2, kWindowHeight / 2);  // off every element with a tooltip
      moveTo(x, y);
      // Right after the move no tooltip has come up yet, so the frame taken next is the one before
      // it.
      ASSERT_FALSE(h.ws.tooltipBox().has_value());
      const platform::Image before = h.backend.lastFrame();
      testing::runFor(h, 1000);
      const std::optional<platform::Rect> box = h.ws.tooltipBox();
      ASSERT_TRUE(box.has_value());
      EXPECT_TRUE(platform::intersect(*box, r).empty());
      EXPECT_EQ(platform::intersect(*box, window), *box);
      EXPECT_TRUE(box->y > y || box->y + box->h <= y) << "below or above the pointer";
      // What changed on the screen is the tooltip, drawn where it says it lies.
      const platform::Image& after = h.backend.lastFrame();
      // Counts the pixels that changed with the tooltip. All must lie in its box, and more than
      // half the box must change, for example over 1000 for a 100 by 20 box.
      int inside = 0, outside = 0;
      for (int py = 0; py < kWindowHeight; ++py) {
        for (int px = 0; px < kWindowWidth; ++px) {
          if (after.at(px, py) != before.at(px, py)) ++(box->contains(px, py) ? inside : outside);
        }
      }
      EXPECT_EQ(outside, 0);
      EXPECT_GT(inside, box->w * box->h / 2);
    }
  }
}

// A "Jeu" menu left open while the tableau ends without the menu's help: the time runs out
// (answered "Annuler"), or a hint clears the party's last tableau. The menu then shows the idle
// rows, and its in-play rows ("Pause", "Abandon") do nothing.
class StaleMenuTest : public MenuTest {
 protected:
  // Two pairs, the party's only tableau: a joined by a path down, across and down.
  void playTwoPairs() {
    // clang-format off
    testing::playLayouts(h, {{
        "....................",
        ".ab.................",
        "....................",
        ".ba.................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
        "....................",
    }});
    // clang-format on
  }
  // Leaves Jeu open in play with row 1 (Pause) highlighted, state 125 of its strip.
  void openJeuOverPause() {
    press(kMnuJeu);
    moveOverRow(1);
    ASSERT_TRUE(menuShows(Source::JeuPlay, 125));
  }
  // Requires the idle state with some music playing, then tries the Pause and Abandon rows by
  // pointing and clicking.
  void expectIdleMenuThatIgnoresInPlayRows() {
    ASSERT_EQ(s().gameRunning, running::kNoTableau);
    const std::string music = h.sound.getMusicFile();
    ASSERT_FALSE(music.empty());
    EXPECT_TRUE(menuShows(Source::JeuIdle, 0));
    EXPECT_EQ(rowsEnabled(), (std::vector<bool>{true, false, false, true, true}));
    const std::size_t dialogsBefore = h.backend.shownDialogs.size();
    for (const int row : {1, 2}) {  // "Pause", "Abandon"
      moveOverRow(row);
      const auto [x, y] = testing::menuRowPoint(row);
      h.backend.clickAt(x, y);
      handleQueued(h);
    }
    EXPECT_EQ(h.backend.shownDialogs.size(), dialogsBefore) << "no pause, no giving up";
    EXPECT_EQ(h.sound.getMusicFile(), music) << "the music of the idle game goes on";
    EXPECT_EQ(s().gameRunning, running::kNoTableau);
    EXPECT_FALSE(w().pctEcran.visible());
  }
};

// The time-out dialog is answered before the tableau starts. The wait is the full time allowed, in
// seconds.
TEST_F(StaleMenuTest, AfterATimeOutAnsweredAnnuler) {
  testing::answerWith(h, {DialogId::frmPerdu, "imgNon"});
  playTwoPairs();
  openJeuOverPause();
  testing::runFor(h, 1000 * s().timeAllowed);
  ASSERT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmPerdu"}));
  expectIdleMenuThatIgnoresInPlayRows();
}

TEST_F(StaleMenuTest, AfterAHintClearsTheLastTableau) {
  playTwoPairs();
  // Removes one pair by its cells, leaving a single pair for the hint to clear.
  testing::removePairs(h, {{{1, 1}, {2, 3}}});
  openJeuOverPause();
  press(kImgAide);
  testing::runFor(h, 15'000);  // the hint, then the victory
  expectIdleMenuThatIgnoresInPlayRows();
}

TEST_F(StaleMenuTest, AReplayAfterATimeOutBringsTheInPlayRowsBack) {
  // The extra 1000 ms after the time allowed lets the replayed tableau start.
  testing::answerWith(h, {DialogId::frmPerdu, "imgTrois"});  // "Rejouer"
  playTwoPairs();
  openJeuOverPause();
  testing::runFor(h, 1000 * s().timeAllowed + 1000);
  ASSERT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_TRUE(menuShows(Source::JeuPlay, 0));
  EXPECT_EQ(rowsEnabled(), (std::vector<bool>{false, true, true, true, true}));
}

class WindowStateTest : public MenuTest {
 protected:
  // Sets the backend's minimised flag to match the event before sending it, as the desktop would.
  void event(platform::RawEvent::Type type) {
    platform::RawEvent e;
    e.type = type;
    h.backend.minimised = type == platform::RawEvent::Type::Minimised;
    h.backend.now(e);
    handleQueued(h);
  }
  std::string music() { return h.sound.getMusicFile(); }
};

TEST_F(WindowStateTest, TheMinimiseButtonStopsTheClockAndRestoringStartsIt) {
  play();
  // In play no music plays, and minimising and restoring must keep it that way.
  ASSERT_TRUE(music().empty());
  press(kMnuResize);
  EXPECT_TRUE(h.backend.minimised);
  EXPECT_FALSE(w().minuterie.running());
  const int left = s().timeLeft;
  // Minimised by its button, the game counts no time: 5000 ms pass and timeLeft is unchanged.
  testing::runFor(h, 5000);
  EXPECT_EQ(s().timeLeft, left);
  EXPECT_TRUE(music().empty());
  event(platform::RawEvent::Type::Restored);
  EXPECT_TRUE(w().minuterie.running());
  EXPECT_TRUE(music().empty());
  testing::runFor(h, 1000);
  EXPECT_EQ(s().timeLeft, left - 1);
}

// Restored by the desktop's own means while a dialog stands in front of the tableau, or while a
// deal runs: the clock stays stopped, and the code that stopped it starts it again.
TEST_F(WindowStateTest, RestoringDuringADialogLeavesTheClockToTheDialog) {
  play();
  const int left = s().timeLeft;
  bool runningInDialog = true;
  // Inside the pause, the window is minimised and restored, the clock's state is recorded, and
  // 5000 ms pass before the pause is answered.
  testing::whenShown(h, DialogId::frmPause, [&] {
    event(platform::RawEvent::Type::Minimised);
    event(platform::RawEvent::Type::Restored);
    runningInDialog = w().minuterie.running();
    testing::runFor(h, 5000);
    testing::clickDialogButton(h, {DialogId::frmPause, "imgOui"});
  });
  testing::chooseMenuRow(h, 1);  // "Pause"
  testing::runFor(h, 200);
  ASSERT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmPause"}));
  EXPECT_FALSE(runningInDialog);
  EXPECT_EQ(s().timeLeft, left) << "no time passes behind the pause";
  EXPECT_TRUE(w().minuterie.running()) << "the pause ended starts the clock again";
}

TEST_F(WindowStateTest, RestoringDuringTheFirstDealLeavesTheClockToTheDeal) {
  // "Jouer", a name, and the deal of the party's first tableau: the time left is still 0 while
  // it runs. The desktop restores the window half a second into the deal.
  testing::answerWith(h, {DialogId::frmNom, "imgLoad"});
  // A time-out inside the deal ends the party.
  testing::answerWith(h, {DialogId::frmPerdu, "imgNon"});
  // Once frmNom shows, a Restored event is scheduled 600 ms on, which falls inside the deal that
  // follows the name.
  testing::whenShown(h, DialogId::frmNom, [&] {
    platform::RawEvent restored;
    restored.type = platform::RawEvent::Type::Restored;
    h.backend.at(h.backend.nowMs() + 600, restored);
  });
  bool runningInDeal = false;
  // Every 100 ms tick records whether the clock ever ran while the window was disabled by the
  // deal.
  platform::Timer watch(h.ws, 100, [&] {
    runningInDeal = runningInDeal || (!w().window.enabled() && w().minuterie.running());
  });
  watch.start();
  testing::chooseMenuRow(h, 0);
  testing::runFor(h, 200);  // the handler returns when the deal is over
  ASSERT_EQ(s().gameRunning, running::kPlaying);
  ASSERT_TRUE(w().window.enabled());
  EXPECT_FALSE(runningInDeal);
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmNom"})) << "no time-out";
  EXPECT_TRUE(w().minuterie.running());
  // timeLeft still equals timeAllowed, so no second was counted during the deal.
  EXPECT_EQ(s().timeLeft, s().timeAllowed) << "the clock starts when the deal is over";
}

// With no tableau, the tableau 0 music plays. The minimise button stops it, restoring starts it
// again, and the clock stays stopped throughout.
TEST_F(WindowStateTest, WithNoTableauMinimisingStopsTheMusicAndRestoringStartsItAgain) {
  ASSERT_EQ(music(), s().appFolder + assets::kMusicTableau0);
  press(kMnuResize);
  EXPECT_TRUE(music().empty());
  event(platform::RawEvent::Type::Restored);
  EXPECT_EQ(music(), s().appFolder + assets::kMusicTableau0);
  EXPECT_FALSE(w().minuterie.running());
}

// A desktop minimise only stops the music: 2000 ms later the time left is 2 seconds less.
TEST_F(WindowStateTest, MinimisedByTheDesktopTheMusicStopsButTheClockGoesOn) {
  play();
  const int left = s().timeLeft;
  event(platform::RawEvent::Type::Minimised);
  EXPECT_TRUE(w().minuterie.running());
  testing::runFor(h, 2000);
  EXPECT_EQ(s().timeLeft, left - 2);
  EXPECT_TRUE(music().empty());
}

}  // namespace
}  // namespace kestrano
