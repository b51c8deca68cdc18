// The seeded player and its checks. Every action goes through the simulated desktop as a player's
// input; the board in memory and the pure path search only tell the player where a good pair is.
// What the game must show and hold afterwards comes from the player's own model of the party.
#include "bot/Bot.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "files/BestTimes.h"
#include "files/SavedParty.h"
#include "game/Geometry.h"
#include "game/MenuLayout.h"
#include "rules/Catalogue.h"
#include "rules/HintSearch.h"
#include "rules/PathSearch.h"
#include "rules/Rules.h"
#include "support/ClockBarCheck.h"
#include "support/DialogPlace.h"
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
// The player makes ordinary moves only while the clock has more than this many seconds left, so
// no time-out can come in the middle of a move; with less it waits for the time-out.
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

// The files of the scores folder, by the names the rules give them.
constexpr const char* kBestTimesFile = "ksbestTime.dat";
constexpr const char* kPartyExtension = ".sks";

const char* const kKindNames[kKindCount] = {"moves",
                                            "hint",
                                            "new party",
                                            "load",
                                            "save",
                                            "pause",
                                            "best-times list",
                                            "Abandon, Annuler",
                                            "Abandon, Rejouer",
                                            "Abandonner",
                                            "time-out, Rejouer",
                                            "time-out, Annuler",
                                            "cleared",
                                            "Quitter, Non",
                                            "restart"};

int tileCount(const Board& b) {
  int n = 0;
  for (int row = 1; row <= kFieldRows; ++row) {
    for (int col = 1; col <= kFieldColumns; ++col) n += isTile(b(col, row)) ? 1 : 0;
  }
  return n;
}

// ---- the player's model of the party and of the files ----

// A name as the files hold it: one byte a character, the Latin-1 letters of the typed UTF-8 as
// their single byte of the Western code page.
std::string singleBytes(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b == 0xC3 && i + 1 < utf8.size()) {
      out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
    } else {
      out += static_cast<char>(b);
    }
  }
  return out;
}

// The player's name as the name box gives it: upper-cased, accented letters included.
std::string playerNameOf(const std::string& typedUtf8) {
  std::string name = singleBytes(typedUtf8);
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
      c = static_cast<char>(b - 0x20);
    }
  }
  return name;
}

struct PartyFile {
  std::string player;
  std::array<bool, kTableauCount> solved{};
};

// One line per tableau: the time in five digits and the holder's 16 characters, quoted.
std::string bestTimesBytes(const std::array<int, kTableauCount>& times,
                           const std::array<std::string, kTableauCount>& holders) {
  std::string out;
  for (int t = 0; t < kTableauCount; ++t) {
    const std::string digits = "00000" + std::to_string(times[t]);
    out += '"' + digits.substr(digits.size() - 5) + holders[t] + "\"\r\n";
  }
  return out;
}

// The player's name quoted, then one flag line per tableau.
std::string partyBytes(const PartyFile& party) {
  std::string out = '"' + party.player + "\"\r\n";
  for (bool solved : party.solved) out += solved ? "#TRUE#\r\n" : "#FALSE#\r\n";
  return out;
}

// The seconds a layout allows: four per occupied cell, down to a multiple of ten, at most 600.
int allowedSeconds(const std::vector<std::uint8_t>& catalogue, int tableau) {
  int n = 0;
  for (int i = 0; i < kRecordSize; ++i) {
    n += catalogue[static_cast<std::size_t>(tableau * kRecordSize + i)] != 0 ? 1 : 0;
  }
  return std::min(10 * (4 * n / 10), 600);
}

// The tableau clock as the player knows it: `lo`..`hi` seconds left when it last started, some
// time between `from` and `to` (the player does not see the exact moment a deal ends). It loses
// one second a full interval after its start, and every interval after that.
struct ModelClock {
  bool running = false;
  int lo = 0, hi = 0;
  std::int64_t from = 0, to = 0;

  static int ticks(std::int64_t since, std::int64_t t) {
    return t > since ? static_cast<int>((t - since) / kClockIntervalMs) : 0;
  }
  // The least and the most seconds left at `t`.
  std::pair<int, int> leftAt(std::int64_t t) const {
    if (!running) return {lo, hi};
    return {lo - ticks(from, t), hi - ticks(to, t)};
  }
  // Stopped some time between `a` and `b`.
  void stopBetween(std::int64_t a, std::int64_t b) {
    const int least = leftAt(b).first, most = leftAt(a).second;
    lo = least;
    hi = most;
    running = false;
  }
  void startBetween(std::int64_t a, std::int64_t b) {
    from = a;
    to = b;
    running = true;
  }
  void deal(int allowed, std::int64_t a, std::int64_t b) {
    lo = hi = allowed;
    startBetween(a, b);
  }
  // The time is up on the tick that leaves one second: the earliest and the latest time of it.
  std::pair<std::int64_t, std::int64_t> timeOutWindow() const {
    return {from + static_cast<std::int64_t>(lo - 1) * kClockIntervalMs,
            to + static_cast<std::int64_t>(hi - 1) * kClockIntervalMs};
  }
};

struct Model {
  bool playing = false;
  int tableau = 0;
  int shownNumber = -1;  // the tableau number the status strip shows; -1 before any is drawn
  int hints = 3;
  std::string player, party;  // as the game holds them: one byte a character
  std::array<bool, kTableauCount> solved{}, sinceSave{};
  std::array<int, kTableauCount> best{};
  std::array<std::string, kTableauCount> holder{};
  std::map<std::string, PartyFile> parties;  // the saved parties, by party name
  ModelClock clock;

  Model() {
    best.fill(kNoRecordTime);
    holder.fill(kNoHolder);
  }
  bool anySinceSave() const {
    return std::any_of(sinceSave.begin(), sinceSave.end(), [](bool b) { return b; });
  }
  int unsolvedCount() const {
    return static_cast<int>(std::count(solved.begin(), solved.end(), false));
  }
  // The parties "Charger partie" lists, in the order of the list: by file name, as read.
  std::vector<std::string> listedParties() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : parties) names.push_back(name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return playerNameOf(a + kPartyExtension) < playerNameOf(b + kPartyExtension);
    });
    return names;
  }
};

// Which offer to save the party's end brings, by the rules of the offer.
enum class Offer { None, SauvePartie, NomPartie };

Offer offerDue(const Model& m) {
  if (!m.anySinceSave()) return Offer::None;
  if (!m.party.empty()) return Offer::SauvePartie;
  return m.player.empty() ? Offer::None : Offer::NomPartie;
}

// A fault seen by a check: what and where.
struct Fault {
  std::string what;
};

// What a step must lead to, by the rules, and the kind it is counted under.
enum class Outcome {
  Unchecked,   // nothing can be said of it
  Board,       // the same tableau goes on: the board less `gone`, the selection `selected`
  Deal,        // a tableau dealt afresh (`dealSame`: the one that was in play)
  NoTableau,   // no tableau in play
  NotCounted,  // a greyed row, or a step whose end and restart were checked on the way
};

struct Expectation {
  Expectation() = default;
  explicit Expectation(Outcome o, Kind k = Kind::Moves, Cell chosen = kNoCell, bool same = false)
      : outcome(o), kind(k), selected(chosen), dealSame(same) {}
  Outcome outcome = Outcome::Unchecked;
  Kind kind = Kind::Moves;
  std::vector<Cell> gone;
  Cell selected = kNoCell;
  bool dealSame = false;  // a replay of the tableau in play
};

class Bot {
  // Thrown past the step when the program ended and a fresh one was started.
  struct Restarted {};

 public:
  explicit Bot(std::uint64_t seed) : rng_(seed), catalogue_(embeddedCatalogue()) {
    report_.seed = seed;
  }

  BotReport run(int tableaux) {
    try {
      if (catalogue_.size() < static_cast<std::size_t>(kTableauCount * kRecordSize)) {
        fail("the catalogue holds fewer than " + std::to_string(kTableauCount) + " layouts");
      }
      startGame();
    } catch (const Fault& f) {
      report_.faults = 1;
      report_.fault = "at the start: " + f.what;
      return report_;
    }
    while (report_.tableaux < tableaux && report_.faults == 0) {
      ++report_.steps;
      try {
        step();
        checkAll();
        count();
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
    folder_ = st().dataFolder;
    if (folder_.empty()) fail("no scores folder was made");
    // A fresh program: no party, no tableau; the files are those the last run left.
    model_.playing = false;
    model_.tableau = 0;
    model_.shownNumber = -1;
    model_.hints = 3;
    model_.player.clear();
    model_.party.clear();
    model_.solved.fill(false);
    model_.sinceSave.fill(false);
    model_.clock = {};
    expected_[kBestTimesFile] = bestTimesBytes(model_.best, model_.holder);
    savedAtStart_ = static_cast<int>(model_.parties.size());
    verifyFiles(true);
    checkAgainstModel();
  }

  GameState& st() { return h_->game.state; }
  MainWindow& win() { return h_->game.fdJong; }
  platform::HeadlessBackend& be() { return h_->backend; }
  std::int64_t now() { return be().nowMs(); }

  [[noreturn]] void fail(const std::string& what) { throw Fault{what}; }
  // A fault seen inside a dialog's handler is raised when the step is over.
  void note(const std::string& what) {
    if (hookFault_.empty()) hookFault_ = what;
  }

  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  // Lets the queued input and `ms` of virtual time run; a program end is a restart.
  void runFor(std::int64_t ms) {
    try {
      h_->ws.runUntil(now() + ms - 1);
    } catch (const platform::ProgramEnd&) {
      programEnded();
    } catch (const platform::HeadlessIdle& idle) {
      fail("the game waited for input nobody gave, at " + std::to_string(idle.atMs) + " ms");
    }
  }

  void click(int x, int y, int button = kLeftButton) {
    const std::int64_t t = now();
    be().pressAt(x, y, button, t);
    be().releaseAt(x, y, button, t + kClickMs);
    runFor(kAfterClickMs);
  }
  void clickCell(Cell c, int button = kLeftButton) {
    click(cellWindowX(c.col) + kCellWidth / 2, cellWindowY(c.row) + kCellHeight / 2, button);
  }
  // Chooses a row of the "Jeu" menu; returns the time of the choice.
  std::int64_t chooseRow(int row) {
    const std::int64_t t = now();
    const menus::MenuRow& item = menus::kMenuRows[row];
    const Box button = menus::menuButton(item.menu);
    const Box place = menus::windowPlace(item);
    be().clickAt(button.x + button.w / 2, button.y + button.h / 2, kLeftButton, t);
    be().clickAt(place.x + place.w / 2, place.y + place.h / 2, kLeftButton, t);
    dialogStep_ = true;
    runFor(kAfterClickMs);
    return t;
  }

  // Where a dialog's click area lies in the window, the dialog centred over it.
  static std::pair<int, int> dialogPoint(DialogId dialog, Box r) {
    return testing::dialogPointInWindow(dialog, r);
  }
  void clickButton(ButtonHandle button) {
    const auto [x, y] = dialogPoint(button.dialog(), button.button().rect);
    be().clickAt(x, y);
  }

  // When the dialog was first shown in this step, or -1.
  std::int64_t shownAt(DialogId dialog) const {
    const auto it = shown_.find(dialog);
    return it == shown_.end() ? -1 : it->second;
  }
  std::int64_t requireShown(DialogId dialog) {
    const std::int64_t at = shownAt(dialog);
    if (at < 0) fail(std::string(dialogs::dialogLayout(dialog).name) + " was not shown");
    return at;
  }

  // ---- the dialogs: each is answered the moment it is shown, and tells the model ----

  void answerDialogs() {
    auto on = [this](DialogId dialog, std::function<void()> answer) {
      be().whenShown(dialogs::dialogLayout(dialog).name,
                     [this, dialog, answer = std::move(answer)] {
                       shown_.emplace(dialog, now());
                       answer();
                     });
    };
    on(DialogId::frmChoix, [this] {
      clickButton(wantLoad_ ? ButtonHandle{DialogId::frmChoix, "imgLoad"}
                            : ButtonHandle{DialogId::frmChoix, "imgNew"});
    });
    on(DialogId::frmFile, [this] { answerFile(); });
    on(DialogId::frmNom, [this] {
      if (chance(85)) {
        const char* typed = kPlayerNames[pick(static_cast<int>(std::size(kPlayerNames)))];
        be().type(typed);
        model_.player = playerNameOf(typed);
      }  // else the last player's name, offered again, is kept
      clickButton({DialogId::frmNom, "imgLoad"});
      model_.party.clear();
      model_.solved.fill(false);
      model_.sinceSave.fill(false);
      model_.hints = 3;
      expect_ = Expectation(Outcome::Deal, Kind::NewParty);
    });
    on(DialogId::frmNomPartie, [this] {
      if (chance(15)) {
        clickButton({DialogId::frmNomPartie, "imgNon"});
        return;
      }
      const std::string name = "Partie " + std::to_string(++partyNumber_);
      be().type(name);
      clickButton({DialogId::frmNomPartie, "imgLoad"});
      model_.party = name;
      saved();
    });
    on(DialogId::frmSauvePartie, [this] {
      const bool yes = chance(60);
      clickButton(yes ? ButtonHandle{DialogId::frmSauvePartie, "imgOui"}
                      : ButtonHandle{DialogId::frmSauvePartie, "imgNon"});
      if (yes) {
        saved();
      } else {
        model_.sinceSave.fill(false);  // a named party's offer clears the flags either way
      }
    });
    on(DialogId::frmQuit, [this] {
      clickButton(quitYes_ ? ButtonHandle{DialogId::frmQuit, "imgOui"}
                           : ButtonHandle{DialogId::frmQuit, "imgNon"});
    });
    on(DialogId::frmAbandon, [this] { clickButton(abandonAnswer_); });
    on(DialogId::frmPerdu, [this] { timeOut(); });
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
    // frmBest closes by itself; the time it shows is read when the step is over and checked
    // against the clock the player knows.
    on(DialogId::frmBest, [this] { noticeTime_ = st().bestTimes[st().currentTableau]; });
    on(DialogId::frmFini, [] {});
    // The player's folder takes every file here: a write that failed is a fault, told when the
    // step is over, once the notice is closed.
    on(DialogId::frmEchec, [this] {
      note("frmEchec came: a file of the player's could not be written");
      clickButton({DialogId::frmEchec, "imgOui"});
    });
  }

  void answerFile() {
    const std::vector<std::string> listed = model_.listedParties();
    if (listed.empty()) note("frmFile came with no saved party to list");
    if ((chance(15) && !missing(Kind::Load)) || listed.empty()) {
      clickButton({DialogId::frmFile, "imgNon"});
      model_.party.clear();
      model_.player.clear();
      // Checked as any end with no tableau, but no load to count.
      expect_ = Expectation(Outcome::NoTableau);
      cancelledLoad_ = true;
      return;
    }
    // The first Down selects the first line, each further one the next, up to the last.
    const int downs = 1 + pick(static_cast<int>(listed.size()) + 1);
    for (int i = 0; i < downs; ++i) be().key(platform::Key::Down);
    clickButton({DialogId::frmFile, "imgOui"});
    const std::string& name =
        listed[static_cast<std::size_t>(std::min(downs, static_cast<int>(listed.size())) - 1)];
    const PartyFile& file = model_.parties.at(name);
    model_.party = name;
    model_.player = file.player;
    model_.solved = file.solved;
    model_.sinceSave.fill(false);
    model_.hints = 3;
    ++report_.loads;
    if (model_.unsolvedCount() == 0) note("a party with every tableau solved was loaded");
    expect_ = Expectation(Outcome::Deal, Kind::Load);
  }

  // The party is written under its name: the player's name and the solved flags.
  void saved() {
    PartyFile& file = model_.parties[model_.party];
    file = {model_.player, model_.solved};
    expected_[model_.party + kPartyExtension] = partyBytes(file);
    model_.sinceSave.fill(false);
    ++report_.saves;
    ++savesInStep_;
  }

  // The clock ran out: what the game shows then, and the answer.
  void timeOut() {
    const std::int64_t at = now();
    timeOutAt_ = at;
    const auto [early, late] = model_.clock.timeOutWindow();
    if (!model_.playing || !model_.clock.running) {
      note("frmPerdu at " + std::to_string(at) + " ms with no clock running");
    } else if (at < early) {
      note("the time ran out at " + std::to_string(at) + " ms, before its earliest time " +
           std::to_string(early) + " ms");
    }
    const GameState& s = st();
    MainWindow& w = win();
    if (s.gameRunning != running::kNoTableau) note("a tableau is still in play at the time-out");
    if (w.pctEcran.visible()) note("the playing area shows under frmPerdu");
    if (w.imgMark.visible()) note("the selection mark shows under frmPerdu");
    if (w.imgTime.rect().w != kClockBarMaxWidth) note("the clock bar is not full under frmPerdu");
    if (!showsNumber(w.window.surface(), 0)) note("the tableau number is not 000 under frmPerdu");
    model_.clock.stopBetween(at, at);
    model_.playing = false;
    model_.shownNumber = 0;
    const bool rejouer = missing(Kind::TimeOutRejouer)   ? true
                         : missing(Kind::TimeOutAnnuler) ? false
                                                         : !(mayEnd() && chance(40));
    clickButton(rejouer ? ButtonHandle{DialogId::frmPerdu, "imgTrois"}
                        : ButtonHandle{DialogId::frmPerdu, "imgNon"});
    if (rejouer) {
      expect_ = Expectation(Outcome::Deal, Kind::TimeOutRejouer, kNoCell, true);
    } else {
      model_.tableau = 0;
      expect_ = Expectation(Outcome::NoTableau, Kind::TimeOutAnnuler);
    }
  }

  bool mayEnd() const { return stepsInTableau_ >= endAfter_; }
  bool missing(Kind kind) const { return report_.checked[static_cast<int>(kind)] == 0; }
  // A quit would let the next start list saved parties that no load has been checked on yet.
  bool quitToLoad() const {
    return missing(Kind::Load) && savedAtStart_ == 0 && !model_.parties.empty();
  }

  // ---- one step ----

  void step() {
    dialogStep_ = false;
    wantLoad_ = false;
    waitingTimeOut_ = false;
    savesInStep_ = 0;
    cancelledLoad_ = false;
    timeOutAt_ = -1;
    noticeTime_ = -1;
    shown_.clear();
    hookFault_.clear();
    expect_ = {};
    before_ = st().board;
    stepStart_ = now();
    const bool playing = model_.playing;
    const int restartsBefore = report_.restarts;
    try {
      if (playing) {
        playingAction();
      } else {
        idleStep();
      }
    } catch (const Restarted&) {
    }
    if (report_.restarts != restartsBefore) return;  // the checks of the end and the new start
    if (!hookFault_.empty()) fail(hookFault_);
    settle(playing);
    checkAgainstModel();
  }

  void idleStep() {
    const int r = pick(100);
    if ((missing(Kind::Restart) || quitToLoad()) && chance(20)) {
      quit(true);
    } else if (r < 80) {
      action_ = "Jouer";
      wantLoad_ = savedAtStart_ > 0 && (chance(40) || missing(Kind::Load));
      chooseRow(kRowJouer);
      // Loading is offered only when saved parties were there at the start.
      if ((shownAt(DialogId::frmChoix) >= 0) != (savedAtStart_ > 0)) {
        fail(std::string("frmChoix ") + (savedAtStart_ > 0 ? "not " : "") + "shown with " +
             std::to_string(savedAtStart_) + " saved parties at the start");
      }
    } else if (r < 88) {
      action_ = "Meilleurs temps with no tableau";
      chooseRow(kRowMeilleursTemps);
      requireShown(DialogId::frmListeBest);
      expect_ = Expectation(Outcome::NoTableau, Kind::BestTimesList);
    } else if (r < 94) {
      action_ = "greyed Pause with no tableau";
      greyedRow(kRowPause);
    } else {
      quit(chance(60));
    }
  }

  // A greyed row takes no click: the menu stays open until a press elsewhere closes it.
  void greyedRow(int row) {
    const std::int32_t running = st().gameRunning;
    chooseRow(row);
    if (!win().pctMnuJeu.visible()) fail("a click on a greyed row closed the menu");
    if (st().gameRunning != running) fail("a greyed row ran its command");
    click(kBackgroundPoint.first, kBackgroundPoint.second);
    expect_ = Expectation(Outcome::NotCounted);
  }

  // "Quitter": "Oui" ends the program (the checks of the end run then), "Non" goes back.
  void quit(bool yes) {
    quitYes_ = yes;
    action_ = quitYes_ ? "Quitter, Oui" : "Quitter, Non";
    offerAtEnd_ = offerDue(model_);
    const std::int64_t t = chooseRow(kRowQuitter);
    if (quitYes_) fail("the game went on after Quitter, Oui");
    const std::int64_t at = requireShown(DialogId::frmQuit);
    if (model_.playing) {
      resumeAfter(t, at);
      expect_ = Expectation(Outcome::Board, Kind::QuitNon, selectionBefore_);
    } else {
      expect_ = Expectation(Outcome::NoTableau, Kind::QuitNon);
    }
  }

  // The clock stopped when the command ran (by the time its dialog showed) and started again
  // when the dialog was answered (by the end of the step).
  void resumeAfter(std::int64_t chosenAt, std::int64_t shownAt) {
    model_.clock.stopBetween(chosenAt, shownAt);
    model_.clock.startBetween(shownAt, now());
  }

  // The program ended: the offer to save came as the rules say, the best times and any party
  // saved on the way are on disk, and a fresh program starts on the same files.
  void programEnded() {
    if (!hookFault_.empty()) fail(hookFault_);
    checkOffer(offerAtEnd_);
    expected_[kBestTimesFile] = bestTimesBytes(model_.best, model_.holder);
    verifyFiles(true);
    report_.checked[static_cast<int>(Kind::Save)] += savesInStep_;
    ++report_.restarts;
    startGame();
    ++report_.checked[static_cast<int>(Kind::Restart)];
    expect_ = Expectation(Outcome::NotCounted);
    savesInStep_ = 0;
    throw Restarted{};
  }

  // The offer to save that came in this step is the one the rules give.
  void checkOffer(Offer due) {
    const bool sauve = shownAt(DialogId::frmSauvePartie) >= 0;
    const bool nom = shownAt(DialogId::frmNomPartie) >= 0;
    if (sauve != (due == Offer::SauvePartie)) {
      fail(std::string("frmSauvePartie ") + (sauve ? "shown" : "not shown") +
           " at the party's end");
    }
    if (nom != (due == Offer::NomPartie)) {
      fail(std::string("frmNomPartie ") + (nom ? "shown" : "not shown") + " at the party's end");
    }
  }

  void playingAction() {
    selectionBefore_ = selection();
    if (model_.clock.leftAt(now()).first <= kTimeMarginS) return waitForTimeOut();
    // Once the tableau may end, now and then an ending this run has not checked yet.
    if (mayEnd() && chance(10)) {
      if (missing(Kind::AbandonRejouer)) return abandon(kAbandonTrois);
      if (missing(Kind::Abandonner)) return abandon(kAbandonOui);
      if (missing(Kind::TimeOutRejouer) || missing(Kind::TimeOutAnnuler)) return waitForTimeOut();
      if (missing(Kind::QuitNon)) return quit(false);
      if (missing(Kind::Restart) || quitToLoad()) return quit(true);
    }
    const int r = pick(1000);
    if (r < 640) {
      goodPair();
    } else if (r < 700) {
      misclick();
    } else if (r < 760) {
      wrongFace();
    } else if (r < 790) {
      reclickSame();
    } else if (r < 830) {
      rightCancel();
    } else if (r < 870) {
      hint();
    } else if (r < 885) {
      setAside(kRowPause, DialogId::frmPause, Kind::Pause, "Pause");
    } else if (r < 900) {
      setAside(kRowMeilleursTemps, DialogId::frmListeBest, Kind::BestTimesList, "Meilleurs temps");
    } else if (r < 930) {
      abandon(!mayEnd() || chance(20) ? kAbandonNon : chance(50) ? kAbandonOui : kAbandonTrois);
    } else if (r < 950) {
      if (!mayEnd()) return goodPair();
      waitForTimeOut();
    } else if (r < 965) {
      if (!mayEnd()) return goodPair();
      quit(chance(60));
    } else if (r < 975) {
      action_ = "greyed Jouer during a tableau";
      greyedRow(kRowJouer);
    } else {
      goodPair();
    }
  }

  // "Pause" or "Meilleurs temps": the tableau comes back as it was, with no tile selected and
  // the time it had.
  void setAside(int row, DialogId dialog, Kind kind, const char* name) {
    action_ = name;
    const std::int64_t t = chooseRow(row);
    resumeAfter(t, requireShown(dialog));
    expect_ = Expectation(Outcome::Board, kind);
  }

  void abandon(ButtonHandle answer) {
    abandonAnswer_ = answer;
    action_ = std::string("Abandon, ") + answer.button().name;
    const Offer due = offerDue(model_);
    const std::int64_t t = chooseRow(kRowAbandon);
    const std::int64_t at = requireShown(DialogId::frmAbandon);
    if (answer.index() == kAbandonNon.index()) {
      resumeAfter(t, at);
      expect_ = Expectation(Outcome::Board, Kind::AbandonAnnuler, selectionBefore_);
    } else if (answer.index() == kAbandonTrois.index()) {
      model_.clock.stopBetween(t, at);
      expect_ = Expectation(Outcome::Deal, Kind::AbandonRejouer, kNoCell, true);
    } else {
      checkOffer(due);
      model_.clock.stopBetween(t, at);
      model_.playing = false;
      model_.tableau = 0;
      model_.shownNumber = 0;
      expect_ = Expectation(Outcome::NoTableau, Kind::Abandonner);
    }
  }

  // The player waits for the clock to run out: frmPerdu must come between the earliest and the
  // latest time the clock allows.
  void waitForTimeOut() {
    action_ = "waiting for the time-out";
    waitingTimeOut_ = true;
    dialogStep_ = true;
    const auto [early, late] = model_.clock.timeOutWindow();
    runFor(late + 1 - now());
    if (timeOutAt_ < 0) {
      fail("no time-out by " + std::to_string(late) + " ms; the clock was due to run out from " +
           std::to_string(early) + " ms");
    }
  }

  // The tableau goes on with the same board as before but for `gone` emptied, and the selection
  // as given.
  void expectBoard(std::vector<Cell> gone, Cell selected, Kind kind = Kind::Moves) {
    expect_ = Expectation(Outcome::Board, kind, selected);
    expect_.gone = std::move(gone);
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

  void goodPair() {
    const Cell first = selection();
    if (first != kNoCell) {
      if (const auto b = partnerOf(first)) {
        action_ = "the partner of the first pick";
        clickCell(*b);
        return expectBoard({first, *b}, kNoCell);
      }
      action_ = "a right-button cancel of a first pick with no partner";
      clickCell(first, kRightButton);
      return expectBoard({}, kNoCell);
    }
    std::vector<Cell> cells = tiles();
    std::shuffle(cells.begin(), cells.end(), rng_);
    for (Cell a : cells) {
      if (const auto b = partnerOf(a)) {
        action_ = "a good pair";
        clickCell(a);
        clickCell(*b);
        return expectBoard({a, *b}, kNoCell);
      }
    }
    // No pair left: the player gives up and replays the tableau.
    abandon(kAbandonTrois);
    action_ = "a stuck board given up and replayed";
  }

  Cell selection() const { return {h_->game.state.firstCol, h_->game.state.firstRow}; }

  void misclick() {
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
    expectBoard({}, kept);
  }

  // Picks a tile when there is no first pick yet; returns the first pick.
  Cell ensureFirstPick() {
    if (selection() == kNoCell) {
      const std::vector<Cell> cells = tiles();
      const Cell c = cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))];
      clickCell(c);
      if (selection() != c) fail("a press on a tile with none selected did not select it");
    }
    return selection();
  }

  void wrongFace() {
    action_ = "a tile of another face";
    const Cell first = ensureFirstPick();
    std::vector<Cell> others;
    for (Cell c : tiles()) {
      if (st().board.at(c) != st().board.at(first)) others.push_back(c);
    }
    if (!others.empty()) {
      clickCell(others[static_cast<std::size_t>(pick(static_cast<int>(others.size())))]);
    }
    expectBoard({}, first);
  }

  void reclickSame() {
    action_ = "the first pick clicked again";
    clickCell(ensureFirstPick());
    expectBoard({}, kNoCell);
  }

  void rightCancel() {
    action_ = "a right-button cancel";
    ensureFirstPick();
    const std::vector<Cell> cells = tiles();
    clickCell(cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))], kRightButton);
    expectBoard({}, kNoCell);
  }

  void hint() {
    const int hintsBefore = model_.hints;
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
      return expectBoard({}, kept, Kind::Hint);
    }
    model_.hints = hintsBefore - 1;
    if (!offered) return expectBoard({}, kNoCell, Kind::Hint);
    expectBoard({offered->first, offered->second}, kNoCell, Kind::Hint);
  }

  // ---- the outcome of the step, by the model ----

  void settle(bool wasPlaying) {
    if (timeOutAt_ >= 0 && !waitingTimeOut_) {
      fail("a time-out came at " + std::to_string(timeOutAt_) + " ms, in the middle of a move");
    }
    switch (expect_.outcome) {
      case Outcome::Board: {
        Board expected = before_;
        for (Cell c : expect_.gone) expected.at(c) = kEmpty;
        if (wasPlaying && tileCount(expected) == 0) return cleared();
        if (!model_.playing || st().gameRunning != running::kPlaying) {
          fail("the tableau is no longer in play");
        }
        if (st().board.cells != expected.cells) fail("the board is not the one expected");
        const Cell first = selection();
        if (first != expect_.selected) {
          fail("first pick at (" + std::to_string(first.col) + ", " + std::to_string(first.row) +
               "), expected (" + std::to_string(expect_.selected.col) + ", " +
               std::to_string(expect_.selected.row) + ")");
        }
        break;
      }
      case Outcome::Deal: dealt(expect_.dealSame); break;
      case Outcome::NoTableau:
        if (st().gameRunning != running::kNoTableau) fail("a tableau is in play");
        if (win().pctEcran.visible()) fail("the playing area shows with no tableau");
        if (win().imgMark.visible()) fail("the selection mark shows with no tableau");
        break;
      case Outcome::NotCounted:
      case Outcome::Unchecked: break;
    }
  }

  // The board was cleared: the tableau is solved, a record set if the time beat the best one,
  // and the next unsolved tableau dealt.
  void cleared() {
    expect_.kind = Kind::Cleared;
    const int t = model_.tableau;
    model_.solved[static_cast<std::size_t>(t)] = true;
    model_.sinceSave[static_cast<std::size_t>(t)] = true;
    if (model_.unsolvedCount() == 0)
      fail("the party is complete, which this player does not model");
    // The clock stopped when the last pair went, before any notice showed.
    const std::int64_t notice = shownAt(DialogId::frmBest);
    const int allowed = allowedSeconds(catalogue_, t);
    const int leastLeft = model_.clock.leftAt(notice >= 0 ? notice : now()).first;
    const int mostLeft = model_.clock.leftAt(stepStart_).second;
    const int fastest = allowed - mostLeft, slowest = allowed - std::max(leastLeft, 0);
    const int best = model_.best[static_cast<std::size_t>(t)];
    const bool named = !model_.player.empty();
    if (notice >= 0) {
      if (!named || fastest >= best) {
        fail("a best-time notice for tableau " + std::to_string(t) + ", cleared in " +
             std::to_string(fastest) + " s or more against a best of " + std::to_string(best) +
             (named ? " s" : " s, by a player with no name"));
      }
      if (noticeTime_ < fastest || noticeTime_ > slowest || noticeTime_ >= best) {
        fail("the record of tableau " + std::to_string(t) + " is " + std::to_string(noticeTime_) +
             " s; it was cleared in " + std::to_string(fastest) + " to " + std::to_string(slowest) +
             " s against a best of " + std::to_string(best));
      }
      model_.best[static_cast<std::size_t>(t)] = noticeTime_;
      std::string holder = model_.player.substr(0, kNameLength);
      holder.resize(kNameLength, ' ');
      model_.holder[static_cast<std::size_t>(t)] = holder;
      // The record reaches the disk at once.
      expected_[kBestTimesFile] = bestTimesBytes(model_.best, model_.holder);
    } else if (named && slowest < best) {
      fail("no best-time notice for tableau " + std::to_string(t) + ", cleared in at most " +
           std::to_string(slowest) + " s against a best of " + std::to_string(best));
    }
    ++report_.cleared;
    model_.hints = std::min(model_.hints + 1, 3);
    dealt(false);
  }

  // A tableau was dealt: an unsolved one (the lowest once no more than 50 are left), or the one
  // in play for a replay; its layout on the board, its full time on a clock that has started.
  void dealt(bool same) {
    const GameState& s = st();
    const int t = s.currentTableau;
    if (s.gameRunning != running::kPlaying) fail("no tableau was dealt");
    if (t < 0 || t >= kTableauCount) fail("tableau " + std::to_string(t) + " dealt");
    if (same) {
      if (t != model_.tableau) {
        fail("tableau " + std::to_string(t) + " dealt for a replay of " +
             std::to_string(model_.tableau));
      }
    } else {
      if (model_.solved[static_cast<std::size_t>(t)]) {
        fail("tableau " + std::to_string(t) + " dealt though it is solved");
      }
      if (model_.unsolvedCount() <= 50) {
        const auto lowest = std::find(model_.solved.begin(), model_.solved.end(), false);
        const int want = static_cast<int>(lowest - model_.solved.begin());
        if (t != want) {
          fail("tableau " + std::to_string(t) + " dealt with " +
               std::to_string(model_.unsolvedCount()) + " left; the lowest is " +
               std::to_string(want));
        }
      }
    }
    for (int row = 0; row < kBoardRows; ++row) {
      for (int col = 0; col < kBoardColumns; ++col) {
        const bool field = col >= 1 && col <= kFieldColumns && row >= 1 && row <= kFieldRows;
        const int want = field ? catalogue_[static_cast<std::size_t>(
                                     t * kRecordSize + (row - 1) * kFieldColumns + col - 1)]
                               : kEmpty;
        if (s.board(col, row) != want) {
          fail("cell (" + std::to_string(col) + ", " + std::to_string(row) + ") of tableau " +
               std::to_string(t) + " holds " + std::to_string(s.board(col, row)) +
               " after the deal, its layout " + std::to_string(want));
        }
      }
    }
    if (selection() != kNoCell) fail("a tile is selected on a fresh deal");
    const int allowed = allowedSeconds(catalogue_, t);
    model_.playing = true;
    model_.tableau = t;
    model_.shownNumber = t;
    int& best = model_.best[static_cast<std::size_t>(t)];
    best = std::min(best, allowed);
    // The deal outlasts the wait after the click that asked for it, and the clock starts as it
    // ends.
    model_.clock.deal(allowed, now() - kAfterClickMs, now());
    ++report_.tableaux;
    stepsInTableau_ = 0;
    endAfter_ = chance(30) ? INT_MAX : pick(90);
  }

  void count() {
    ++stepsInTableau_;
    if (expect_.outcome == Outcome::NotCounted || cancelledLoad_) return;
    auto& counts = expect_.outcome == Outcome::Unchecked ? report_.unchecked : report_.checked;
    ++counts[static_cast<int>(expect_.kind)];
    report_.checked[static_cast<int>(Kind::Save)] += savesInStep_;
  }

  // ---- checks ----

  // The game in memory holds what the model says.
  void checkAgainstModel() {
    const GameState& s = st();
    const bool playing = s.gameRunning == running::kPlaying;
    if (playing != model_.playing) {
      fail(std::string("a tableau is ") + (playing ? "" : "not ") + "in play");
    }
    if (s.playerName != model_.player)
      fail("the player is \"" + s.playerName + "\", not \"" + model_.player + "\"");
    if (s.partyName != model_.party)
      fail("the party is \"" + s.partyName + "\", not \"" + model_.party + "\"");
    for (int t = 0; t < kTableauCount; ++t) {
      if (s.partySolved[t] != model_.solved[static_cast<std::size_t>(t)]) {
        fail("tableau " + std::to_string(t) + " has the wrong solved flag");
      }
      if (s.bestTimes[t] != model_.best[static_cast<std::size_t>(t)] ||
          s.bestNames[t] != model_.holder[static_cast<std::size_t>(t)]) {
        fail("the best time of tableau " + std::to_string(t) + " is " +
             std::to_string(s.bestTimes[t]) + " by \"" + s.bestNames[t] + "\", not " +
             std::to_string(model_.best[static_cast<std::size_t>(t)]) + " by \"" +
             model_.holder[static_cast<std::size_t>(t)] + "\"");
      }
    }
    if (s.hintsLeft != model_.hints) {
      fail(std::to_string(s.hintsLeft) + " hints left, not " + std::to_string(model_.hints));
    }
    if (!playing) {
      if (s.currentTableau != 0)
        fail("tableau " + std::to_string(s.currentTableau) + " with none in play");
      return;
    }
    if (s.currentTableau != model_.tableau)
      fail("tableau " + std::to_string(s.currentTableau) + " in play, not " +
           std::to_string(model_.tableau));
    const int allowed = allowedSeconds(catalogue_, model_.tableau);
    if (s.timeAllowed != allowed) {
      fail(std::to_string(s.timeAllowed) + " s allowed, not " + std::to_string(allowed));
    }
    const auto [lo, hi] = model_.clock.leftAt(now());
    if (s.timeLeft < lo || s.timeLeft > hi) {
      fail(std::to_string(s.timeLeft) + " s left at " + std::to_string(now()) + " ms, not " +
           std::to_string(lo) + " to " + std::to_string(hi));
    }
  }

  // The status strip's three digits show `n`, on `surface`.
  bool showsNumber(const platform::Image& surface, int n) {
    std::string digits = "000" + std::to_string(n);
    digits = digits.substr(digits.size() - 3);
    for (int i = 0; i < 3; ++i) {
      const int d = digits[static_cast<std::size_t>(i)] - '0';
      if (!platform::samePixels(surface, kTableauDigitLefts[i], kTableauDigitTop,
                                h_->game.pictures.sheet, kDigitWidth * d, kDigitStripTop,
                                kDigitWidth, kDigitHeight)) {
        return false;
      }
    }
    return true;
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
      if (!platform::samePixels(frame, kPctEcran.x, kPctEcran.y, w.window.surface(), kPctEcran.x,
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
    // The time left was checked against the player's clock.
    const int width =
        model_.playing ? std::clamp(s.timeLeft, 0, kClockBarMaxWidth) : kClockBarMaxWidth;
    if (w.imgTime.rect().w != width) {
      fail("clock bar " + std::to_string(w.imgTime.rect().w) + " wide, time left " +
           std::to_string(s.timeLeft));
    }
    const int marker = w.lBest.rect().x;
    if (const std::string why = testing::clockBarMismatch(
            frame, w.window.surface(), h_->game.pictures.clockBar, width, marker);
        !why.empty()) {
      fail("the clock bar on screen is not " + std::to_string(width) + " pixels wide: " + why);
    }

    if (model_.shownNumber >= 0 && !showsNumber(frame, model_.shownNumber)) {
      fail("the status strip does not show tableau " + std::to_string(model_.shownNumber));
    }
    if (model_.playing) {
      const int allowed = allowedSeconds(catalogue_, model_.tableau);
      const int x =
          std::min(kGrooveLeft + allowed - model_.best[static_cast<std::size_t>(model_.tableau)],
                   kGrooveRight);
      if (w.lBest.rect().x != x) {
        fail("the best-time marker is at " + std::to_string(w.lBest.rect().x) + ", not " +
             std::to_string(x));
      }
    }

    const int symbols = model_.hints;
    if (w.imgAide.visible() != (symbols > 0) ||
        (symbols > 0 && w.imgAide.rect().w != symbols * kHintSymbolWidth)) {
      fail("the hint display does not show " + std::to_string(symbols) + " hints");
    }
    platform::Image hints(kImgAide.w, kImgAide.h);
    platform::copyRect(w.window.surface(), kImgAide.x, kImgAide.y, kImgAide.w, kImgAide.h, hints, 0,
                       0);
    platform::drawOver(h_->game.pictures.hints, hints, 0, 0,
                       {0, 0, symbols * kHintSymbolWidth, kImgAide.h});
    if (!platform::samePixels(frame, kImgAide.x, kImgAide.y, hints, 0, 0, kImgAide.w, kImgAide.h)) {
      fail("the hint symbols on screen are not " + std::to_string(symbols));
    }
  }

  // Every file in the scores folder is the one the model expects, byte for byte, and parses.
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
      const std::string bytes = testing::readBytes(entry.path());
      if (bytes != it->second) fail("the file " + name + " is not what was written last");
      GameState parsed;
      if (name == kBestTimesFile) {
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
  std::vector<std::uint8_t> catalogue_;  // the layouts, 144 bytes each
  testing::ScratchFolder home_;
  std::unique_ptr<testing::HeadlessGame> h_;
  std::string folder_;
  Model model_;
  std::map<std::string, std::string> expected_;  // file name in the scores folder -> bytes
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> stamps_;
  BotReport report_;
  std::string action_ = "the start";
  Expectation expect_;
  Board before_;
  Cell selectionBefore_ = kNoCell;
  std::int64_t stepStart_ = 0;
  std::int64_t timeOutAt_ = -1;             // when frmPerdu showed in this step, or -1
  int noticeTime_ = -1;                     // the record the game held when frmBest showed
  std::map<DialogId, std::int64_t> shown_;  // the dialogs shown in this step, and when
  std::string hookFault_;
  Offer offerAtEnd_ = Offer::None;
  int savedAtStart_ = 0;
  int partyNumber_ = 0;
  int savesInStep_ = 0;
  int stepsInTableau_ = 0;
  int endAfter_ = 0;
  bool dialogStep_ = false, wantLoad_ = false, waitingTimeOut_ = false;
  bool quitYes_ = false, cancelledLoad_ = false;
  ButtonHandle abandonAnswer_ = kAbandonNon;
};

}  // namespace

const char* kindName(Kind kind) {
  return kKindNames[static_cast<int>(kind)];
}

std::string neverChecked(const BotReport& report) {
  std::string names;
  for (int k = 0; k < kKindCount; ++k) {
    if (report.checked[static_cast<std::size_t>(k)] == 0) {
      names += (names.empty() ? "" : ", ") + std::string(kKindNames[k]);
    }
  }
  return names;
}

std::string kindCounts(const BotReport& report) {
  std::ostringstream out;
  for (int k = 0; k < kKindCount; ++k) {
    out << "  " << kKindNames[k] << ": " << report.checked[static_cast<std::size_t>(k)]
        << " checked";
    if (report.unchecked[static_cast<std::size_t>(k)] != 0) {
      out << ", " << report.unchecked[static_cast<std::size_t>(k)] << " not checkable";
    }
    out << "\n";
  }
  return out.str();
}

BotReport playBot(std::uint64_t seed, int tableaux) {
  Bot bot(seed);
  return bot.run(tableaux);
}

}  // namespace kestrano::bot
