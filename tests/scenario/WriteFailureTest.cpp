// Writes that fail, as the player sees them: a scores folder on a read-only disk, one without
// write rights, and a full disk, each met by a record, by quitting or giving up a named party and
// by quitting a new one. Every time the game says on the screen what was not written and why, a
// save that fails at quit leaves the game going, and a new party's name is not left behind as an
// empty file. Each folder is made in a child process of its own, as the player's machine would
// have it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Saving.h"
#include "dialogs/DialogLayout.h"
#include "files/SavedParty.h"
#include "game/MenuLayout.h"
#include "scenario/PlayScreen.h"
#include "support/ContinuousIntegration.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyDisk.h"
#include "support/RightsBind.h"

namespace kestrano {
namespace {

using dialogs::DialogId;
namespace fs = std::filesystem;

// Smaller than the files of a party of these two tableaux (26 bytes) and of their best times
// (50 bytes): an empty file still fits, as on a disk with no room left for any contents.
constexpr rlim_t kFullDiskBytes = 16;

// A scores folder that takes no writing, and the words the player reads for it.
struct Folder {
  const char* what;
  std::function<bool(const std::string& folder)> make;  // run in the child
  const char* why;
  bool takesEmptyFile;  // a new party's empty file can still be made there
};

const Folder kFolders[] = {
    {"a read-only disk", [](const std::string& folder) { return testing::mountReadOnly(folder); },
     "Le disque est en lecture seule.", false},
    {"a folder without write rights",
     [](const std::string& folder) {
       // The rights bind the superuser too, for the rest of the child's life.
       new testing::RightsBind;
       return ::chmod(folder.c_str(), 0555) == 0;
     },
     "Le dossier est protégé en écriture.", false},
    {"a full disk", [](const std::string&) { return testing::limitFileSize(kFullDiskBytes); },
     "Le disque est plein.", true},
};

constexpr const char* kBestTimesNotWritten = "Les meilleurs temps n'ont pas pu être enregistrés.";
constexpr const char* kPartyNotWritten = "La partie n'a pas pu être enregistrée.";

// The dialog of that name in the table; none for the main window.
const dialogs::DialogLayout* layoutNamed(const std::string& name) {
  for (const dialogs::DialogLayout& d : dialogs::kDialogs) {
    if (name == d.name) return &d;
  }
  return nullptr;
}

// Whether the label's pixels on the screen are its words as the label draws them.
bool drawnOnScreen(testing::HeadlessGame& h, const dialogs::DialogLayout& d,
                   const platform::Label& label) {
  const platform::Rect r = label.rect();
  platform::Image want(r.w, r.h, label.background);
  platform::drawOver(h.ws.text().render(label.caption, label.font, label.foreground, r.w), want, 0,
                     0, {0, 0, r.w, r.h});
  const int left = (geometry::kWindowWidth - d.width) / 2;
  const int top = (geometry::kWindowHeight - d.height) / 2;
  return platform::samePixels(h.backend.lastFrame(), left + r.x, top + r.y, want, 0, 0, r.w, r.h);
}

// What the player sees of the dialogs, frame after frame: the dialog in front and the words of
// each label it shows, once for each change. Line breaks of the words read " / ".
class Screen {
 public:
  explicit Screen(testing::HeadlessGame& h) : h_(h) {
    h.backend.onPresent = [this] { look(); };
  }
  std::string seen() const {
    std::string all;
    for (const std::string& s : seen_) all += (all.empty() ? "" : "|") + s;
    return all;
  }

 private:
  void look() {
    const platform::Window* w = h_.ws.activeWindow();
    const dialogs::DialogLayout* d = w != nullptr ? layoutNamed(w->name()) : nullptr;
    if (d == nullptr) return;
    std::string now = d->name;
    for (const auto& e : w->root().children()) {
      const auto* label = dynamic_cast<const platform::Label*>(e.get());
      if (label == nullptr || !label->visible()) continue;
      std::string words = label->caption;
      for (std::size_t at; (at = words.find('\n')) != std::string::npos;) {
        words.replace(at, 1, " / ");
      }
      now += ": " + words + (drawnOnScreen(h_, *d, *label) ? "" : " (not on the screen)");
    }
    if (seen_.empty() || seen_.back() != now) seen_.push_back(now);
  }

  testing::HeadlessGame& h_;
  std::vector<std::string> seen_;
};

// Clicks a dialog's button a little after it came up, so that it is seen first.
void answerLater(testing::HeadlessGame& h, dialogs::ButtonHandle button,
                 std::int64_t afterMs = 100) {
  testing::whenShown(h, button.dialog(), [&h, button, afterMs] {
    testing::clickDialogButton(h, button, h.backend.nowMs() + afterMs);
  });
}

// Time for a click to be handled: the pump comes back to the clock only once the handler has
// run to its end, through every dialog it shows however long; and short of the tableau's ten
// seconds once its clock runs again.
constexpr std::int64_t kWholeCommandMs = 1000;

// A menu command confirmed by its dialog's button, with what follows it run to its end; whether
// the program ended.
bool confirmed(testing::HeadlessGame& h, std::int32_t command, dialogs::ButtonHandle confirm) {
  answerLater(h, confirm);
  testing::chooseMenuRow(h, menus::rowOf(command));
  try {
    testing::runFor(h, kWholeCommandMs);
  } catch (const platform::ProgramEnd&) {
    return true;
  }
  return false;
}

bool quit(testing::HeadlessGame& h) {
  return confirmed(h, command::kQuitter, {DialogId::frmQuit, "imgOui"});
}

// The first tableau cleared at once, a record, and its notice closed by a click: the dialogs the
// player saw, the record's holder, the tableau in play afterwards, and the texts of the warnings
// the game gave the program to say on standard error.
std::string setARecord(testing::HeadlessGame& h) {
  Screen screen(h);
  testing::whenShown(h, DialogId::frmBest, [&h] {
    h.backend.clickAt(400, 300, platform::kLeftButton, h.backend.nowMs() + 100);
  });
  answerLater(h, {DialogId::frmEchec, "imgOui"});
  testing::clickCell(h, {5, 4});
  testing::clickCell(h, {6, 4}, platform::kLeftButton, h.backend.nowMs() + 200);
  testing::runFor(h, kWholeCommandMs);
  // The record stands for this run, and the party goes on with the next tableau.
  std::string told;
  for (const Warning& warning : h.warnings) told += "\ntold: " + std::string(warning.french);
  return screen.seen() + "\nrecord " + h.game.state.bestNames[0] + "\ntableau " +
         std::to_string(h.game.state.currentTableau) + told;
}

class WriteFailureTest : public ::testing::Test {
 protected:
  // A named player ANNE in a party of two small tableaux, the first dealt.
  void start(testing::HeadlessGame& h) {
    h.mute = true;
    h.startPlaying();
    h.game.state.playerName = "ANNE";
    testing::playLayouts(h, {testing::kOnePair, testing::kTwoBlockedPairsAndAFreeOne});
  }

  // Runs `flow` in a child process whose scores folder is `folder`; skips the case where the
  // machine cannot make such a folder.
  testing::ChildRun runIn(testing::HeadlessGame& h, const Folder& folder,
                          const std::function<std::string()>& flow) {
    const std::string scores = h.game.state.dataFolder;
    testing::ChildRun run = testing::runInChild([&] { return folder.make(scores); }, flow);
    if (!run.prepared) {
      unprepared_ += std::string(folder.what) + " cannot be made here; ";
    } else {
      EXPECT_TRUE(run.finished) << run.errorOutput;
    }
    return run;
  }

  void TearDown() override {
    if (unprepared_.empty()) return;
    if (testing::underContinuousIntegration()) {
      ADD_FAILURE() << unprepared_;
    } else {
      GTEST_SKIP() << unprepared_;
    }
  }

 private:
  std::string unprepared_;
};

TEST_F(WriteFailureTest, ARecordThatCannotBeWrittenIsToldAfterItsNotice) {
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.what);
    testing::HeadlessGame h;
    start(h);
    const std::string bestTimesFile = h.game.state.dataFolder + kBestTimesFileName;
    const std::string before = testing::readBytes(bestTimesFile);
    const testing::ChildRun run = runIn(h, folder, [&] { return setARecord(h); });
    if (!run.prepared) continue;
    EXPECT_EQ(run.result, std::string("frmBest|frmEchec: ") + kBestTimesNotWritten + " / " +
                              folder.why + "\nrecord ANNE            \ntableau 1" +
                              "\ntold: Kestrano : les meilleurs temps n'ont pas pu être écrits "
                              "dans {file} ({reason}).");
    EXPECT_EQ(testing::readBytes(bestTimesFile), before);
  }
}

// A best-times file that stood but could not be read at start is never written over: a record
// is kept in memory only, and the player is told so, with the reason; standard error said it once
// already, at start.
TEST_F(WriteFailureTest, ARecordBesideAnUnreadableBestTimesFileIsToldSo) {
  testing::HeadlessGame h;
  start(h);
  h.game.state.bestTimesInMemoryOnly = true;
  EXPECT_EQ(setARecord(h), std::string("frmBest|frmEchec: ") + kBestTimesNotWritten +
                               " / Le fichier des meilleurs temps n'a pas pu être lu." +
                               "\nrecord ANNE            \ntableau 1");
}

// The party's end asked for, and what the player is left with once the save has failed.
struct PartyEnd {
  const char* what;
  std::int32_t command;
  dialogs::ButtonHandle confirm;
  const char* afterwards;
};

const PartyEnd kPartyEnds[] = {
    // Back to the tableau, its clock running, the progress still to be saved.
    {"quitting", command::kQuitter, {DialogId::frmQuit, "imgOui"}, "goes on playing unsaved"},
    // The party is over as the player asked, its progress still offered when the game ends.
    {"giving up", command::kAbandon, {DialogId::frmAbandon, "imgOui"}, "goes on unsaved"},
};

TEST_F(WriteFailureTest, ANamedPartyNotSavedIsToldAndAtQuitTheGameGoesOn) {
  for (const PartyEnd& end : kPartyEnds) {
    for (const Folder& folder : kFolders) {
      SCOPED_TRACE(::testing::Message() << end.what << " on " << folder.what);
      testing::HeadlessGame h;
      start(h);
      GameState& s = h.game.state;
      s.partyName = "Matin";
      ASSERT_TRUE(saveParty(s));
      const std::string partyFile = s.dataFolder + "Matin.sks";
      const std::string before = testing::readBytes(partyFile);
      s.partySolved[1] = s.solvedSinceSave[1] = true;
      const testing::ChildRun run = runIn(h, folder, [&] {
        Screen screen(h);
        answerLater(h, {DialogId::frmSauvePartie, "imgOui"});
        answerLater(h, {DialogId::frmEchec, "imgOui"});
        const bool ended = confirmed(h, end.command, end.confirm);
        const bool playing = s.gameRunning == running::kPlaying &&
                             h.game.fdJong.minuterie.running() && h.game.fdJong.pctEcran.visible();
        return screen.seen() + (ended ? "\nended" : "\ngoes on") + (playing ? " playing" : "") +
               (s.solvedSinceSave[1] ? " unsaved" : "");
      });
      if (!run.prepared) continue;
      EXPECT_EQ(run.result, std::string(dialogs::dialogLayout(end.confirm.dialog()).name) +
                                "|frmSauvePartie|frmEchec: " + kPartyNotWritten + " / " +
                                folder.why + "\n" + end.afterwards);
      EXPECT_EQ(testing::readBytes(partyFile), before);
    }
  }
}

// A new party's name: refused with the folder's own words where no file can be made at all, so
// the player cancels and the best times' failure is told as the game ends; where the name's
// empty file could be made but not the party, the file goes and the game goes on.
TEST_F(WriteFailureTest, ANewPartyNotSavedAtQuitLeavesNoFileAndSaysWhy) {
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.what);
    testing::HeadlessGame h;
    start(h);
    GameState& s = h.game.state;
    s.partySolved[0] = s.solvedSinceSave[0] = true;
    const testing::ChildRun run = runIn(h, folder, [&] {
      Screen screen(h);
      testing::whenShown(h, DialogId::frmNomPartie, [&h] { h.backend.type("Soir"); });
      answerLater(h, {DialogId::frmNomPartie, "imgLoad"});
      if (!folder.takesEmptyFile) {
        answerLater(h, {DialogId::frmNomPartie, "imgNon"}, 5000);
      }
      answerLater(h, {DialogId::frmEchec, "imgOui"});
      const bool ended = quit(h);
      return screen.seen() + (ended ? "\nended" : "\ngoes on") + " party \"" + s.partyName + "\"" +
             (s.solvedSinceSave[0] ? " unsaved" : "");
    });
    if (!run.prepared) continue;
    const std::string expected =
        folder.takesEmptyFile ? std::string("frmQuit|frmNomPartie|frmEchec: ") + kPartyNotWritten +
                                    " / " + folder.why + "\ngoes on party \"\" unsaved"
                              : std::string("frmQuit|frmNomPartie|frmNomPartie: ") + folder.why +
                                    "|frmNomPartie|frmEchec: " + kBestTimesNotWritten + " / " +
                                    folder.why + "\nended party \"\" unsaved";
    EXPECT_EQ(run.result, expected);
    EXPECT_FALSE(fs::exists(s.dataFolder + "Soir.sks"));
  }
}

}  // namespace
}  // namespace kestrano
