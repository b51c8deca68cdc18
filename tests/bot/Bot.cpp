// The seeded player and its checks. Every action goes through the simulated desktop as a player's
// input; the board in memory and the pure path search only tell the player where a good pair is.
#include "bot/Bot.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "board/HintSearch.h"
#include "board/PathSearch.h"
#include "board/Rules.h"
#include "dialogs/DialogLayout.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"
#include "party/BestTimes.h"
#include "party/SavedParty.h"
#include "support/HeadlessGame.h"

namespace kestrano::bot {

using namespace geometry;
using dialogs::ButtonHandle;
using dialogs::DialogId;
using platform::kLeftButton;
using platform::kRightButton;

namespace {

// Virtual time between a press and its release, and after a click before the next action.
constexpr std::int64_t kClickMs = 60;
constexpr std::int64_t kAfterClickMs = 200;
// Below this many seconds left a step may meet the time-out on its way; the checks that expect a
// tableau to go on are then left out for that step.
constexpr int kTimeMarginS = 30;
// The menu rows of the "Jeu" menu.
constexpr int kRowJouer = 0, kRowPause = 1, kRowAbandon = 2, kRowMeilleursTemps = 3,
              kRowQuitter = 4;
// A point of the window's background that no element covers, for a press elsewhere.
constexpr std::pair<int, int> kBackgroundPoint{8, 590};
// Every so many steps the files are read back even when nothing says they changed.
constexpr long kFullFileCheckEvery = 64;

// The three answers to frmAbandon.
constexpr ButtonHandle kAbandonOui{DialogId::frmAbandon, "imgOui"};
constexpr ButtonHandle kAbandonTrois{DialogId::frmAbandon, "imgTrois"};
constexpr ButtonHandle kAbandonNon{DialogId::frmAbandon, "imgNon"};

const char* const kPlayerNames[] = {"anne", "Zoé", "paul", "marc-andré", "Li", "Ève"};

int tileCount(const Board& b) {
  int n = 0;
  for (int row = 1; row <= kFieldRows; ++row) {
    for (int col = 1; col <= kFieldColumns; ++col) n += isTile(b(col, row)) ? 1 : 0;
  }
  return n;
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fault seen by a check: what and where.
struct Fault {
  std::string what;
};

class Bot {
  // Thrown past the step when the program ended and a fresh one was started.
  struct Restarted {};

 public:
  explicit Bot(std::uint64_t seed) : rng_(seed) { report_.seed = seed; }

  BotReport run(int tableaux) {
    startGame();
    while (report_.tableaux < tableaux && report_.faults == 0) {
      ++report_.steps;
      try {
        step();
        checkAll();
      } catch (const Fault& f) {
        report_.faults = 1;
        report_.faultStep = report_.steps;
        report_.fault = "after " + action_ + ": " + f.what;
      }
    }
    return report_;
  }

 private:
  // ---- the program and its start ----

  void startGame() {
    h_.reset();  // the previous run's windows go before the new ones are made
    h_ = std::make_unique<testing::HeadlessGame>(rng_());
    h_->startPlayingIn(home_.path());
    answerDialogs();
    const GameState& s = st();
    folder_ = s.dataFolder;
    if (folder_.empty()) fail("no scores folder was made");
    // At a fresh start the best-times file on disk is what the records in memory format to.
    const std::string best = readAll(folder_ + s.bestTimesFile);
    if (expected_.count(s.bestTimesFile) == 0) expected_[s.bestTimesFile] = best;
    if (best != formatBestTimes(s)) fail("best times read at start do not format back to the file");
    savedAtStart_ = partyFileCount();
    verifyFiles(true);
  }

  GameState& st() { return h_->game.state; }
  MainWindow& win() { return h_->game.fdJong; }
  platform::HeadlessBackend& be() { return h_->backend; }

  [[noreturn]] void fail(const std::string& what) { throw Fault{what}; }

  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  // Lets the queued input and `ms` of virtual time run; a program end is a restart.
  void runFor(std::int64_t ms) {
    try {
      h_->ws.runUntil(be().nowMs() + ms - 1);
    } catch (const platform::ProgramEnd&) {
      programEnded();
    } catch (const platform::HeadlessIdle& idle) {
      fail("the game waited for input nobody gave, at " + std::to_string(idle.atMs) + " ms");
    }
  }

  void click(int x, int y, int button = kLeftButton) {
    const std::int64_t t = be().nowMs();
    be().pressAt(x, y, button, t);
    be().releaseAt(x, y, button, t + kClickMs);
    runFor(kAfterClickMs);
  }
  void clickCell(Cell c, int button = kLeftButton) {
    click(cellWindowX(c.col) + kCellWidth / 2, cellWindowY(c.row) + kCellHeight / 2, button);
  }
  void chooseRow(int row) {
    const std::int64_t t = be().nowMs();
    const menus::MenuRow& item = menus::kMenuRows[row];
    const Box button = menus::menuButton(item.menu);
    const Box place = menus::windowPlace(item);
    be().clickAt(button.x + button.w / 2, button.y + button.h / 2, kLeftButton, t);
    be().clickAt(place.x + place.w / 2, place.y + place.h / 2, kLeftButton, t);
    dialogStep_ = true;
    runFor(kAfterClickMs);
  }

  // Where a dialog's click area lies in the window, the dialog centred over it.
  static std::pair<int, int> dialogPoint(DialogId dialog, Box r) {
    const dialogs::DialogLayout& d = dialogs::dialogLayout(dialog);
    return {(kWindowWidth - d.width) / 2 + r.x + r.w / 2,
            (kWindowHeight - d.height) / 2 + r.y + r.h / 2};
  }
  void clickButton(ButtonHandle button) {
    const auto [x, y] = dialogPoint(button.dialog(), button.button().rect);
    be().clickAt(x, y);
  }

  // ---- the dialogs: each is answered the moment it is shown ----

  void answerDialogs() {
    auto on = [this](DialogId dialog, std::function<void()> answer) {
      be().whenShown(dialogs::dialogLayout(dialog).name, std::move(answer));
    };
    on(DialogId::frmChoix, [this] {
      clickButton(wantLoad_ ? ButtonHandle{DialogId::frmChoix, "imgLoad"}
                            : ButtonHandle{DialogId::frmChoix, "imgNew"});
    });
    on(DialogId::frmFile, [this] {
      if (chance(15)) {
        clickButton({DialogId::frmFile, "imgNon"});
        return;
      }
      const int downs = 1 + pick(std::max(savedAtStartListed(), 1));
      for (int i = 0; i < downs; ++i) be().key(platform::Key::Down);
      clickButton({DialogId::frmFile, "imgOui"});
      loadChosen_ = true;
    });
    on(DialogId::frmNom, [this] {
      if (chance(85)) {
        be().type(kPlayerNames[pick(static_cast<int>(std::size(kPlayerNames)))]);
      }
      clickButton({DialogId::frmNom, "imgLoad"});
    });
    on(DialogId::frmNomPartie, [this] {
      if (chance(15)) {
        clickButton({DialogId::frmNomPartie, "imgNon"});
        return;
      }
      be().type("Partie " + std::to_string(++partyNumber_));
      clickButton({DialogId::frmNomPartie, "imgLoad"});
      saveChosen_ = true;
    });
    on(DialogId::frmSauvePartie, [this] {
      const bool yes = chance(60);
      clickButton(yes ? ButtonHandle{DialogId::frmSauvePartie, "imgOui"}
                      : ButtonHandle{DialogId::frmSauvePartie, "imgNon"});
      saveChosen_ = saveChosen_ || yes;
    });
    on(DialogId::frmQuit, [this] {
      clickButton(quitYes_ ? ButtonHandle{DialogId::frmQuit, "imgOui"}
                           : ButtonHandle{DialogId::frmQuit, "imgNon"});
    });
    on(DialogId::frmAbandon, [this] { clickButton(abandonAnswer_); });
    on(DialogId::frmPerdu, [this] {
      clickButton(mayEnd() && chance(40) ? ButtonHandle{DialogId::frmPerdu, "imgNon"}
                                         : ButtonHandle{DialogId::frmPerdu, "imgTrois"});
    });
    on(DialogId::frmPause, [this] {
      if (chance(50)) {
        clickButton({DialogId::frmPause, "imgOui"});
      } else {
        be().type("p");
      }
    });
    on(DialogId::frmListeBest, [this] {
      const DialogId d = DialogId::frmListeBest;
      const int scrolls = pick(4);
      for (int i = 0; i < scrolls; ++i) {
        const auto& b = dialogs::kListeScrollButtons[pick(4)];
        const auto [x, y] = dialogPoint(d, dialogs::scrollButtonRect(b));
        be().clickAt(x, y);
      }
      if (chance(50)) {
        const auto [x, y] = dialogPoint(d, dialogs::kListeList);
        be().wheelAt(x, y, chance(50) ? 1 : -1);
      }
      clickButton({DialogId::frmListeBest, "Image1"});
    });
    // frmBest and frmFini close by themselves. A record is on disk by the time its notice
    // shows: the records in memory, as they stand then.
    on(DialogId::frmBest, [this] {
      const GameState& s = st();
      if (!s.bestTimesInMemoryOnly) expected_[s.bestTimesFile] = formatBestTimes(s);
    });
  }

  bool mayEnd() const { return stepsInTableau_ >= endAfter_; }

  // The saved parties the program found when it started: only they are listed for loading.
  int partyFileCount() const {
    int n = 0;
    for (const auto& [name, bytes] : expected_) {
      n += name.size() > 4 && name.ends_with(".sks") && !bytes.empty() ? 1 : 0;
    }
    return n;
  }
  int savedAtStartListed() const { return savedAtStart_; }

  // ---- one step ----

  void step() {
    dialogStep_ = false;
    saveChosen_ = false;
    loadChosen_ = false;
    wantLoad_ = false;
    before_ = st().board;
    const bool playingBefore = st().gameRunning == running::kPlaying;
    const int tilesBefore = tileCount(st().board);
    const std::int32_t tableauBefore = st().currentTableau;
    const int restartsBefore = report_.restarts;
    try {
      if (playingBefore) {
        playingAction();
      } else {
        idleStep();
      }
    } catch (const Restarted&) {
    }
    if (report_.restarts != restartsBefore) return;  // the checks of the new start were made
    if (saveChosen_ && !st().partyName.empty()) {
      expected_[partyFileName(st().partyName)] = formatParty(st());
      ++report_.saves;
    }
    if (loadChosen_ && st().gameRunning == running::kPlaying) {
      ++report_.loads;
      checkLoadedParty();
    }
    const bool playingAfter = st().gameRunning == running::kPlaying;
    if (playingAfter && (!playingBefore || tileCount(st().board) > tilesBefore ||
                         st().currentTableau != tableauBefore)) {
      if (playingBefore && tilesBefore <= 2 && st().currentTableau != tableauBefore) {
        ++report_.cleared;
      }
      ++report_.tableaux;
      stepsInTableau_ = 0;
      endAfter_ = chance(30) ? INT_MAX : pick(90);
    } else {
      ++stepsInTableau_;
    }
  }

  static std::string partyFileName(const std::string& partyName) {
    return std::filesystem::path(partyFilePath("", partyName)).filename().string();
  }

  void idleStep() {
    const int r = pick(100);
    if (r < 80) {
      action_ = "Jouer";
      wantLoad_ = savedAtStart_ > 0 && chance(40);
      chooseRow(kRowJouer);
    } else if (r < 88) {
      action_ = "Meilleurs temps with no tableau";
      chooseRow(kRowMeilleursTemps);
    } else if (r < 94) {
      action_ = "greyed Pause with no tableau";
      greyedRow(kRowPause);
    } else {
      quit();
    }
  }

  // A greyed row takes no click: the menu stays open until a press elsewhere closes it.
  void greyedRow(int row) {
    const std::int32_t running = st().gameRunning;
    chooseRow(row);
    if (!win().pctMnuJeu.visible()) fail("a click on a greyed row closed the menu");
    if (st().gameRunning != running) fail("a greyed row ran its command");
    click(kBackgroundPoint.first, kBackgroundPoint.second);
  }

  void quit() {
    quitYes_ = chance(60);
    action_ = quitYes_ ? "Quitter, Oui" : "Quitter, Non";
    chooseRow(kRowQuitter);
    if (quitYes_) fail("the game went on after Quitter, Oui");
  }

  // The program ended: the best times and any party saved on the way are on disk, and a fresh
  // program starts on the same files.
  void programEnded() {
    const GameState& s = st();
    if (saveChosen_ && !s.partyName.empty()) {
      expected_[partyFileName(s.partyName)] = formatParty(s);
      ++report_.saves;
    }
    if (!s.bestTimesInMemoryOnly) expected_[s.bestTimesFile] = formatBestTimes(s);
    verifyFiles(true);
    ++report_.restarts;
    startGame();
    throw Restarted{};
  }

  void playingAction() {
    GameState& s = st();
    const bool timeSafe = s.timeLeft > kTimeMarginS;
    const int r = pick(1000);
    if (r < 640) {
      goodPair(timeSafe);
    } else if (r < 700) {
      misclick(timeSafe);
    } else if (r < 760) {
      wrongFace(timeSafe);
    } else if (r < 790) {
      reclickSame(timeSafe);
    } else if (r < 830) {
      rightCancel(timeSafe);
    } else if (r < 870) {
      hint(timeSafe);
    } else if (r < 885) {
      action_ = "Pause";
      chooseRow(kRowPause);
    } else if (r < 900) {
      action_ = "Meilleurs temps";
      chooseRow(kRowMeilleursTemps);
    } else if (r < 930) {
      abandonAnswer_ = !mayEnd() || chance(20) ? kAbandonNon
                       : chance(50)            ? kAbandonOui
                                               : kAbandonTrois;
      action_ = std::string("Abandon, ") + abandonAnswer_.button().name;
      chooseRow(kRowAbandon);
    } else if (r < 950) {
      if (!mayEnd()) return goodPair(timeSafe);
      action_ = "time-out";
      dialogStep_ = true;
      runFor(static_cast<std::int64_t>(std::max(s.timeLeft, 0) + 2) * kClockIntervalMs);
    } else if (r < 965) {
      if (!mayEnd()) return goodPair(timeSafe);
      quit();
    } else if (r < 975) {
      action_ = "greyed Jouer during a tableau";
      greyedRow(kRowJouer);
    } else {
      goodPair(timeSafe);
    }
  }

  // The tableau goes on with the same board as before but for `gone` emptied, and the selection
  // as given; only checked when the clock could not have run out on the way.
  void expectBoard(bool timeSafe, std::vector<Cell> gone, Cell selected) {
    const GameState& s = st();
    if (!timeSafe || s.gameRunning != running::kPlaying) return;
    Board expected = before_;
    for (Cell c : gone) expected.at(c) = kEmpty;
    if (tileCount(expected) == 0) return;  // a cleared board deals the next tableau
    if (s.board.cells != expected.cells) fail("the board is not the one expected");
    if (Cell{s.firstCol, s.firstRow} != selected) {
      fail("first pick at (" + std::to_string(s.firstCol) + ", " + std::to_string(s.firstRow) +
           "), expected (" + std::to_string(selected.col) + ", " + std::to_string(selected.row) +
           ")");
    }
  }

  std::vector<Cell> tiles() {
    std::vector<Cell> cells;
    for (int row = 1; row <= kFieldRows; ++row) {
      for (int col = 1; col <= kFieldColumns; ++col) {
        if (isTile(st().board(col, row))) cells.push_back({col, row});
      }
    }
    return cells;
  }

  // A removable partner of `a`, chosen at random among those the path rule allows.
  std::optional<Cell> partnerOf(Cell a) {
    std::vector<Cell> partners;
    for (Cell b : tiles()) {
      if (b != a && st().board.at(b) == st().board.at(a) && findPath(st().board, a, b).found) {
        partners.push_back(b);
      }
    }
    if (partners.empty()) return std::nullopt;
    return partners[static_cast<std::size_t>(pick(static_cast<int>(partners.size())))];
  }

  void goodPair(bool timeSafe) {
    GameState& s = st();
    const Cell first{s.firstCol, s.firstRow};
    if (first != kNoCell) {
      if (const auto b = partnerOf(first)) {
        action_ = "the partner of the first pick";
        clickCell(*b);
        return expectBoard(timeSafe, {first, *b}, kNoCell);
      }
      action_ = "a right-button cancel of a first pick with no partner";
      clickCell(first, kRightButton);
      return expectBoard(timeSafe, {}, kNoCell);
    }
    std::vector<Cell> cells = tiles();
    std::shuffle(cells.begin(), cells.end(), rng_);
    for (Cell a : cells) {
      if (const auto b = partnerOf(a)) {
        action_ = "a good pair";
        clickCell(a);
        clickCell(*b);
        return expectBoard(timeSafe, {a, *b}, kNoCell);
      }
    }
    // No pair left: the player has to give up or use a hint.
    action_ = "a stuck board given up";
    abandonAnswer_ = kAbandonTrois;
    chooseRow(kRowAbandon);
  }

  Cell selection() const { return {h_->game.state.firstCol, h_->game.state.firstRow}; }

  void misclick(bool timeSafe) {
    const Cell kept = selection();
    std::vector<Cell> targets;
    for (int row = 1; row <= kFieldRows; ++row) {
      for (int col = 1; col <= kFieldColumns; ++col) {
        if (!isTile(st().board(col, row))) targets.push_back({col, row});
      }
    }
    if (targets.empty() || chance(40)) {
      // The margin of the playing area around the field: left, right, top or bottom strip.
      static constexpr std::pair<int, int> kMargin[] = {{kPctEcran.x + 5, 300},
                                                        {kPctEcran.x + kPctEcran.w - 5, 200},
                                                        {400, kPctEcran.y + 5},
                                                        {300, kPctEcran.y + kPctEcran.h - 5}};
      const auto [x, y] = kMargin[pick(4)];
      action_ = "a press on the margin";
      click(x, y);
    } else {
      const Cell c = targets[static_cast<std::size_t>(pick(static_cast<int>(targets.size())))];
      action_ = st().board.at(c) == kEmpty ? "a press on an empty cell" : "a press on an obstacle";
      clickCell(c);
    }
    expectBoard(timeSafe, {}, kept);
  }

  // Picks a tile when there is no first pick yet; returns the first pick.
  Cell ensureFirstPick() {
    if (selection() == kNoCell) {
      const std::vector<Cell> cells = tiles();
      clickCell(cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))]);
    }
    return selection();
  }

  void wrongFace(bool timeSafe) {
    action_ = "a tile of another face";
    const Cell first = ensureFirstPick();
    if (first == kNoCell) return;  // the clock ran out on the way
    std::vector<Cell> others;
    for (Cell c : tiles()) {
      if (st().board.at(c) != st().board.at(first)) others.push_back(c);
    }
    if (others.empty()) return;
    clickCell(others[static_cast<std::size_t>(pick(static_cast<int>(others.size())))]);
    expectBoard(timeSafe, {}, first);
  }

  void reclickSame(bool timeSafe) {
    action_ = "the first pick clicked again";
    const Cell first = ensureFirstPick();
    if (first == kNoCell) return;
    clickCell(first);
    expectBoard(timeSafe, {}, kNoCell);
  }

  void rightCancel(bool timeSafe) {
    action_ = "a right-button cancel";
    ensureFirstPick();
    const std::vector<Cell> cells = tiles();
    if (cells.empty()) return;
    clickCell(cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))], kRightButton);
    expectBoard(timeSafe, {}, kNoCell);
  }

  void hint(bool timeSafe) {
    const int hintsBefore = st().hintsLeft;
    const Cell kept = selection();
    const std::optional<HintPair> offered = findHint(st().board);
    action_ = "the hint button with " + std::to_string(hintsBefore) + " left";
    const int x = kImgAide.x + kHintSymbolWidth / 2;
    const int y = kImgAide.y + kImgAide.h / 2;
    be().pressAt(x, y);
    runFor(kClickMs);
    be().releaseAt(x, y);
    // The pointer leaves the button before its tooltip comes up over the status strip.
    be().moveOnScreen(be().windowX + kBackgroundPoint.first,
                      be().windowY + kBackgroundPoint.second);
    runFor(kAfterClickMs);
    if (hintsBefore == 0) {
      // The display is hidden: the press falls on the window's background.
      return expectBoard(timeSafe, {}, kept);
    }
    if (timeSafe && st().gameRunning == running::kPlaying && tileCount(before_) > 2) {
      if (st().hintsLeft != hintsBefore - 1) fail("a hint did not cost one hint");
      if (!offered) return expectBoard(timeSafe, {}, kNoCell);
      expectBoard(timeSafe, {offered->first, offered->second}, kNoCell);
    }
  }

  // ---- checks ----

  void checkLoadedParty() {
    GameState fromFile;
    const std::string bytes = readAll(folder_ + partyFileName(st().partyName));
    loadPartyFrom(bytes, fromFile);
    if (fromFile.playerName != st().playerName) fail("the loaded party's player is not its file's");
    for (int t = 0; t < kTableauCount; ++t) {
      if (fromFile.partySolved[t] != st().partySolved[t]) {
        fail("tableau " + std::to_string(t) + " loaded with the wrong solved flag");
      }
    }
  }

  void checkAll() {
    checkScreen();
    checkStatus();
    verifyFiles(dialogStep_ || report_.steps % kFullFileCheckEvery == 0);
  }

  // The playing area shows exactly the board in memory, the selection mark frames the first pick,
  // and no path ball is left.
  void checkScreen() {
    const GameState& s = st();
    MainWindow& w = win();
    const platform::Image& frame = be().lastFrame();
    const Pictures& pics = h_->game.pictures;
    for (const platform::ImageElement* ball : w.imgBille) {
      if (ball != nullptr && ball->visible() && w.pctEcran.visible()) fail("a path ball is left");
    }
    const Cell first = selection();
    // A party given up keeps its last pick in memory, but no mark is shown without a tableau.
    const bool picked = first != kNoCell && s.gameRunning == running::kPlaying;
    if (picked != w.imgMark.visible()) fail("the selection mark does not match the pick");
    if (w.imgMark.visible() && s.gameRunning == running::kPlaying) {
      if (w.imgMark.rect().x != cellAreaX(first.col) ||
          w.imgMark.rect().y != cellAreaY(first.row)) {
        fail("the selection mark frames another cell");
      }
    }
    const bool menusUp = w.pctMnuJeu.visible() || w.pctMnuProp.visible();
    if (menusUp) fail("a menu is left open");
    if (!w.pctEcran.visible()) {
      // With the tableau out of sight the window's own picture shows there.
      if (!platform::samePixels(frame, kPctEcran.x, kPctEcran.y, w.window.surface, kPctEcran.x,
                                kPctEcran.y, kPctEcran.w, kPctEcran.h)) {
        fail("the hidden playing area does not show the window's picture");
      }
      return;
    }
    const int border = w.imgMark.border;
    for (int row = 1; row <= kFieldRows; ++row) {
      for (int col = 1; col <= kFieldColumns; ++col) {
        const std::int32_t code = s.board(col, row);
        const platform::Image& src = code == kEmpty ? pics.background : pics.sheet;
        const int sx = code == kEmpty ? cellWindowX(col) : sheetX(code);
        const int sy = code == kEmpty ? cellWindowY(row) : sheetY(code);
        const bool marked = w.imgMark.visible() && Cell{col, row} == first;
        // Under the mark only its inside shows the cell, with the column and row it leaves free.
        const int inset = marked ? border : 0;
        const int cw = marked ? kMarkWidth - 2 * border : kCellWidth;
        const int ch = marked ? kMarkHeight - 2 * border : kCellHeight;
        const int x = cellWindowX(col), y = cellWindowY(row);
        if (!platform::samePixels(frame, x + inset, y + inset, src, sx + inset, sy + inset, cw,
                                  ch) ||
            (marked && (!platform::samePixels(frame, x + kMarkWidth, y, src, sx + kMarkWidth, sy,
                                              kCellWidth - kMarkWidth, kCellHeight) ||
                        !platform::samePixels(frame, x, y + kMarkHeight, src, sx, sy + kMarkHeight,
                                              kCellWidth, kCellHeight - kMarkHeight)))) {
          fail("cell (" + std::to_string(col) + ", " + std::to_string(row) + ") holding " +
               std::to_string(code) + " is not drawn as it is" + (marked ? " (marked)" : "") +
               "; first pick (" + std::to_string(first.col) + ", " + std::to_string(first.row) +
               ")");
        }
        if (marked && (frame.at(cellWindowX(col), cellWindowY(row)) != w.imgMark.colour ||
                       frame.at(cellWindowX(col) + kMarkWidth - 1,
                                cellWindowY(row) + kMarkHeight - 1) != w.imgMark.colour)) {
          fail("the selection mark is not drawn round the first pick");
        }
      }
    }
  }

  // The clock bar's width is the time left (the full groove with no tableau), and the hint
  // display shows one symbol per hint left.
  void checkStatus() {
    const GameState& s = st();
    MainWindow& w = win();
    const platform::Image& frame = be().lastFrame();
    const int width = s.gameRunning == running::kPlaying
                          ? std::clamp(s.timeLeft, 0, kClockBarMaxWidth)
                          : kClockBarMaxWidth;
    if (w.imgTime.rect().w != width) {
      fail("clock bar " + std::to_string(w.imgTime.rect().w) + " wide, time left " +
           std::to_string(s.timeLeft));
    }
    // The expected strip is made on a small picture of its own: the window's picture under it,
    // the gradient stretched to the width over it.
    platform::Image bar(kClockBarMaxWidth, kClockBarHeight);
    platform::copyRect(w.window.surface, kGrooveLeft, kClockBarTop, kClockBarMaxWidth,
                       kClockBarHeight, bar, 0, 0);
    platform::drawStretched(h_->game.pictures.clockBar, bar, 0, 0, width, kClockBarHeight,
                            {0, 0, kClockBarMaxWidth, kClockBarHeight});
    const int marker = w.lBest.rect().x - kGrooveLeft;
    for (int y = 0; y < kClockBarHeight; ++y) {
      for (int x = 0; x < kClockBarMaxWidth; ++x) {
        if (x != marker && frame.at(kGrooveLeft + x, kClockBarTop + y) != bar.at(x, y)) {
          fail("the clock bar on screen is not " + std::to_string(width) + " pixels wide");
        }
      }
    }

    const int symbols = std::max(s.hintsLeft, 0);
    if (w.imgAide.visible() != (symbols > 0) ||
        (symbols > 0 && w.imgAide.rect().w != symbols * kHintSymbolWidth)) {
      fail("the hint display does not show " + std::to_string(symbols) + " hints");
    }
    platform::Image hints(kImgAide.w, kImgAide.h);
    platform::copyRect(w.window.surface, kImgAide.x, kImgAide.y, kImgAide.w, kImgAide.h, hints, 0,
                       0);
    platform::drawOver(h_->game.pictures.hints, hints, 0, 0,
                       {0, 0, symbols * kHintSymbolWidth, kImgAide.h});
    if (!platform::samePixels(frame, kImgAide.x, kImgAide.y, hints, 0, 0, kImgAide.w, kImgAide.h)) {
      fail("the hint symbols on screen are not " + std::to_string(symbols));
    }
  }

  // Every file in the scores folder is the one expected, byte for byte, and parses.
  void verifyFiles(bool full) {
    std::error_code error;
    std::map<std::string, bool> seen;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
      const std::string name = entry.path().filename().string();
      seen[name] = true;
      const auto it = expected_.find(name);
      if (it == expected_.end()) fail("an unexpected file " + name + " is in the scores folder");
      const auto size = entry.file_size(error);
      const auto time = entry.last_write_time(error);
      auto& known = stamps_[name];
      if (!full && known.first == size && known.second == time) continue;
      known = {size, time};
      const std::string bytes = readAll(entry.path());
      if (bytes != it->second) fail("the file " + name + " is not what was written last");
      GameState parsed;
      if (name == st().bestTimesFile) {
        if (readBestTimesFrom(bytes, parsed) != kTableauCount) fail(name + " does not parse");
      } else if (!bytes.empty() && !loadPartyFrom(bytes, parsed)) {
        fail(name + " does not parse");
      }
    }
    for (const auto& [name, bytes] : expected_) {
      if (!seen.count(name)) fail("the file " + name + " is missing");
    }
  }

  std::mt19937_64 rng_;
  testing::ScratchFolder home_;
  std::unique_ptr<testing::HeadlessGame> h_;
  std::string folder_;
  std::map<std::string, std::string> expected_;  // file name in the scores folder -> bytes
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> stamps_;
  BotReport report_;
  std::string action_ = "the start";
  Board before_;
  int savedAtStart_ = 0;
  int partyNumber_ = 0;
  int stepsInTableau_ = 0;
  int endAfter_ = 0;
  bool dialogStep_ = false, saveChosen_ = false, loadChosen_ = false, wantLoad_ = false;
  bool quitYes_ = false;
  ButtonHandle abandonAnswer_ = kAbandonNon;
};

}  // namespace

BotReport playBot(std::uint64_t seed, int tableaux) {
  Bot bot(seed);
  return bot.run(tableaux);
}

}  // namespace kestrano::bot
