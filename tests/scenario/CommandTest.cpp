// The menu commands as the player runs them: "Jouer" with and without saved parties, loading,
// "Pause", "Abandon", "Meilleurs temps" and "Quitter" with what each does to the tableau, the
// selection, the clock and the music, the offer to save in its three cases, and a command chosen
// during a hint's animation.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>

#include "app/Saving.h"
#include "app/StatusStrip.h"
#include "game/AssetNames.h"
#include "rules/Rules.h"
#include "scenario/PlayScreen.h"
#include "support/FileSizeLimit.h"

namespace kestrano {
namespace {

using dialogs::ButtonHandle;
using dialogs::DialogId;
using namespace geometry;
using testing::answerWith;
using testing::chooseMenuRow;
using testing::clickCell;
using testing::clickDialogButton;
using testing::fieldMatchesBoard;
using testing::handleQueued;
using testing::runFor;

// Rows of the game menu, counted from 0 at the top, as chooseMenuRow and menuRowPoint take them.
constexpr int kJouer = 0, kPause = 1, kAbandon = 2, kMeilleursTemps = 3, kQuitter = 4;

// clang-format off
const testing::BoardText kLayout = {
    "....................",
    ".aa.................",
    ".bb.................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".....cc.............",
    "....................",
};
// clang-format on

// A party file as the rules lay it out: the player's name, then one flag a tableau, solved for
// the tableaux of `solved`.
std::string partyFileSolving(const std::string& player, const std::set<int>& solved) {
  // The name sits in double quotes and every line ends in CR LF, so partyFileSolving("PAUL", {3})
  // starts "\"PAUL\"\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n".
  std::string bytes = "\"" + player + "\"\r\n";
  // Exactly kTableauCount flag lines follow, whatever `solved` holds; entries of `solved` outside
  // 0 to kTableauCount - 1 are never read.
  for (int t = 0; t < kTableauCount; ++t)
    bytes += solved.contains(t) ? "#TRUE#\r\n" : "#FALSE#\r\n";
  return bytes;
}
// The same with the first `solvedCount` tableaux solved.
std::string partyFile(const std::string& player, int solvedCount) {
  std::set<int> solved;
  // partyFile("PAUL", 3) solves tableaux 0, 1 and 2; a count of 0 or less solves none.
  for (int t = 0; t < solvedCount; ++t) solved.insert(t);
  return partyFileSolving(player, solved);
}

// Each test gets a fresh HeadlessGame in h; s() and w() reach its state and main window, and the
// helpers register dialog answers before the command that shows the dialog runs.
class CommandTest : public ::testing::Test {
 protected:
  GameState& s() { return h.game.state; }
  MainWindow& w() { return h.game.fdJong; }
  // The folder the game reads saved parties from and writes ksbestTime.dat to; files put there
  // before startPlaying are seen when Jouer looks for parties.
  std::filesystem::path scores() { return h.data.path() / "qxrscore" / "qxks32b"; }
  void writeScoresFile(const std::string& name, const std::string& bytes) {
    // The folder need not exist before the game runs, so it is made first; create_directories does
    // nothing when it is already there.
    std::filesystem::create_directories(scores());
    testing::writeBytes(scores() / name, bytes);
  }
  void nameThePlayer(const std::string& typed) {
    // The answer waits until frmNom shows, then types the name and clicks "imgLoad"; `typed` is
    // copied into the lambda because the lambda runs after this call has returned.
    testing::whenShown(h, DialogId::frmNom, [this, typed] {
      h.backend.type(typed);
      clickDialogButton(h, {DialogId::frmNom, "imgLoad"});
    });
  }
  // chooseMenuRow only puts the pick in front of the game; handleQueued processes it, so the
  // command and every dialog its answers open have run when choose returns.
  void choose(int row) {
    chooseMenuRow(h, row);
    handleQueued(h);
  }
  // A tableau in play with its first a selected.
  void playAndSelect() {
    testing::playLayouts(h, {kLayout});
    // Cell (1, 1) holds the first a of kLayout; the 200 ms let the click be handled before
    // firstCol is checked.
    clickCell(h, {1, 1});
    runFor(h, 200);
    ASSERT_EQ(s().firstCol, 1);
  }
  // What a dialog found when it came up.
  struct Behind {
    // What held the moment the dialog came up: whether the play area was shown, whether the clock
    // was ticking, and the music file then playing, empty when none.
    bool areaVisible, clockRunning;
    std::string music;
  };
  // Appends a Behind each time `dialog` shows, so a test can check what the dialog covered after
  // the command has returned.
  void watchBehind(dialogs::DialogId dialog) {
    testing::whenShown(h, dialog, [this] {
      behind.push_back({w().pctEcran.visible(), w().minuterie.running(), h.sound.getMusicFile()});
    });
  }
  // Filled by the whenShown callbacks, one entry a showing; cleared before each case that counts
  // them.
  std::vector<Behind> behind;
  testing::HeadlessGame h;
};

TEST_F(CommandTest, JouerWithoutSavedPartiesAsksTheNameAndDealsTheFirstTableau) {
  h.startPlaying();
  // A party saved during the run does not make the choice appear before the next start.
  writeScoresFile("PAUL.sks", partyFile("PAUL", 3));
  // Values a new party must reset: the hints come back to 3 and both solved flags of tableau 7 are
  // cleared.
  s().hintsLeft = 0;
  s().partySolved[7] = true;
  s().solvedSinceSave[7] = true;
  // The spaces around the name are trimmed and its letters upper-cased, so the state ends up
  // holding "ANNE".
  nameThePlayer("  anne ");
  std::vector<platform::Cursor> cursorsWhileDealing;
  // Ticking every millisecond through the command, it records the cursor only while the window is
  // disabled and the area shown, that is during the deal, and checks that the clock is stopped
  // then.
  platform::Timer watch(h.ws, 1, [&] {
    if (!w().window.enabled() && w().pctEcran.visible()) {
      cursorsWhileDealing.push_back(h.backend.cursor);
      EXPECT_FALSE(w().minuterie.running());
    }
  });
  watch.start();
  choose(kJouer);
  watch.stop();

  // Only frmNom comes up: no party file existed at the start, so no frmChoix is offered.
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmNom"}));
  EXPECT_EQ(s().playerName, "ANNE");
  // The new party has no name until an offer to save names it.
  EXPECT_EQ(s().partyName, "");
  EXPECT_FALSE(s().partySolved[7]);
  EXPECT_FALSE(s().solvedSinceSave[7]);
  ASSERT_FALSE(cursorsWhileDealing.empty());
  EXPECT_EQ(cursorsWhileDealing.front(), platform::Cursor::Hourglass);
  const int t = s().currentTableau;
  // The board is the tableau's record decoded, and fieldMatchesBoard checks the drawn field
  // against it.
  EXPECT_EQ(s().board.cells, decodeRecord(layoutRecord(s().layoutData, t)).cells);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  EXPECT_TRUE(testing::numberShows(h, t));
  EXPECT_EQ(w().lBest.rect().x, kGrooveLeft);  // no record: the allowance is the best time
  EXPECT_EQ(s().hintsLeft, 3);
  // One hint symbol for each hint left: three symbols wide.
  EXPECT_EQ(w().imgAide.rect().w, 3 * kHintSymbolWidth);
  EXPECT_EQ(s().firstCol, kNone);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_TRUE(w().window.enabled());
  EXPECT_TRUE(w().minuterie.running());
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Arrow);
  // The deal stops the music, so none plays once the tableau is in play.
  EXPECT_TRUE(h.sound.getMusicFile().empty());
}

TEST_F(CommandTest, JouerWithSavedPartiesOffersANewPartyOrALoadedOne) {
  // Written before the start, so Jouer offers the choice; tableaux 0 to 349 are solved.
  writeScoresFile("PAUL.sks", partyFile("PAUL", 350));
  h.startPlaying();
  // "imgLoad" on frmChoix is "Charger partie", which opens frmFile.
  answerWith(h, {DialogId::frmChoix, "imgLoad"});
  testing::whenShown(h, DialogId::frmFile, [this] {
    // The first line of the list.
    const geometry::Box list = testing::dialogBoxInWindow(
        DialogId::frmFile, dialogs::dialogLayout(DialogId::frmFile).controls[0].rect);
    // 20 px in and 5 px down from the list's top-left corner fall on its first line, PAUL;
    // "imgOui" then loads it.
    h.backend.clickAt(list.x + 20, list.y + 5);
    clickDialogButton(h, {DialogId::frmFile, "imgOui"});
  });
  // Unsaved progress from before the load, which loading must drop.
  s().solvedSinceSave[3] = true;
  choose(kJouer);
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmChoix", "frmFile"}));
  EXPECT_EQ(s().partyName, "PAUL");
  EXPECT_EQ(s().playerName, "PAUL");
  // The last of the 350 solved tableaux.
  EXPECT_TRUE(s().partySolved[349]);
  EXPECT_FALSE(s().solvedSinceSave[3]);
  // Fifty unsolved: the lowest comes first.
  EXPECT_EQ(s().currentTableau, 350);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  // A loaded party starts with three hints, like a new one.
  EXPECT_EQ(s().hintsLeft, 3);
}

// Loading is offered when "Charger partie" would list a party: a file whose name is no party
// name does not count.
TEST_F(CommandTest, LoadingIsOfferedForThePartiesTheListWouldShow) {
  struct Case {
    const char* what;
    const char* file;
    bool offered;
  };
  const Case cases[] = {
      {"a name too long for a party", "DIX-SEPT-CARACTERES.sks", false},
      {"a party name", "PAUL.sks", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own game, because the file must be in a fresh data folder before
    // startPlaying.
    testing::HeadlessGame game;
    std::filesystem::path folder = game.data.path() / "qxrscore" / "qxks32b";
    std::filesystem::create_directories(folder);
    testing::writeBytes(folder / c.file, partyFile("PAUL", 3));
    game.startPlaying();
    // Both answers are ready, so whichever dialog comes first is closed; only the first dialog
    // shown decides the case.
    answerWith(game, {DialogId::frmChoix, "imgNew"});
    answerWith(game, {DialogId::frmNom, "imgLoad"});
    chooseMenuRow(game, kJouer);
    handleQueued(game);
    EXPECT_EQ(game.backend.shownDialogs.front(), c.offered ? "frmChoix" : "frmNom");
  }
}

// A save that fails (the disk full) is told, and leaves the progress unsaved, so the offer to save
// comes again: for a named party, and for one that the offer itself names, whose name is given
// back (its empty file removed) and asked for again.
TEST_F(CommandTest, ASaveThatFailsIsOfferedAgain) {
  struct Case {
    const char* what;
    std::string partyName;
    std::vector<std::string> offers;
  };
  // Each run shows the offer, then the notice of the failed write, then the offer again on the
  // second call.
  const Case cases[] = {
      {"a named party", "PAUL", {"frmSauvePartie", "frmEchec", "frmSauvePartie"}},
      {"a party without a name", "", {"frmNomPartie", "frmEchec", "frmNomPartie"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::HeadlessGame g;
    g.startPlaying();
    GameState& st = g.game.state;
    st.playerName = "PAUL";
    st.partyName = c.partyName;
    // Progress on tableau 3 that the first save cannot write and the second must.
    st.solvedSinceSave[3] = true;
    st.partySolved[3] = true;
    // "imgOui" answers both the offer and the notice; for the unnamed party, "Soir" is typed in
    // frmNomPartie and confirmed.
    answerWith(g, {DialogId::frmSauvePartie, "imgOui"});
    answerWith(g, {DialogId::frmEchec, "imgOui"});
    testing::whenShown(g, DialogId::frmNomPartie, [&g] {
      g.backend.type("Soir");
      clickDialogButton(g, {DialogId::frmNomPartie, "imgLoad"});
    });
    {
      // The empty file that reserves a new name is made; the party's lines are not.
      const testing::FileSizeLimit fullDisk;
      // The case stops if the limit cannot be set; the braces lift the limit before the second
      // offer, which writes normally.
      ASSERT_TRUE(fullDisk.set());
      offerToSaveParty(g.game);
    }
    // The failure leaves the progress unsaved and the party name as it was, which stays empty for
    // the party that was being named.
    EXPECT_TRUE(st.solvedSinceSave[3]);
    EXPECT_EQ(st.partyName, c.partyName);
    const std::string party = c.partyName.empty() ? "Soir" : c.partyName;
    offerToSaveParty(g.game);
    EXPECT_EQ(g.backend.shownDialogs, c.offers);
    EXPECT_FALSE(st.solvedSinceSave[3]);
    // The file is written under the player's name with only tableau 3 solved; the unnamed party's
    // file is Soir.sks.
    EXPECT_EQ(testing::readBytes(st.dataFolder + party + ".sks"), partyFileSolving("PAUL", {3}));
  }
}

TEST_F(CommandTest, ANewPartyChosenBesideSavedOnesAsksTheName) {
  writeScoresFile("PAUL.sks", partyFile("PAUL", 3));
  h.startPlaying();
  answerWith(h, {DialogId::frmChoix, "imgNew"});
  nameThePlayer("Zoé");
  choose(kJouer);
  // The choice comes first, then frmNom for the new party.
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmChoix", "frmNom"}));
  EXPECT_EQ(s().playerName, "ZO\xC9");  // upper-cased, in the code page of the files
  EXPECT_EQ(s().gameRunning, running::kPlaying);
}

TEST_F(CommandTest, ACancelledLoadLeavesNoPartyAndBothNamesEmpty) {
  writeScoresFile("PAUL.sks", partyFile("PAUL", 3));
  h.startPlaying();
  // Names from an earlier party, which the cancelled load must clear.
  s().playerName = "ANNE";
  s().partyName = "ANNE1";
  answerWith(h, {DialogId::frmChoix, "imgLoad"});
  // "imgNon" on frmFile is Annuler, so no party is loaded.
  answerWith(h, {DialogId::frmFile, "imgNon"});
  choose(kJouer);
  EXPECT_EQ(s().playerName, "");
  EXPECT_EQ(s().partyName, "");
  // Nothing is dealt: the area stays hidden, the window enabled and the cursor an arrow.
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_FALSE(w().pctEcran.visible());
  EXPECT_TRUE(w().window.enabled());
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Arrow);
}

TEST_F(CommandTest, LoadingAPartyWithEveryTableauSolvedShowsFiniAndDealsNothing) {
  // Every tableau is solved, so the loaded party has none left to deal.
  writeScoresFile("PAUL.sks", partyFile("PAUL", kTableauCount));
  h.startPlaying();
  answerWith(h, {DialogId::frmChoix, "imgLoad"});
  testing::whenShown(h, DialogId::frmFile, [this] {
    // With no line chosen, Down chooses the first one, PAUL.
    h.backend.key(platform::Key::Down);
    clickDialogButton(h, {DialogId::frmFile, "imgOui"});
  });
  const std::int64_t start = h.backend.nowMs();
  choose(kJouer);
  // frmFini closes by itself at its seventh second.
  EXPECT_GE(h.backend.nowMs() - start, 7000);
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmChoix", "frmFile", "frmFini"}));
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_FALSE(w().pctEcran.visible());
  EXPECT_TRUE(w().window.enabled());
  // Opening the game menu afterwards finds its first entry, Jouer, enabled for another party.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  handleQueued(h);
  EXPECT_TRUE(w().ssMnuJeu[0]->enabled());
}

TEST_F(CommandTest, DialogsInFrontOfTheTableauStopTheClockAndWhatTheyDoToTheSelection) {
  struct Case {
    const char* name;
    int row;
    DialogId dialog;
    std::optional<ButtonHandle> button;  // none: a key closes it
    bool keepsSelection;
  };
  // Pause and Meilleurs temps drop the selection; Abandon answered with Annuler and Quitter
  // answered with Non keep it.
  const Case cases[] = {
      {"Pause", kPause, DialogId::frmPause, std::nullopt, false},
      {"Meilleurs temps", kMeilleursTemps, DialogId::frmListeBest,
       ButtonHandle{DialogId::frmListeBest, "Image1"}, false},
      {"Abandon, Annuler", kAbandon, DialogId::frmAbandon,
       ButtonHandle{DialogId::frmAbandon, "imgNon"}, true},
      {"Quitter, Non", kQuitter, DialogId::frmQuit, ButtonHandle{DialogId::frmQuit, "imgNon"},
       true},
  };
  // Started once; each case plays kLayout again through playAndSelect.
  h.startPlaying();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    playAndSelect();
    behind.clear();
    // The snapshot is taken as the dialog shows; the closing key or click is scheduled five
    // seconds later, so time passes behind the dialog.
    testing::whenShown(h, c.dialog, [this, c] {
      behind.push_back({w().pctEcran.visible(), w().minuterie.running(), h.sound.getMusicFile()});
      // The player comes back after five seconds.
      const std::int64_t back = h.backend.nowMs() + 5000;
      if (!c.button) {
        h.backend.key(platform::Key::Enter, back);
      } else {
        clickDialogButton(h, *c.button, back);
      }
    });
    const int left = s().timeLeft;
    choose(c.row);
    ASSERT_EQ(behind.size(), 1u);
    EXPECT_FALSE(behind[0].areaVisible);
    EXPECT_FALSE(behind[0].clockRunning);
    // While the dialog is up the first tableau's music plays; once it closes the music stops
    // again.
    EXPECT_EQ(behind[0].music, s().appFolder + assets::kMusicTableau0);
    EXPECT_EQ(s().timeLeft, left);  // the time behind a dialog is not counted
    // The selection either stays at column 1 or is gone, and the marker image shows only when it
    // stays.
    EXPECT_EQ(s().firstCol, c.keepsSelection ? 1 : kNone);
    EXPECT_EQ(w().imgMark.visible(), c.keepsSelection);
    EXPECT_TRUE(w().pctEcran.visible());
    EXPECT_TRUE(w().minuterie.running());
    EXPECT_TRUE(h.sound.getMusicFile().empty());
    EXPECT_EQ(s().gameRunning, running::kPlaying);
  }
}

TEST_F(CommandTest, GivingUpShowsZeroAFullBarAndTheBackgroundAndLeavesTheMarker) {
  h.startPlaying();
  // A best time of 3 s for tableau 0, under kLayout's allowance.
  s().bestTimes[0] = 3;
  testing::playLayouts(h, {kLayout});
  const platform::Rect marker = w().lBest.rect();
  // The marker stands the allowance less the best time from the groove's left edge: 20 - 3 = 17
  // px.
  ASSERT_EQ(marker.x, kGrooveLeft + 20 - 3);
  // Two seconds run off the clock before giving up.
  runFor(h, 2000);
  answerWith(h, {DialogId::frmAbandon, "imgOui"});
  // "imgOui" is Abandonner on frmAbandon.
  choose(kAbandon);
  EXPECT_EQ(s().gameRunning, running::kNoTableau);
  EXPECT_EQ(s().currentTableau, 0);
  EXPECT_FALSE(w().minuterie.running());
  EXPECT_FALSE(w().imgMark.visible());
  // The clock bar is drawn full again, while the best-time marker keeps its place.
  EXPECT_EQ(w().imgTime.rect().w, kClockBarMaxWidth);
  EXPECT_EQ(w().lBest.rect(), marker);
  // One event pass lets the repainted number and background reach the screen.
  h.ws.doEvents();
  EXPECT_TRUE(testing::numberShows(h, 0));
  EXPECT_TRUE(platform::samePixels(h.backend.lastFrame(), kPctEcran.x, kPctEcran.y,
                                   h.game.pictures.background, kPctEcran.x, kPctEcran.y,
                                   kPctEcran.w, kPctEcran.h));
  // After giving up, the first tableau's music plays.
  EXPECT_EQ(h.sound.getMusicFile(), s().appFolder + assets::kMusicTableau0);
}

TEST_F(CommandTest, RejouerAfterGivingUpDealsTheSameTableauWithItsNumberAndHintsUnchanged) {
  h.startPlaying();
  // Two copies of kLayout; the ASSERT checks that play has reached tableau 1.
  testing::playLayouts(h, {kLayout, kLayout}, {0});
  ASSERT_EQ(s().currentTableau, 1);
  h.ws.doEvents();
  ASSERT_TRUE(testing::numberShows(h, 1));
  // Two hints left, drawn by showHints, to check that Rejouer neither refills them nor draws the
  // bar wider.
  s().hintsLeft = 2;
  showHints(h.game);
  clickCell(h, {1, 1});
  // The second a of the pair, 200 ms after the first; the three seconds let the pair be removed.
  clickCell(h, {2, 1}, platform::kLeftButton, h.backend.nowMs() + 200);
  runFor(h, 3000);
  ASSERT_EQ(s().board(1, 1), kEmpty);
  // "imgTrois" is Rejouer on frmAbandon.
  answerWith(h, {DialogId::frmAbandon, "imgTrois"});
  std::vector<platform::Cursor> cursorsWhileDealing;
  platform::Timer watch(h.ws, 1, [&] {
    if (!w().window.enabled()) cursorsWhileDealing.push_back(h.backend.cursor);
  });
  watch.start();
  choose(kAbandon);
  watch.stop();
  ASSERT_FALSE(cursorsWhileDealing.empty());
  // The last cursor seen while the window was disabled, during the new deal, is the hourglass.
  EXPECT_EQ(cursorsWhileDealing.back(), platform::Cursor::Hourglass);
  EXPECT_EQ(s().currentTableau, 1);
  // The removed tile is back on the board and in the drawn field.
  EXPECT_EQ(s().board(1, 1), 1);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  // The clock is set to kLayout's full allowance again.
  EXPECT_EQ(s().timeLeft, 20);
  EXPECT_EQ(s().hintsLeft, 2);
  EXPECT_EQ(w().imgAide.rect().w, 2 * kHintSymbolWidth);
  h.ws.doEvents();
  EXPECT_TRUE(testing::numberShows(h, 1));
  EXPECT_EQ(s().gameRunning, running::kPlaying);
  EXPECT_TRUE(w().minuterie.running());
  EXPECT_TRUE(w().window.enabled());
  EXPECT_EQ(h.backend.cursor, platform::Cursor::Arrow);
}

// Quitting: the question, the offer to save as the party stands, the best-times file written
// before the end.
TEST_F(CommandTest, QuitterOuiOffersToSaveAsThePartyStandsThenWritesTheBestTimesAndEnds) {
  struct Case {
    const char* name;
    std::string player, party;
    bool progress;
    std::optional<ButtonHandle> offer;  // the offer shown, by the button that answers it
    bool saved;
    bool progressCleared;
  };
  // The offer depends on what stands: a named party with progress gets frmSauvePartie, one without
  // progress gets no offer, an unnamed party gets frmNomPartie, and a game with no player gets no
  // offer at all.
  const Case cases[] = {
      {"named party, Oui", "ANNE", "ANNE1", true, ButtonHandle{DialogId::frmSauvePartie, "imgOui"},
       true, true},
      {"named party, Non", "ANNE", "ANNE1", true, ButtonHandle{DialogId::frmSauvePartie, "imgNon"},
       false, true},
      {"named party, nothing new", "ANNE", "ANNE1", false, std::nullopt, false, true},
      {"new party, a name given", "ANNE", "", true, ButtonHandle{DialogId::frmNomPartie, "imgLoad"},
       true, true},
      {"new party, Annuler", "ANNE", "", true, ButtonHandle{DialogId::frmNomPartie, "imgNon"},
       false, false},
      {"no player", "", "", true, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessGame g;
    g.startPlaying();
    GameState& st = g.game.state;
    st.playerName = c.player;
    st.partyName = c.party;
    // Tableau 5 is solved in every case and only its unsaved flag changes; its best time, 77 s
    // held by ANNE padded to 16 characters, is what the best-times file must hold.
    st.partySolved[5] = true;
    st.solvedSinceSave[5] = c.progress;
    st.bestTimes[5] = 77;
    st.bestNames[5] = "ANNE            ";
    answerWith(g, {DialogId::frmQuit, "imgOui"});
    if (c.offer) {
      testing::whenShown(g, c.offer->dialog(), [&g, c] {
        // The typed name is trimmed, so the party is saved as Soir.sks.
        if (c.offer->dialog() == DialogId::frmNomPartie) g.backend.type("  Soir ");
        clickDialogButton(g, *c.offer);
      });
    }
    chooseMenuRow(g, kQuitter);
    // Ending the game throws ProgramEnd out of the event pass that ran the command.
    EXPECT_THROW(g.ws.doEvents(), platform::ProgramEnd);
    std::vector<std::string> expectedDialogs{"frmQuit"};
    if (c.offer) expectedDialogs.push_back(dialogs::dialogLayout(c.offer->dialog()).name);
    EXPECT_EQ(g.backend.shownDialogs, expectedDialogs);
    const std::string partyName = c.party.empty() ? "Soir" : c.party;
    const std::string file = st.dataFolder + partyName + ".sks";
    if (c.saved) {
      EXPECT_EQ(testing::readBytes(file), partyFileSolving(c.player, {5}));
    } else {
      // Not saved means no file, or only an empty one.
      EXPECT_FALSE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0);
    }
    // Progress stays unsaved only where there was some and nothing cleared it: when naming was
    // cancelled and when there was no player.
    EXPECT_EQ(st.solvedSinceSave[5], c.progress && !c.progressCleared);
    const std::string bestBytes = testing::readBytes(st.dataFolder + "ksbestTime.dat");
    // 25 bytes for each tableau: a quote, five digits of seconds, the 16-character name, a quote
    // and CR LF.
    ASSERT_EQ(bestBytes.size(), 10000u);
    // Tableau 5's line starts at byte 5 × 25 = 125 and holds its 77 s as 00077.
    EXPECT_EQ(bestBytes.substr(5 * 25, 25), "\"00077ANNE            \"\r\n");
  }
}

TEST_F(CommandTest, TheCloseButtonIsQuitterWithItsQuestion) {
  h.startPlaying();
  playAndSelect();
  // The first showing is answered with Non, the second with Oui.
  const ButtonHandle answers[] = {{DialogId::frmQuit, "imgNon"}, {DialogId::frmQuit, "imgOui"}};
  int shown = 0;
  testing::whenShown(h, DialogId::frmQuit, [&] { clickDialogButton(h, answers[shown++]); });
  h.backend.clickAt(kMnuFermer.x + 8, kMnuFermer.y + 8);
  handleQueued(h);
  // Non leaves the tableau as it was: the selection, the area and the clock.
  EXPECT_EQ(h.backend.shownDialogs, (std::vector<std::string>{"frmQuit"}));
  EXPECT_EQ(s().firstCol, 1);
  EXPECT_TRUE(w().pctEcran.visible());
  EXPECT_TRUE(w().minuterie.running());

  h.backend.clickAt(kMnuFermer.x + 8, kMnuFermer.y + 8);
  // The second click, answered with Oui, ends the game.
  EXPECT_THROW(handleQueued(h), platform::ProgramEnd);
  EXPECT_EQ(shown, 2);
}

TEST_F(CommandTest, ACloseFromTheDesktopWritesTheBestTimesWithoutAQuestionAndEnds) {
  h.startPlaying();
  dealAndResume(h.game, kFirstTableau);  // a tableau of the real catalogue
  ASSERT_EQ(s().gameRunning, running::kPlaying);
  s().playerName = "ANNE";
  s().solvedSinceSave[5] = true;  // unsaved progress: still no offer, that is for "Quitter"
  s().bestTimes[5] = 42;
  s().bestNames[5] = "ANNE            ";
  // A Quit event from the desktop, delivered at once.
  platform::RawEvent close;
  close.type = platform::RawEvent::Type::Quit;
  h.backend.now(close);
  EXPECT_THROW(handleQueued(h), platform::ProgramEnd);
  // No dialog comes up at all: neither frmQuit nor an offer to save.
  EXPECT_TRUE(h.backend.shownDialogs.empty());
  const std::string best = testing::readBytes(scores() / "ksbestTime.dat");
  ASSERT_EQ(best.size(), 10000u);
  EXPECT_EQ(best.substr(5 * 25, 25), "\"00042ANNE            \"\r\n");
  // The best-times file is the folder's one entry, so no party file was written.
  EXPECT_EQ(testing::entryCount(scores()), 1);
}

TEST_F(CommandTest, ACommandChosenDuringTheHintsAnimationRunsWhenItIsOver) {
  h.startPlaying();
  // The hint takes the a pair over the ring: nineteen balls, 2.9 s.
  // clang-format off
  testing::playLayouts(h, {{
      "....................",
      ".a................a.",
      "...b.b..............",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
  }});
  // clang-format on
  std::int64_t abandonShownAt = 0;
  // Set when frmAbandon shows, which must be after the hint's animation is over.
  bool boardMatchedWhenShown = false;
  testing::whenShown(h, DialogId::frmAbandon, [&] {
    abandonShownAt = h.backend.nowMs();
    boardMatchedWhenShown = fieldMatchesBoard(h.game);
    clickDialogButton(h, {DialogId::frmAbandon, "imgTrois"});
  });
  // The "Jeu" menu is open when the hint button is pressed, and stays open.
  h.backend.clickAt(kMnuJeu.x + 10, kMnuJeu.y + 10);
  handleQueued(h);
  const std::int64_t t = h.backend.nowMs();
  // The hint button is pressed and released; the menu click on Abandon follows at t + 600, while
  // the 2.9 s animation runs.
  h.backend.pressAt(kImgAide.x + 5, kImgAide.y + 5, platform::kLeftButton, t);
  h.backend.releaseAt(kImgAide.x + 5, kImgAide.y + 5, platform::kLeftButton, t + 50);
  const auto [x, y] = testing::menuRowPoint(kAbandon);
  h.backend.clickAt(x, y, platform::kLeftButton, t + 600);
  bool menuOpenDuringHint = false;
  platform::Timer watch(h.ws, 1, [&] {
    // Becomes true only if the menu is seen open while input is locked by the animation.
    if (s().inputLock && w().pctMnuJeu.visible()) menuOpenDuringHint = true;
  });
  watch.start();
  runFor(h, 100);
  watch.stop();
  EXPECT_TRUE(menuOpenDuringHint);
  // Shown no earlier than the release plus the 2.9 s of the animation.
  EXPECT_GE(abandonShownAt, t + 50 + 2900);
  EXPECT_TRUE(boardMatchedWhenShown);
  // "Rejouer" dealt the tableau again; the hint's pair was taken before and no picture of the
  // new board was erased after.
  EXPECT_EQ(s().board(1, 1), 1);
  EXPECT_EQ(s().board(18, 1), 1);
  EXPECT_TRUE(fieldMatchesBoard(h.game));
  h.ws.doEvents();
  // The screen shows what the area holds, so nothing was erased after the new deal.
  EXPECT_TRUE(platform::samePixels(h.backend.lastFrame(), kPctEcran.x, kPctEcran.y,
                                   w().pctEcran.image(), 0, 0, kPctEcran.w, kPctEcran.h));
  // The hint used costs one of the three, and Rejouer does not give it back.
  EXPECT_EQ(s().hintsLeft, 2);
  EXPECT_EQ(s().gameRunning, running::kPlaying);
}

}  // namespace
}  // namespace kestrano
