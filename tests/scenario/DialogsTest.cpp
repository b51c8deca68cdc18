// The thirteen dialogs on the simulated desktop, shown through the calls the play loop makes:
// their answers at the click rectangles, their keys, their countdowns, the best-time digits and
// the best-times list as drawn, and the naming and choosing of saved parties with the files they
// leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Startup.h"
#include "dialogs/BestTimeTexts.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"
#include "dialogs/ListeBest.h"
#include "files/BestTimes.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "platform/ImageFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/DialogPlace.h"
#include "support/ScratchFolder.h"
#include "words/CodePage.h"

namespace kestrano::dialogs {
namespace {

using platform::Image;
using platform::Key;

// The simulated desktop, also telling the test of each frame put on the screen and each effect.
class WatchedBackend : public platform::HeadlessBackend {
 public:
  void present(const Image& frame, const platform::Rect& changed) override {
    HeadlessBackend::present(frame, changed);
    if (onPresent) onPresent(frame);
  }
  platform::AudioOutput& audio() override { return audio_; }

  std::function<void(const Image&)> onPresent;
  std::function<void()> onEffect;
  std::vector<std::string> effects;

 private:
  class Audio : public platform::HeadlessAudio {
   public:
    explicit Audio(WatchedBackend& b) : b_(b) {}
    void playEffect(const std::string& path) override {
      HeadlessAudio::playEffect(path);
      b_.effects.push_back(path);
      if (b_.onEffect) b_.onEffect();
    }

   private:
    WatchedBackend& b_;
  };
  Audio audio_{*this};
};

// A started game whose dialogs are answered by `script`: the action of a dialog's name runs each
// time that dialog is shown.
struct DialogGame {
  DialogGame()
      : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"),
        sound(backend),
        random(1),
        game(ws, sound, random, KESTRANO_GAME_DIR) {
    formLoad(game, ScoresPaths{data.path().string()});
    ws.showMain();
    for (const DialogLayout& d : kDialogs) {
      backend.whenShown(d.name, [this, id = d.id] {
        if (auto it = script.find(id); it != script.end() && it->second) it->second();
      });
    }
  }

  // Clicks pixel (x, y) of a dialog, where it lies in the main window.
  void clickOn(DialogId dialog, int x, int y, std::int64_t delayMs = 0) {
    backend.clickAt(testing::dialogLeft(dialog) + x, testing::dialogTop(dialog) + y,
                    platform::kLeftButton, ws.nowMs() + delayMs);
  }
  void clickOn(DialogId dialog, const geometry::Box& r, std::int64_t delayMs = 0) {
    clickOn(dialog, r.x + r.w / 2, r.y + r.h / 2, delayMs);
  }
  // Clicks the middle of a button.
  void clickOn(ButtonHandle button, std::int64_t delayMs = 0) {
    clickOn(button.dialog(), button.button().rect, delayMs);
  }
  void key(Key k, std::int64_t delayMs = 0) { backend.key(k, ws.nowMs() + delayMs); }
  // The key's repeat, as the desktop sends it while the key is held down.
  void repeatedKey(Key k, std::int64_t delayMs = 0) {
    platform::RawEvent e;
    e.type = platform::RawEvent::Type::KeyDown;
    e.key = k;
    e.repeat = true;
    backend.at(ws.nowMs() + delayMs, e);
  }
  void type(const std::string& utf8, std::int64_t delayMs = 0) {
    backend.type(utf8, ws.nowMs() + delayMs);
  }
  int dialogSounds() const {
    return static_cast<int>(std::count(backend.effects.begin(), backend.effects.end(),
                                       game.state.appFolder + assets::kEffectDialog));
  }
  std::string file(const std::string& utf8Name) const { return game.state.dataFolder + utf8Name; }

  testing::ScratchFolder data;
  WatchedBackend backend;
  platform::WindowSystem ws;
  platform::SoundControl sound;
  Random random;
  Game game;
  std::map<DialogId, std::function<void()>> script;
};

Image facePicture(DialogId dialog) {
  const char* name = dialogLayout(dialog).name;
  auto face = platform::loadImageFile(std::string(KESTRANO_GAME_DIR) + "/pictures/" +
                                      assets::dialogFace(name));
  EXPECT_TRUE(face.has_value()) << name;
  return face ? *face : Image();
}

// The elements of the dialog on the screen, for looking inside it while it is up.
template <class T>
T* elementOf(platform::WindowSystem& ws) {
  for (const auto& e : ws.activeWindow()->root().children()) {
    if (auto* found = dynamic_cast<T*>(e.get())) return found;
  }
  return nullptr;
}

TEST(Dialogs, EveryClickAreaAnswersFromEdgeToEdgeAndTheFaceBesideItDoesNothing) {
  struct Case {
    DialogId which;
    geometry::Box area;  // as the game's inventory gives it
    Answer answer;
  };
  const Case cases[] = {
      {DialogId::frmChoix, {80, 119, 160, 41}, Answer::NouvellePartie},
      {DialogId::frmChoix, {81, 170, 159, 40}, Answer::ChargerPartie},
      {DialogId::frmQuit, {60, 181, 81, 41}, Answer::Oui},
      {DialogId::frmQuit, {181, 178, 80, 43}, Answer::Non},
      {DialogId::frmAbandon, {80, 120, 160, 40}, Answer::Abandonner},
      {DialogId::frmAbandon, {80, 170, 161, 40}, Answer::Rejouer},
      {DialogId::frmAbandon, {80, 220, 160, 40}, Answer::Annuler},
      {DialogId::frmPerdu, {80, 169, 161, 40}, Answer::Rejouer},
      {DialogId::frmPerdu, {80, 218, 160, 40}, Answer::Annuler},
      {DialogId::frmSauvePartie, {60, 181, 81, 41}, Answer::Oui},
      {DialogId::frmSauvePartie, {181, 178, 80, 43}, Answer::Non},
  };
  DialogGame g;
  for (const Case& c : cases) {
    const DialogId dialog = c.which;
    const geometry::Box r = c.area;
    // The top-left and the bottom-right pixel of the area, each after a click just left of it.
    for (const auto& [x, y] : {std::pair{r.x, r.y}, std::pair{r.x + r.w - 1, r.y + r.h - 1}}) {
      SCOPED_TRACE(::testing::Message() << dialogLayout(dialog).name << " at " << x << ", " << y);
      g.script[dialog] = [&, x = x, y = y] {
        g.clickOn(dialog, r.x - 1, r.y + r.h / 2);
        g.clickOn(dialog, x, y, 500);
      };
      const std::int64_t start = g.ws.nowMs();
      const int sounds = g.dialogSounds();
      EXPECT_EQ(showChoice(g.game, c.which), c.answer);
      EXPECT_EQ(g.ws.nowMs() - start, 500) << "answered by the second click, not the first";
      EXPECT_EQ(g.dialogSounds(), sounds + 1);
    }
  }
}

TEST(Dialogs, AClickInTheGapBetweenOuiAndNonDoesNothing) {
  DialogGame g;
  g.script[DialogId::frmQuit] = [&] {
    g.clickOn(DialogId::frmQuit, 141, 200);
    g.clickOn(DialogId::frmQuit, 180, 200, 100);
    g.clickOn(DialogId::frmQuit, 160, 181, 200);
    g.clickOn(DialogId::frmQuit, 100, 200, 1000);
  };
  EXPECT_EQ(showChoice(g.game, DialogId::frmQuit), Answer::Oui);
  EXPECT_EQ(g.ws.nowMs(), 1000);
}

// The second showing hides without a button: a dialog that kept the first answer would give
// "Rejouer" again.
TEST(Dialogs, EachShowingIsAFreshDialogWithNoAnswerAndItsOwnSound) {
  DialogGame g;
  int shown = 0;
  g.script[DialogId::frmAbandon] = [&] {
    if (++shown == 1) {
      g.clickOn({DialogId::frmAbandon, "imgTrois"});
    } else {
      g.ws.activeWindow()->hide();
    }
  };
  EXPECT_EQ(showChoice(g.game, DialogId::frmAbandon), Answer::Rejouer);
  EXPECT_EQ(g.ws.activeWindow(), &g.game.fdJong.window);
  EXPECT_EQ(showChoice(g.game, DialogId::frmAbandon), Answer::Annuler);
  EXPECT_EQ(g.dialogSounds(), 2);
  EXPECT_EQ(g.backend.shownDialogs, (std::vector<std::string>{"frmAbandon", "frmAbandon"}));
}

// The ring round the button the keys have in hand, by its rule: 3 pixels inside the button's
// rectangle, 2 pixels wide, in the blue RGB(0, 120, 255).
constexpr platform::Pixel kRingBlue = platform::rgb(0, 120, 255);
constexpr int kRingBorder = 2;
platform::Rect ringOf(const geometry::Box& button) {
  return {button.x + 3, button.y + 3, button.w - 6, button.h - 6};
}
// A face with that ring drawn on it round `button`.
Image withRing(Image face, const geometry::Box& button) {
  const platform::Rect r = ringOf(button);
  face.fill({r.x, r.y, r.w, kRingBorder}, kRingBlue);
  face.fill({r.x, r.y + r.h - kRingBorder, r.w, kRingBorder}, kRingBlue);
  face.fill({r.x, r.y, kRingBorder, r.h}, kRingBlue);
  face.fill({r.x + r.w - kRingBorder, r.y, kRingBorder, r.h}, kRingBlue);
  return face;
}

TEST(Dialogs, ADialogHiddenWithoutAnAnswerGivesTheCancellingOne) {
  const std::pair<DialogId, Answer> cases[] = {
      {DialogId::frmChoix, Answer::NouvellePartie}, {DialogId::frmQuit, Answer::Non},
      {DialogId::frmAbandon, Answer::Annuler},      {DialogId::frmPerdu, Answer::Annuler},
      {DialogId::frmSauvePartie, Answer::Non},
  };
  DialogGame g;
  for (const DialogLayout& d : kDialogs) {
    g.script[d.id] = [&] { g.ws.activeWindow()->hide(); };
  }
  for (const auto& [which, cancelling] : cases) {
    EXPECT_EQ(showChoice(g.game, which), cancelling) << dialogLayout(which).name;
  }
  g.game.state.playerName = "ANNE";
  EXPECT_EQ(showNom(g.game), "");
  EXPECT_EQ(showNomPartie(g.game), "");
  EXPECT_EQ(showFile(g.game), "");
}

TEST(Dialogs, KeysAndFaceClicksAsTheInventorySays) {
  struct Input {
    const char* what;
    std::function<void(DialogGame&, DialogId)> queue;  // at 100 ms after the showing
  };
  const Input inputs[] = {
      {"Enter", [](DialogGame& g, DialogId) { g.key(Key::Enter, 100); }},
      {"Escape", [](DialogGame& g, DialogId) { g.key(Key::Escape, 100); }},
      {"Backspace", [](DialogGame& g, DialogId) { g.key(Key::Backspace, 100); }},
      {"Tab", [](DialogGame& g, DialogId) { g.key(Key::Tab, 100); }},
      // A key held down since the dialog before: its repeats answer nothing here.
      {"Enter held down", [](DialogGame& g, DialogId) { g.repeatedKey(Key::Enter, 100); }},
      {"Escape held down", [](DialogGame& g, DialogId) { g.repeatedKey(Key::Escape, 100); }},
      {"Space", [](DialogGame& g, DialogId) { g.type(" ", 100); }},
      {"a letter", [](DialogGame& g, DialogId) { g.type("p", 100); }},
      {"an arrow", [](DialogGame& g, DialogId) { g.key(Key::Up, 100); }},
      {"a function key", [](DialogGame& g, DialogId) { g.key(Key::Other, 100); }},
      {"a click on the face", [](DialogGame& g, DialogId d) { g.clickOn(d, 8, 8, 100); }},
  };
  struct Dialog {
    DialogId id;
    std::function<void(Game&)> show;
    std::function<void(DialogGame&)> otherwise;  // what closes it when the input does not
    std::int64_t otherwiseMs;
    std::vector<std::string> closedBy;
  };
  const std::vector<std::string> characterKeys = {"Enter", "Escape", "Backspace",
                                                  "Tab",   "Space",  "a letter"};
  std::vector<std::string> keysAndClick = characterKeys;
  keysAndClick.push_back("a click on the face");
  const Dialog dialogs[] = {
      {DialogId::frmPause, showPause,
       [](DialogGame& g) {
         g.clickOn({DialogId::frmPause, "imgOui"}, 2000);
       },
       2000, characterKeys},
      {DialogId::frmEchec,
       [](Game& game) { showEchec(game, UnsavedFile::BestTimes, WriteFailure::DiskFull); },
       [](DialogGame& g) {
         g.clickOn({DialogId::frmEchec, "imgOui"}, 2000);
       },
       2000, characterKeys},
      {DialogId::frmFini, showFini, [](DialogGame&) {}, 7000, keysAndClick},
      {DialogId::frmBest, showBest, [](DialogGame&) {}, 7000, keysAndClick},
      // Enter presses the button the keys start on; Escape answers where there is a cancelling
      // answer.
      {DialogId::frmPerdu,
       [](Game& game) { showChoice(game, DialogId::frmPerdu); },
       [](DialogGame& g) {
         g.clickOn({DialogId::frmPerdu, "imgNon"}, 2000);
       },
       2000,
       {"Enter"}},
      {DialogId::frmQuit,
       [](Game& game) { showChoice(game, DialogId::frmQuit); },
       [](DialogGame& g) {
         g.clickOn({DialogId::frmQuit, "imgNon"}, 2000);
       },
       2000,
       {"Enter", "Escape"}},
  };
  DialogGame g;
  for (const Dialog& d : dialogs) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(::testing::Message() << dialogLayout(d.id).name << ", " << input.what);
      g.script[d.id] = [&] {
        input.queue(g, d.id);
        d.otherwise(g);
      };
      const bool closes =
          std::find(d.closedBy.begin(), d.closedBy.end(), input.what) != d.closedBy.end();
      const std::int64_t start = g.ws.nowMs();
      d.show(g.game);
      EXPECT_EQ(g.ws.nowMs() - start, closes ? 100 : d.otherwiseMs);
      // Whatever was queued for the closed dialog is spent before the next one comes up.
      g.ws.runUntil(g.ws.nowMs() + 3000);
    }
  }
}

const char* answerName(Answer a) {
  switch (a) {
    case Answer::NouvellePartie: return "Nouvelle partie";
    case Answer::ChargerPartie: return "Charger partie";
    case Answer::Oui: return "Oui";
    case Answer::Non: return "Non";
    case Answer::Abandonner: return "Abandonner";
    case Answer::Annuler: return "Annuler";
    case Answer::Rejouer: return "Rejouer";
  }
  return "?";
}

// How each dialog is shown, what it gave, and the button a player clicks 2 s after it shows
// when the keys did not close it.
struct KeyedDialog {
  DialogId dialog;
  std::function<std::string(DialogGame&)> show;
  ButtonHandle otherwise;
};
std::function<std::string(DialogGame&)> choice(DialogId d) {
  return [d](DialogGame& g) { return std::string(answerName(showChoice(g.game, d))); };
}
std::function<std::string(DialogGame&)> closing(std::function<void(Game&)> show) {
  return [show](DialogGame& g) {
    show(g.game);
    return std::string("closed");
  };
}
const KeyedDialog kKeyedDialogs[] = {
    {DialogId::frmChoix, choice(DialogId::frmChoix), {DialogId::frmChoix, "imgLoad"}},
    {DialogId::frmQuit, choice(DialogId::frmQuit), {DialogId::frmQuit, "imgOui"}},
    {DialogId::frmAbandon, choice(DialogId::frmAbandon), {DialogId::frmAbandon, "imgOui"}},
    {DialogId::frmPerdu, choice(DialogId::frmPerdu), {DialogId::frmPerdu, "imgNon"}},
    {DialogId::frmSauvePartie,
     choice(DialogId::frmSauvePartie),
     {DialogId::frmSauvePartie, "imgNon"}},
    {DialogId::frmNom,
     [](DialogGame& g) {
       g.game.state.playerName = "ANNE";  // offered again
       return showNom(g.game);
     },
     {DialogId::frmNom, "imgLoad"}},
    {DialogId::frmNomPartie,
     [](DialogGame& g) {
       g.script[DialogId::frmNomPartie] = [&g, next = g.script[DialogId::frmNomPartie]] {
         g.type("Soir", 50);
         next();
       };
       return showNomPartie(g.game);
     },
     {DialogId::frmNomPartie, "imgNon"}},
    {DialogId::frmFile,
     [](DialogGame& g) {
       std::ofstream(g.file("Paul.sks")).put('\n');
       g.script[DialogId::frmFile] = [&g, next = g.script[DialogId::frmFile]] {
         g.key(Key::Down, 50);  // the one party chosen
         next();
       };
       return showFile(g.game);
     },
     {DialogId::frmFile, "imgNon"}},
    {DialogId::frmListeBest, closing(showListeBest), {DialogId::frmListeBest, "Image1"}},
    {DialogId::frmPause, closing(showPause), {DialogId::frmPause, "imgOui"}},
    {DialogId::frmEchec,
     closing([](Game& game) { showEchec(game, UnsavedFile::BestTimes, WriteFailure::DiskFull); }),
     {DialogId::frmEchec, "imgOui"}},
};

// Every dialog with buttons answered with Enter and with Escape. Enter presses the button the
// keys start on, the answer that loses nothing. Escape gives the cancelling answer of frmQuit,
// frmAbandon, frmNomPartie and frmFile and closes the best-times list; the pause and the notice
// of a failed write end on it as on any key that types a character; elsewhere it does nothing and
// the dialog waits for its button.
TEST(DialogKeys, EachDialogAnsweredWithEnterAndWithEscape) {
  struct Case {
    DialogId dialog;
    Key key;
    std::string expected;  // the answer, the name given, or "closed"
    bool byTheKey;         // else by the button clicked 2 s later
  };
  const Case cases[] = {
      {DialogId::frmChoix, Key::Enter, "Nouvelle partie", true},
      {DialogId::frmChoix, Key::Escape, "Charger partie", false},
      {DialogId::frmQuit, Key::Enter, "Non", true},
      {DialogId::frmQuit, Key::Escape, "Non", true},
      {DialogId::frmAbandon, Key::Enter, "Annuler", true},
      {DialogId::frmAbandon, Key::Escape, "Annuler", true},
      {DialogId::frmPerdu, Key::Enter, "Rejouer", true},
      {DialogId::frmPerdu, Key::Escape, "Annuler", false},
      {DialogId::frmSauvePartie, Key::Enter, "Oui", true},
      {DialogId::frmSauvePartie, Key::Escape, "Non", false},
      {DialogId::frmNom, Key::Enter, "ANNE", true},
      {DialogId::frmNom, Key::Escape, "ANNE", false},
      {DialogId::frmNomPartie, Key::Enter, "Soir", true},
      {DialogId::frmNomPartie, Key::Escape, "", true},
      {DialogId::frmFile, Key::Enter, "Paul", true},
      {DialogId::frmFile, Key::Escape, "", true},
      {DialogId::frmListeBest, Key::Enter, "closed", true},
      {DialogId::frmListeBest, Key::Escape, "closed", true},
      {DialogId::frmPause, Key::Enter, "closed", true},
      {DialogId::frmPause, Key::Escape, "closed", true},
      {DialogId::frmEchec, Key::Enter, "closed", true},
      {DialogId::frmEchec, Key::Escape, "closed", true},
  };
  for (const Case& c : cases) {
    const KeyedDialog& d =
        *std::find_if(std::begin(kKeyedDialogs), std::end(kKeyedDialogs),
                      [&](const KeyedDialog& k) { return k.dialog == c.dialog; });
    SCOPED_TRACE(::testing::Message()
                 << dialogLayout(c.dialog).name << (c.key == Key::Enter ? ", Enter" : ", Escape"));
    DialogGame g;
    g.script[c.dialog] = [&g, &c, &d] {
      g.key(c.key, 100);
      g.clickOn(d.otherwise, 2000);
    };
    const std::int64_t start = g.ws.nowMs();
    EXPECT_EQ(d.show(g), c.expected);
    EXPECT_EQ(g.ws.nowMs() - start, c.byTheKey ? 100 : 2000);
  }
}

// Tab and Right move the keys to the next button, Shift+Tab and Left to the one before, going
// round at the ends; Enter presses the button reached.
TEST(DialogKeys, TabShiftTabLeftAndRightGoRoundTheButtons) {
  struct Case {
    DialogId dialog;
    std::vector<platform::RawEvent> keys;
    Answer expected;
  };
  auto k = [](Key key, bool shift = false) {
    platform::RawEvent e;
    e.type = platform::RawEvent::Type::KeyDown;
    e.key = key;
    e.modifiers.shift = shift;
    return e;
  };
  const auto tab = k(Key::Tab), backTab = k(Key::Tab, true), left = k(Key::Left),
             right = k(Key::Right);
  // frmAbandon: Abandonner, Rejouer, Annuler (the start); frmQuit: Oui, Non (the start).
  const Case cases[] = {
      {DialogId::frmAbandon, {tab}, Answer::Abandonner},
      {DialogId::frmAbandon, {tab, tab}, Answer::Rejouer},
      {DialogId::frmAbandon, {tab, tab, tab}, Answer::Annuler},
      {DialogId::frmAbandon, {backTab}, Answer::Rejouer},
      {DialogId::frmAbandon, {backTab, backTab, backTab}, Answer::Annuler},
      {DialogId::frmAbandon, {right}, Answer::Abandonner},
      {DialogId::frmAbandon, {left}, Answer::Rejouer},
      {DialogId::frmAbandon, {left, left, left, right}, Answer::Abandonner},
      {DialogId::frmQuit, {tab}, Answer::Oui},
      {DialogId::frmQuit, {left}, Answer::Oui},
      {DialogId::frmQuit, {right, right}, Answer::Non},
      {DialogId::frmQuit, {backTab, tab}, Answer::Non},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << dialogLayout(c.dialog).name << ", " << c.keys.size()
                                      << " keys to " << answerName(c.expected));
    DialogGame g;
    g.script[c.dialog] = [&g, &c] {
      for (const platform::RawEvent& e : c.keys) g.backend.now(e);
      g.key(Key::Enter, 100);
    };
    EXPECT_EQ(showChoice(g.game, c.dialog), c.expected);
  }
}

// In the party name's dialog Left and Right stay the name box's; Tab and Shift+Tab reach
// "Annuler", which Enter then presses.
TEST(DialogKeys, TheNameBoxKeepsItsArrowsAndTabReachesAnnuler) {
  struct Case {
    const char* what;
    std::function<void(DialogGame&)> keys;
    std::string expected;
  };
  const Case cases[] = {
      {"Left moves the caret",
       [](DialogGame& g) {
         g.type("Sor", 10);
         g.key(Key::Left, 20);
         g.type("i", 30);
         g.key(Key::Right, 40);
       },
       "AmiSoir"},
      {"Tab", [](DialogGame& g) { g.key(Key::Tab, 20); }, ""},
      {"Shift+Tab",
       [](DialogGame& g) { g.backend.key(Key::Tab, {.shift = true}, g.ws.nowMs() + 20); }, ""},
      {"Tab twice, back on Valider",
       [](DialogGame& g) {
         g.key(Key::Tab, 20);
         g.key(Key::Tab, 30);
       },
       "Ami"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogGame g;
    g.script[DialogId::frmNomPartie] = [&g, &c] {
      g.type("Ami", 5);
      c.keys(g);
      g.key(Key::Enter, 100);
    };
    EXPECT_EQ(showNomPartie(g.game), c.expected);
  }
}

TEST(Dialogs, TheNoticesCloseThemselvesAtTheSeventhTick) {
  const std::pair<DialogId, std::function<void(Game&)>> notices[] = {{DialogId::frmFini, showFini},
                                                                     {DialogId::frmBest, showBest}};
  DialogGame g;
  for (const auto& [id, show] : notices) {
    const std::string name = dialogLayout(id).name;
    int shownAt6999 = -1;
    platform::Timer probe(g.ws, 6999, [&] { shownAt6999 = g.ws.activeWindow()->name() == name; });
    probe.start();
    const std::int64_t start = g.ws.nowMs();
    show(g.game);
    EXPECT_EQ(g.ws.nowMs() - start, 7000) << name;
    EXPECT_EQ(shownAt6999, 1) << name;
  }
  EXPECT_EQ(g.dialogSounds(), 2);
}

TEST(Dialogs, TheBestTimeNoticeDrawsItsDigitsFromTheSheetAfterItsFaceAndSound) {
  struct Case {
    std::int32_t seconds;
    int digits[3];
  };
  const Case cases[] = {{47, {0, 4, 7}}, {125, {2, 0, 5}}, {600, {9, 5, 9}}};
  const geometry::Box places[] = {kBestMinutes, kBestSecondsTens, kBestSecondsUnits};
  const Image face = facePicture(DialogId::frmBest);
  const int x0 = testing::dialogLeft(DialogId::frmBest);
  const int y0 = testing::dialogTop(DialogId::frmBest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    DialogGame g;
    g.game.state.currentTableau = 12;
    g.game.state.bestTimes[12] = c.seconds;
    const Image& sheet = g.game.pictures.sheet;
    auto showsDigit = [&](const Image& frame, int place, int digit) {
      return platform::samePixels(frame, x0 + places[place].x, y0 + places[place].y, sheet,
                                  geometry::kDigitWidth * digit, geometry::kDigitStripTop,
                                  geometry::kDigitWidth, geometry::kDigitHeight);
    };
    // When the sound starts, the face is already on the screen and no digit yet.
    bool faceBeforeSound = false;
    g.backend.onEffect = [&] {
      const Image& frame = g.backend.lastFrame();
      faceBeforeSound =
          platform::samePixels(frame, x0, y0, face, 0, 0, face.width(), face.height());
    };
    std::optional<Image> lastFrame;
    g.backend.onPresent = [&](const Image& frame) { lastFrame = frame; };
    g.script[DialogId::frmBest] = [&] { g.key(Key::Escape, 500); };
    showBest(g.game);
    EXPECT_TRUE(faceBeforeSound);
    ASSERT_TRUE(lastFrame.has_value());
    for (int place = 0; place < 3; ++place) {
      EXPECT_TRUE(showsDigit(*lastFrame, place, c.digits[place])) << "place " << place;
    }
    EXPECT_EQ(g.dialogSounds(), 1);
  }
}

TEST(Dialogs, ADialogComesUpCentredOverTheMovedMainWindowWithItsFaceAtItsCorner) {
  DialogGame g;
  g.backend.moveWindowBy(137, -52);
  std::optional<Image> shown;
  g.backend.onPresent = [&](const Image& frame) { shown = frame; };
  g.script[DialogId::frmQuit] = [&] { g.clickOn({DialogId::frmQuit, "imgOui"}, 100); };
  EXPECT_EQ(showChoice(g.game, DialogId::frmQuit), Answer::Oui);
  ASSERT_TRUE(shown.has_value());
  // The face, with the keys' ring on "Non" (181, 178, 80 x 43).
  const Image face = withRing(facePicture(DialogId::frmQuit), {181, 178, 80, 43});
  EXPECT_EQ(testing::dialogLeft(DialogId::frmQuit), 240);
  EXPECT_EQ(testing::dialogTop(DialogId::frmQuit), 140);
  EXPECT_TRUE(platform::samePixels(*shown, 240, 140, face, 0, 0, 320, 320));

  g.script[DialogId::frmListeBest] = [&] { g.clickOn({DialogId::frmListeBest, "Image1"}, 100); };
  showListeBest(g.game);
  // The ring in the close box (396, 0, 22 x 23).
  const Image list = withRing(facePicture(DialogId::frmListeBest), {396, 0, 22, 23});
  EXPECT_TRUE(platform::samePixels(*shown, 190, 69, list, 0, 0, 420, kListeTitleHeight));
  const geometry::Box strip = kListeScrollStrip;
  EXPECT_TRUE(platform::samePixels(*shown, 190 + strip.x, 69 + strip.y, list, strip.x, strip.y,
                                   strip.w, strip.h));
}

// The best-times list, with two records, scrolled by presses and releases on its strip.
class ListeBestTest : public ::testing::Test {
 protected:
  ListeBestTest() {
    g.game.state.bestTimes[7] = 125;
    g.game.state.bestNames[7] = "MARIE           ";
    g.game.state.bestTimes[30] = 61;
    g.game.state.bestNames[30] = "PAUL            ";
  }

  // The list as it must read with `top` as its first line.
  Image expectedView(int top) {
    Image view(kListeList.w, kListeList.h, kTextBack);
    const platform::Font font = boldFont(kBestListFontPixels);
    for (int k = 0; k < kListeVisibleLines; ++k) {
      const int i = top + k;
      const std::string line = listLine(i, g.game.state.bestTimes[i], g.game.state.bestNames[i]);
      platform::drawOver(g.ws.text().render(codepage::toUtf8(line), font, kTextInk), view, 0,
                         k * kListeLineHeight, {0, 0, view.width(), view.height()});
    }
    return view;
  }
  bool showsView(ListeBest& liste, int top) {
    const Image want = expectedView(top);
    return platform::samePixels(liste.pctListe().image(), 0, 0, want, 0, 0, want.width(),
                                want.height());
  }
  // Presses and releases at these heights of the scroll strip, then the close box.
  void onStrip(const std::vector<int>& ys) {
    g.script[DialogId::frmListeBest] = [this, ys] {
      for (int y : ys)
        g.clickOn(DialogId::frmListeBest, kListeScrollStrip.x + 12, kListeScrollStrip.y + y);
      g.clickOn({DialogId::frmListeBest, "Image1"});
    };
  }

  DialogGame g;
};

// The refused-name warning stays three seconds.
constexpr std::int64_t kWarningMs = 3000;

constexpr int kPageUp = 10, kLineUp = 70, kMiddle = 200, kLineDown = 360, kPageDown = 420;

TEST_F(ListeBestTest, TheStripMovesThenClampsAndRedrawsTheWholeView) {
  struct Case {
    std::vector<int> releases;
    int top;
  };
  const std::vector<int> nine(9, kPageDown), seventeen(17, kPageDown), eighteen(18, kPageDown);
  auto then = [](std::vector<int> v, std::initializer_list<int> more) {
    v.insert(v.end(), more);
    return v;
  };
  const Case cases[] = {
      {{}, 0},
      {{kPageDown}, 22},
      {{kPageUp, kLineUp}, 0},
      {{kLineDown}, 1},
      {{kPageDown, kLineUp}, 21},
      {{kPageDown, kMiddle}, 22},
      {nine, 198},
      {then(nine, {kPageDown}), 220},
      {seventeen, 374},
      {eighteen, 377},
      {then(eighteen, {kLineDown, kPageDown}), 377},
      {then(eighteen, {kPageUp}), 355},
      // The strip's edges: 47 is still the page step, 48 the line step, 339 the plain strip.
      {{kPageDown, 47}, 0},
      {{kPageDown, 48}, 21},
      {{339}, 0},
      {{340}, 1},
      {{435}, 22},
  };
  for (const Case& c : cases) {
    ListeBest liste(g.game);
    onStrip(c.releases);
    liste.showModal();
    EXPECT_EQ(liste.topLine(), c.top) << c.releases.size() << " releases";
    EXPECT_TRUE(showsView(liste, c.top)) << c.top;
  }
}

TEST_F(ListeBestTest, TheFirstPageShowsTableauxZeroToTwentyTwoWithTheirHolders) {
  ListeBest liste(g.game);
  EXPECT_EQ(liste.topLine(), 0);
  EXPECT_TRUE(showsView(liste, 0));
  EXPECT_FALSE(showsView(liste, 1));
  // Line 7 is MARIE's, line 8 a bare number: the drawn rows differ from a list without records.
  g.game.state.bestNames[7] = kNoHolder;
  EXPECT_FALSE(showsView(liste, 0));
}

TEST_F(ListeBestTest, AReleaseOnThePlainStripRedrawsTheSameView) {
  ListeBest liste(g.game);
  liste.pctListe().drawIn({0, 0, 395, 437}).fill({0, 0, 395, 437}, platform::rgb(0, 0, 0));
  onStrip({kMiddle});
  liste.showModal();
  EXPECT_EQ(liste.topLine(), 0);
  EXPECT_TRUE(showsView(liste, 0));
}

TEST_F(ListeBestTest, TheWheelScrollsOneLineANotchWithinTheSameBounds) {
  struct Case {
    std::vector<int> notches;  // positive: away from the player, up the list
    int top;
  };
  const Case cases[] = {
      {{-1}, 1}, {{-3}, 3}, {{1}, 0}, {{-1, -1, 1}, 1}, {{-500}, 377}, {{-500, 2}, 375},
  };
  for (const Case& c : cases) {
    ListeBest liste(g.game);
    g.script[DialogId::frmListeBest] = [&] {
      const int x = testing::dialogLeft(DialogId::frmListeBest);
      const int y = testing::dialogTop(DialogId::frmListeBest);
      for (int n : c.notches) g.backend.wheelAt(x + 200, y + 200, n);
      g.clickOn({DialogId::frmListeBest, "Image1"});
    };
    liste.showModal();
    EXPECT_EQ(liste.topLine(), c.top);
    EXPECT_TRUE(showsView(liste, c.top)) << c.top;
  }
}

// Up and Down move the list a line, Page Up and Page Down a page of 22 lines as the strip's
// double arrows do, Home and End to the first and the last page (tableau 377 at the top of the
// 400); Enter and Escape close it at once.
TEST_F(ListeBestTest, TheKeysMoveTheListAndEnterOrEscapeCloseIt) {
  struct Case {
    std::vector<Key> keys;
    int top;
  };
  const Case cases[] = {
      {{}, 0},
      {{Key::Down}, 1},
      {{Key::Down, Key::Down, Key::Up}, 1},
      {{Key::Up}, 0},
      {{Key::PageDown}, 22},
      {{Key::PageDown, Key::PageDown, Key::PageUp}, 22},
      {{Key::PageUp}, 0},
      {{Key::End}, 377},
      {{Key::End, Key::Down}, 377},
      {{Key::End, Key::PageDown}, 377},
      {{Key::End, Key::Up}, 376},
      {{Key::End, Key::PageUp}, 355},
      {{Key::End, Key::Home}, 0},
  };
  for (const Case& c : cases) {
    for (const Key closing : {Key::Enter, Key::Escape}) {
      SCOPED_TRACE(::testing::Message() << c.keys.size() << " keys to " << c.top
                                        << (closing == Key::Enter ? ", Enter" : ", Escape"));
      ListeBest liste(g.game);
      g.script[DialogId::frmListeBest] = [this, &c, closing] {
        for (const Key k : c.keys) g.key(k);
        g.key(closing, 100);
        g.clickOn({DialogId::frmListeBest, "Image1"}, 2000);
      };
      const std::int64_t start = g.ws.nowMs();
      liste.showModal();
      EXPECT_EQ(g.ws.nowMs() - start, 100);
      EXPECT_EQ(liste.topLine(), c.top);
      EXPECT_TRUE(showsView(liste, c.top));
    }
  }
}

TEST(NameDialogs, FrmNomOffersTheLastNameAndAnswersTheTypedOneTrimmedInCapitals) {
  struct Case {
    const char* previous;
    std::vector<const char*> typed;  // texts typed in order; "\b" is a Backspace
    std::string answer;              // in the code page of the files
  };
  const Case cases[] = {
      {"ANNE", {}, "ANNE"},
      {"ANNE", {"\b", "\b", "\b", "\b", "  zo\xC3\xA9 martin  "}, "ZO\xC9 MARTIN"},
      {"", {"abcdefghijklmnopqrstu"}, "ABCDEFGHIJKLMNOP"},
      {"", {"   "}, ""},
      // Characters the code page cannot hold are not typed at all, nor are double quotes.
      {"", {"Zo\xC3\xAB\xF0\x9F\x98\x80 \xCE\xA9\"\xE2\x82\xAC"}, "ZO\xCB \x80"},
      {"", {"\xC5\x93il"}, "\x8CIL"},
  };
  for (const Case& c : cases) {
    DialogGame g;
    g.game.state.playerName = c.previous;
    g.script[DialogId::frmNom] = [&] {
      for (const char* t : c.typed) {
        if (std::string(t) == "\b") {
          g.key(Key::Backspace);
        } else {
          g.type(t);
        }
      }
      g.clickOn({DialogId::frmNom, "imgLoad"});
    };
    EXPECT_EQ(showNom(g.game), c.answer) << c.previous;
    EXPECT_EQ(g.dialogSounds(), 1);
  }
}

// The name offered again comes selected, drawn in the box's colours swapped: typing replaces it,
// Enter answers with it as "Valider" does, and an arrow lets the selection go at the edge it points
// to.
TEST(NameDialogs, FrmNomOffersTheLastNameSelected) {
  struct Case {
    const char* what;
    std::function<void(DialogGame&)> input;
    std::string answer;
    std::int64_t answeredMs = 500;  // when "Valider" is clicked
  };
  const Case cases[] = {
      {"nothing", [](DialogGame&) {}, "ANNE"},
      {"typing replaces it", [](DialogGame& g) { g.type("bob"); }, "BOB"},
      {"Enter keeps it", [](DialogGame& g) { g.key(Key::Enter, 100); }, "ANNE", 100},
      {"typing, then Enter",
       [](DialogGame& g) {
         g.type("bob", 50);
         g.key(Key::Enter, 100);
       },
       "BOB", 100},
      {"Right, then typing",
       [](DialogGame& g) {
         g.key(Key::Right);
         g.type("x");
       },
       "ANNEX"},
      {"Left, then typing",
       [](DialogGame& g) {
         g.key(Key::Left);
         g.type("x");
       },
       "XANNE"},
      {"Backspace", [](DialogGame& g) { g.key(Key::Backspace); }, ""},
  };
  const Control& txtNom = ControlHandle<ControlKind::TextBox>{DialogId::frmNom, "txtNom"}.control();
  const geometry::Box box = txtNom.rect;
  const platform::Font font = boldFont(txtNom.fontPixels);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogGame g;
    g.game.state.playerName = "ANNE";
    std::optional<Image> opened;
    g.backend.onPresent = [&](const Image& frame) {
      if (!opened && g.ws.activeWindow()->name() == std::string("frmNom")) opened = frame;
    };
    g.script[DialogId::frmNom] = [&] {
      c.input(g);
      g.clickOn({DialogId::frmNom, "imgLoad"}, 500);
    };
    const std::int64_t start = g.ws.nowMs();
    EXPECT_EQ(showNom(g.game), c.answer);
    EXPECT_EQ(g.ws.nowMs() - start, c.answeredMs) << "answered by Enter or by Valider";

    // Where "ANNE" lies, the box is mostly ink: its letters in beige on a black block.
    const int lineHeight = g.ws.text().lineHeight(font);
    const platform::Rect name{
        testing::dialogLeft(DialogId::frmNom) + box.x + platform::TextBox::kMargin,
        testing::dialogTop(DialogId::frmNom) + box.y + (box.h - lineHeight) / 2,
        g.ws.text().textWidth("ANNE", font), lineHeight};
    ASSERT_TRUE(opened);
    int ink = 0;
    for (int y = name.y; y < name.y + name.h; ++y) {
      for (int x = name.x; x < name.x + name.w; ++x) ink += opened->at(x, y) == kTextInk;
    }
    EXPECT_GT(ink * 2, name.w * name.h) << "the offered name is drawn selected";
  }
}

// Text pasted with Ctrl+V goes in as typed text does: over the selection, at the caret, without
// the characters the code page cannot hold, double quotes and line breaks, up to 16 characters.
TEST(NameDialogs, PastedTextFollowsTheRulesOfTypedText) {
  struct Case {
    const char* what;
    std::function<void(DialogGame&)> before;  // typed or pressed before the paste
    std::string clipboard;                    // UTF-8
    std::string answer;                       // code page
  };
  const Case cases[] = {
      {"what the code page cannot hold, quotes and line breaks", [](DialogGame&) {},
       "Zo\xC3\xA9 \xCE\xA9\"x\r\nLi\n", "Zo\xE9 xLi"},
      {"the length limit", [](DialogGame& g) { g.type("Partie du soir"); }, "1234",
       "Partie du soir12"},
      {"the limit, pasted at the start",
       [](DialogGame& g) {
         g.type("ABCDEFGHIJKLMN");
         g.key(Key::Home);
       },
       "xyz", "xyABCDEFGHIJKLMN"},
      {"at the caret",
       [](DialogGame& g) {
         g.type("AE");
         g.key(Key::Left);
       },
       "BCD", "ABCDE"},
      {"over the selection",
       [](DialogGame& g) {
         g.type("Anne");
         g.backend.letterKey('a', {.ctrl = true});
       },
       "Bob", "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogGame g;
    g.backend.clipboard = c.clipboard;
    g.script[DialogId::frmNomPartie] = [&] {
      c.before(g);
      g.backend.letterKey('v', {.ctrl = true});
      g.clickOn({DialogId::frmNomPartie, "imgLoad"}, 100);
      g.clickOn({DialogId::frmNomPartie, "imgNon"}, 5000);  // should the name be refused
    };
    EXPECT_EQ(showNomPartie(g.game), c.answer);
    EXPECT_EQ(g.backend.clipboard, c.clipboard) << "a paste leaves the clipboard as it was";
  }
}

// Enter in the party name's box answers as "Valider" does: a good name is taken at once, and an
// empty box answers nothing, so "Annuler" closes the dialog later.
TEST(NameDialogs, EnterInFrmNomPartieActsAsValider) {
  for (const std::string typed : {"Ma partie", ""}) {
    SCOPED_TRACE(typed);
    DialogGame g;
    g.script[DialogId::frmNomPartie] = [&] {
      g.type(typed, 50);
      g.key(Key::Enter, 100);
      g.clickOn({DialogId::frmNomPartie, "imgNon"}, 5000);
    };
    const std::int64_t start = g.ws.nowMs();
    EXPECT_EQ(showNomPartie(g.game), typed);
    EXPECT_EQ(g.ws.nowMs() - start, typed.empty() ? 5000 : 100);
  }
}

TEST(NameDialogs, FrmNomPartieCreatesTheFileOfATrimmedNameAndRefusesTheOthers) {
  struct Case {
    const char* typed;           // UTF-8
    const char* madeWhileShown;  // a file another program makes meanwhile, or nullptr
    bool warned;
    std::string answer;    // code page
    const char* fileMade;  // UTF-8 name of the empty file made, or nullptr
  };
  const Case cases[] = {
      {"  Ma partie  ", nullptr, false, "Ma partie", "Ma partie.sks"},
      {"L\xC3\xA9"
       "a",
       nullptr, false,
       "L\xE9"
       "a",
       "L\xC3\xA9"
       "a.sks"},
      {"anne", nullptr, true, "", nullptr},  // ANNE.sks exists: letter case does not count
      {"Zo\xC3\xA9", "Zo\xC3\xA9.sks", true, "", nullptr},  // never made over a file
      {"a/b", nullptr, true, "", nullptr},
      {"..", nullptr, true, "", nullptr},
      {"   ", nullptr, false, "", nullptr},  // nothing typed: Valider does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DialogGame g;
    testing::writeBytes(g.file("ANNE.sks"), "\"ANNE\"\r\n#TRUE#\r\n");
    g.script[DialogId::frmNomPartie] = [&] {
      if (c.madeWhileShown != nullptr) testing::writeBytes(g.file(c.madeWhileShown), "keep");
      g.type(c.typed);
      g.clickOn({DialogId::frmNomPartie, "imgLoad"});
      g.clickOn({DialogId::frmNomPartie, "imgNon"}, 5000);
    };
    const std::int64_t start = g.ws.nowMs();
    const std::int64_t sleptBefore = g.backend.totalSleptMs;
    EXPECT_EQ(showNomPartie(g.game), c.answer);
    const bool answered = !c.answer.empty();
    EXPECT_EQ(g.ws.nowMs() - start, answered ? 0 : 5000);
    EXPECT_EQ(g.backend.totalSleptMs - sleptBefore, c.warned ? kWarningMs : 0);
    if (c.fileMade != nullptr) {
      EXPECT_TRUE(std::filesystem::exists(g.file(c.fileMade)));
      EXPECT_EQ(std::filesystem::file_size(g.file(c.fileMade)), 0u);
    }
    EXPECT_EQ(testing::readBytes(g.file("ANNE.sks")), "\"ANNE\"\r\n#TRUE#\r\n");
    EXPECT_FALSE(std::filesystem::exists(g.file("anne.sks")));
    if (c.madeWhileShown != nullptr) {
      EXPECT_EQ(testing::readBytes(g.file(c.madeWhileShown)), "keep");
    }
    // Only the files named above are there.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(g.game.state.dataFolder)) {
      files += entry.path().extension() == ".sks";
    }
    EXPECT_EQ(files, 1 + (c.fileMade != nullptr) + (c.madeWhileShown != nullptr));
  }
}

TEST(NameDialogs, ARefusedNameShowsTheWarningForThreeSecondsThenEmptiesTheBox) {
  DialogGame g;
  testing::writeBytes(g.file("ANNE.sks"), "");
  const geometry::Box alert =
      ControlHandle<ControlKind::Label>{DialogId::frmNomPartie, "labAlert"}.control().rect;
  const Image face = facePicture(DialogId::frmNomPartie);
  const int x0 = testing::dialogLeft(DialogId::frmNomPartie);
  const int y0 = testing::dialogTop(DialogId::frmNomPartie);
  std::vector<std::pair<std::int64_t, bool>> warningOnScreen;  // at each frame shown
  g.backend.onPresent = [&](const Image& frame) {
    if (g.ws.activeWindow()->name() != dialogLayout(DialogId::frmNomPartie).name) return;
    const bool faceThere = platform::samePixels(frame, x0 + alert.x, y0 + alert.y, face, alert.x,
                                                alert.y, alert.w, alert.h);
    warningOnScreen.emplace_back(g.ws.nowMs(), !faceThere);
  };
  g.script[DialogId::frmNomPartie] = [&] {
    g.type("Anne");
    g.clickOn({DialogId::frmNomPartie, "imgLoad"});
    g.type("Bernard", 4000);
    g.clickOn({DialogId::frmNomPartie, "imgLoad"}, 4000);
  };
  const std::int64_t start = g.ws.nowMs();
  const std::int64_t sleptBefore = g.backend.totalSleptMs;
  // The box was emptied: the second name is not "AnneBernard".
  EXPECT_EQ(showNomPartie(g.game), "Bernard");
  EXPECT_EQ(g.ws.nowMs() - start, 4000);
  EXPECT_EQ(g.backend.totalSleptMs - sleptBefore, kWarningMs);
  bool shownAtClick = false, hiddenAfter = false, drawnDuringWait = false;
  for (const auto& [time, warning] : warningOnScreen) {
    shownAtClick |= time == start && warning;
    hiddenAfter |= time >= start + kWarningMs && !warning;
    drawnDuringWait |= time > start && time < start + kWarningMs;
    if (time > start) {
      EXPECT_FALSE(warning) << time;
    }
  }
  EXPECT_TRUE(shownAtClick);
  EXPECT_TRUE(hiddenAfter);
  EXPECT_FALSE(drawnDuringWait);
  EXPECT_TRUE(std::filesystem::exists(g.file("Bernard.sks")));
  EXPECT_FALSE(std::filesystem::exists(g.file("Anne.sks")));
}

TEST(NameDialogs, FrmFileOffersOnlyPartiesThatLoadUnderTheirOwnName) {
  DialogGame g;
  for (const char* name : {"ANNE.sks", "Zo\xC3\xA9.sks", "Une partie bien trop longue.sks",
                           "\xCE\xA9mega.sks", "notes.txt", "Bob.SKS"}) {
    testing::writeBytes(g.file(name), "\"X\"\r\n");
  }
  std::vector<std::string> offered;
  g.script[DialogId::frmFile] = [&] {
    const platform::ListBox* list = elementOf<platform::ListBox>(g.ws);
    ASSERT_NE(list, nullptr);
    offered = list->items();
    // "Charger" with nothing chosen does nothing; then the second line is chosen and loaded.
    g.clickOn({DialogId::frmFile, "imgOui"});
    const geometry::Box box =
        ControlHandle<ControlKind::ListBox>{DialogId::frmFile, "lstFichier"}.control().rect;
    g.clickOn(DialogId::frmFile, box.x + 20, box.y + list->rowHeight() * 3 / 2, 500);
    g.clickOn({DialogId::frmFile, "imgOui"}, 500);
  };
  EXPECT_EQ(showFile(g.game), "Zo\xE9");
  EXPECT_EQ(g.ws.nowMs(), 500);
  EXPECT_EQ(offered, (std::vector<std::string>{"ANNE", "Zo\xE9"}));
  EXPECT_EQ(g.dialogSounds(), 1);
}

// frmFile over twenty saved parties, more than its list shows at once: the list is driven through
// its scroll bar, the wheel and the keys while the dialog is up, and a party is loaded by a
// double-click on its line.
class PartyListTest : public ::testing::Test {
 protected:
  static constexpr int kParties = 20;
  void SetUp() override {
    for (int i = 1; i <= kParties; ++i) {
      testing::writeBytes(g.file("Partie " + std::to_string(100 + i).substr(1) + ".sks"),
                          "\"X\"\r\n");
    }
  }
  // Runs `drive` while frmFile is up, then answers "Annuler" unless it answered; returns the
  // answer.
  std::string whileUp(const std::function<void(platform::ListBox&)>& drive) {
    g.script[DialogId::frmFile] = [&] {
      platform::ListBox* list = elementOf<platform::ListBox>(g.ws);
      ASSERT_NE(list, nullptr);
      g.ws.doEvents();  // the dialog on the screen
      drive(*list);
      if (g.ws.activeWindow() != &g.game.fdJong.window) g.clickOn({DialogId::frmFile, "imgNon"});
    };
    return showFile(g.game);
  }
  // Where pixel (x, y) of the list lies in the main window.
  static std::pair<int, int> onList(int x, int y) {
    return {testing::dialogLeft(DialogId::frmFile) + kBox.x + x,
            testing::dialogTop(DialogId::frmFile) + kBox.y + y};
  }
  void clickList(int x, int y) {
    const auto [wx, wy] = onList(x, y);
    g.backend.clickAt(wx, wy);
    g.ws.doEvents();
  }
  void clickMiddle(const platform::Rect& r) { clickList(r.x + r.w / 2, r.y + r.h / 2); }
  void pointer(platform::RawEvent::Type type, int x, int y) {
    platform::RawEvent e;
    e.type = type;
    std::tie(e.x, e.y) = onList(x, y);
    e.button = platform::kLeftButton;
    g.backend.now(e);
    g.ws.doEvents();
  }
  void key(Key k) {
    g.backend.key(k);
    g.ws.doEvents();
  }
  // The list's pixels in the frame, along the strip of the scroll bar.
  Image barStrip() const {
    const auto [x, y] = onList(kBox.w - platform::ListBox::kScrollBarWidth, 0);
    Image strip(platform::ListBox::kScrollBarWidth, kBox.h);
    platform::copyRect(g.backend.lastFrame(), x, y, strip.width(), strip.height(), strip, 0, 0);
    return strip;
  }
  static inline const geometry::Box kBox =
      ControlHandle<ControlKind::ListBox>{DialogId::frmFile, "lstFichier"}.control().rect;
  DialogGame g;
};

TEST_F(PartyListTest, TheBarShowsThePartShownAndMovesTheLinesByItsArrowsTrackAndThumb) {
  whileUp([&](platform::ListBox& list) {
    const int page = kBox.h / list.rowHeight();  // whole lines the box shows
    const int last = kParties - page;            // the top line of the last page
    ASSERT_EQ(list.visibleLines(), page);
    ASSERT_LT(page, kParties);
    const auto bar = list.scrollBar();
    ASSERT_TRUE(bar.has_value());
    // Along the box's right edge, from its top to its bottom, the thumb as long as the share of
    // the lines the box shows.
    EXPECT_EQ(bar->lineUp.y, 0);
    EXPECT_EQ(bar->lineUp.x + bar->lineUp.w, kBox.w);
    EXPECT_EQ(bar->lineDown.y + bar->lineDown.h, kBox.h);
    EXPECT_NEAR(bar->thumb.h, bar->track.h * page / kParties, 1);
    EXPECT_EQ(bar->thumb.y, bar->track.y);

    struct Step {
      const char* what;
      std::function<void()> act;
      int top;
    };
    const Step steps[] = {
        {"line down", [&] { clickMiddle(list.scrollBar()->lineDown); }, 1},
        {"line down", [&] { clickMiddle(list.scrollBar()->lineDown); }, 2},
        {"line up", [&] { clickMiddle(list.scrollBar()->lineUp); }, 1},
        {"page down",
         [&] {
           clickMiddle({bar->track.x, kBox.h - bar->lineDown.h - 2, 2, 1});
         },
         1 + page},
        {"page down",
         [&] {
           clickMiddle({bar->track.x, kBox.h - bar->lineDown.h - 2, 2, 1});
         },
         std::min(1 + 2 * page, last)},
        {"page down at the end", [&] { clickList(bar->track.x + 2, kBox.h - bar->lineDown.h - 2); },
         last},
        {"line down at the end", [&] { clickMiddle(list.scrollBar()->lineDown); }, last},
        {"page up", [&] { clickList(bar->track.x + 2, bar->track.y + 1); }, last - page},
        {"line up at the top",
         [&] {
           for (int i = 0; i < kParties; ++i) clickMiddle(list.scrollBar()->lineUp);
         },
         0},
    };
    const Image atTop = barStrip();
    for (const Step& s : steps) {
      s.act();
      EXPECT_EQ(list.topLine(), s.top) << s.what;
      // The thumb stands for the lines shown: at the track's top for the first line and at its
      // bottom for the last page, on the screen as in the bar.
      const auto now = list.scrollBar();
      if (s.top == 0) {
        EXPECT_EQ(now->thumb.y, now->track.y) << s.what;
      }
      if (s.top == last) {
        EXPECT_EQ(now->thumb.y + now->thumb.h, now->track.y + now->track.h) << s.what;
      }
      EXPECT_EQ(barStrip().pixels() == atTop.pixels(), s.top == 0) << s.what;
    }
    EXPECT_EQ(list.selected(), -1) << "the bar moves the lines, not the selection";

    // The thumb follows the pointer: taken at its middle, dragged down by steps, it stays under
    // the pointer and brings the lines in proportion; past the track's end, the last page.
    const auto start = list.scrollBar()->thumb;
    const int grabY = start.y + start.h / 2;
    const int span = bar->track.h - start.h;
    pointer(platform::RawEvent::Type::MouseDown, start.x + 4, grabY);
    for (int d : {5, span / 2, span - 3}) {
      pointer(platform::RawEvent::Type::MouseMove, start.x + 4, grabY + d);
      EXPECT_NEAR(list.scrollBar()->thumb.y, start.y + d, 1) << d;
      EXPECT_NEAR(list.topLine(), static_cast<double>(d) * last / span, 0.5) << d;
    }
    pointer(platform::RawEvent::Type::MouseMove, start.x - 100, kBox.h + 300);
    EXPECT_EQ(list.topLine(), last) << "the pointer need not stay on the bar";
    pointer(platform::RawEvent::Type::MouseMove, start.x + 4, -300);
    EXPECT_EQ(list.topLine(), 0);
    pointer(platform::RawEvent::Type::MouseMove, start.x + 4, grabY + span / 2);
    pointer(platform::RawEvent::Type::MouseUp, start.x + 4, grabY + span / 2);
    const int dropped = list.topLine();
    EXPECT_GT(dropped, 0);
    pointer(platform::RawEvent::Type::MouseMove, start.x + 4, kBox.h);
    EXPECT_EQ(list.topLine(), dropped) << "released, the thumb no longer follows";
  });
}

TEST_F(PartyListTest, TheKeysMoveTheSelectionAndTheWheelTheLinesKeepingTheSelectionInView) {
  whileUp([&](platform::ListBox& list) {
    const int page = kBox.h / list.rowHeight();
    const int lastLine = kParties - 1;
    struct Step {
      const char* what;
      std::function<void()> act;
      int selected;
    };
    auto wheel = [&](int notches) {
      const auto [x, y] = onList(20, 20);
      g.backend.wheelAt(x, y, notches);
      g.ws.doEvents();
    };
    const Step steps[] = {
        {"down, with nothing chosen", [&] { key(Key::Down); }, 0},
        {"down", [&] { key(Key::Down); }, 1},
        {"page down", [&] { key(Key::PageDown); }, 1 + page},
        {"page down", [&] { key(Key::PageDown); }, 1 + 2 * page},
        {"end", [&] { key(Key::End); }, lastLine},
        {"down at the end", [&] { key(Key::Down); }, lastLine},
        {"page up", [&] { key(Key::PageUp); }, lastLine - page},
        {"up", [&] { key(Key::Up); }, lastLine - page - 1},
        {"home", [&] { key(Key::Home); }, 0},
        {"up at the top", [&] { key(Key::Up); }, 0},
        {"page up at the top", [&] { key(Key::PageUp); }, 0},
        {"page down past the end",
         [&] {
           for (int i = 0; i < 9; ++i) key(Key::PageDown);
         },
         lastLine},
    };
    for (const Step& s : steps) {
      s.act();
      EXPECT_EQ(list.selected(), s.selected) << s.what;
      EXPECT_LE(list.topLine(), s.selected) << s.what;
      EXPECT_LT(s.selected, list.topLine() + page) << s.what;
    }
    // The wheel moves the lines a line a notch, and leaves the selection where it is.
    key(Key::Home);
    wheel(-3);
    EXPECT_EQ(list.topLine(), 3);
    wheel(1);
    EXPECT_EQ(list.topLine(), 2);
    wheel(-100);
    EXPECT_EQ(list.topLine(), kParties - page);
    EXPECT_EQ(list.selected(), 0);
    // The next key brings the selection back into view.
    key(Key::Down);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(list.topLine(), 1);
  });
}

TEST_F(PartyListTest, ADoubleClickOnAPartyLoadsItAndElsewhereNothing) {
  std::string chosen;
  const std::string answer = whileUp([&](platform::ListBox& list) {
    const int h = list.rowHeight();
    const auto bar = *list.scrollBar();
    auto doubleClick = [&](int x, int y) {
      const auto [wx, wy] = onList(x, y);
      g.backend.doubleClickAt(wx, wy);
      g.ws.doEvents();
    };
    doubleClick(bar.track.x + 4, bar.track.y + bar.track.h - 2);  // on the bar: it only scrolls
    ASSERT_EQ(g.ws.activeWindow()->name(), "frmFile");
    ASSERT_GT(list.topLine(), 0);
    // Two single clicks apart choose a line without loading it.
    clickList(20, h / 2);
    clickList(20, h / 2);
    ASSERT_EQ(g.ws.activeWindow()->name(), "frmFile");
    EXPECT_EQ(list.selected(), list.topLine());
    chosen = list.items()[static_cast<std::size_t>(list.topLine() + 1)];
    doubleClick(20, h + h / 2);
  });
  EXPECT_EQ(answer, chosen);
  EXPECT_NE(answer, "");
}

// Enter loads the party the keys chose, as "Charger" does; with none chosen it does nothing.
TEST_F(PartyListTest, EnterLoadsThePartyTheKeysChose) {
  std::string chosen;
  const std::string answer = whileUp([&](platform::ListBox& list) {
    key(Key::Enter);
    ASSERT_EQ(g.ws.activeWindow()->name(), "frmFile") << "nothing chosen, nothing loaded";
    key(Key::End);
    key(Key::Up);
    chosen = list.items()[static_cast<std::size_t>(kParties - 2)];
    key(Key::Enter);
  });
  EXPECT_EQ(answer, chosen);
  EXPECT_NE(answer, "");
}

TEST(NameDialogs, APartyListThatFitsHasNoBarAndItsLinesTakeTheWholeWidth) {
  DialogGame g;
  for (const char* name : {"Anne.sks", "Bernard.sks"}) {
    testing::writeBytes(g.file(name), "\"X\"\r\n");
  }
  const geometry::Box box =
      ControlHandle<ControlKind::ListBox>{DialogId::frmFile, "lstFichier"}.control().rect;
  g.script[DialogId::frmFile] = [&] {
    platform::ListBox* list = elementOf<platform::ListBox>(g.ws);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->scrollBar().has_value());
    g.clickOn(DialogId::frmFile, box.x + box.w - 3, box.y + 3);
    g.clickOn({DialogId::frmFile, "imgOui"}, 100);
  };
  EXPECT_EQ(showFile(g.game), "Anne");
}

// Each of the thirteen dialogs through the call the play loop makes, over a main window the player
// has dragged away, answered at the inventory's rectangles or with a key.
TEST(Dialogs, EveryDialogThroughItsEntryPointOverAMovedWindow) {
  DialogGame g;
  g.backend.moveWindowBy(-90, 45);
  auto click = [&](ButtonHandle button) {
    g.script[button.dialog()] = [&g, button] { g.clickOn(button, 250); };
  };
  // The answer as the word of its button, beside the names the other dialogs answer with.
  auto number = [](Answer a) {
    constexpr const char* kWords[] = {"Nouvelle partie", "Charger partie", "Oui",    "Non",
                                      "Abandonner",      "Annuler",        "Rejouer"};
    return std::string(kWords[static_cast<int>(a)]);
  };
  click({DialogId::frmChoix, "imgLoad"});
  click({DialogId::frmQuit, "imgNon"});
  click({DialogId::frmAbandon, "imgTrois"});
  click({DialogId::frmPerdu, "imgTrois"});
  g.script[DialogId::frmPause] = [&] { g.key(Key::Escape, 250); };
  g.script[DialogId::frmFini] = [&] { g.clickOn(DialogId::frmFini, 300, 20, 250); };
  g.script[DialogId::frmListeBest] = [&] {
    g.clickOn(DialogId::frmListeBest, kListeScrollStrip.x + 12, kListeScrollStrip.y + kPageDown,
              100);
    g.clickOn({DialogId::frmListeBest, "Image1"}, 250);
  };
  click({DialogId::frmSauvePartie, "imgOui"});
  g.script[DialogId::frmNom] = [&] {
    g.key(Key::Backspace);
    g.type(
        "l\xC3\xA9"
        "a",
        100);
    g.clickOn({DialogId::frmNom, "imgLoad"}, 250);
  };
  g.script[DialogId::frmNomPartie] = [&] {
    g.type(
        "Partie de L\xC3\xA9"
        "a",
        100);
    g.clickOn({DialogId::frmNomPartie, "imgLoad"}, 250);
  };
  g.script[DialogId::frmFile] = [&] {
    const geometry::Box box =
        ControlHandle<ControlKind::ListBox>{DialogId::frmFile, "lstFichier"}.control().rect;
    g.clickOn(DialogId::frmFile, box.x + 20, box.y + 5, 100);
    g.clickOn({DialogId::frmFile, "imgOui"}, 250);
  };
  click({DialogId::frmEchec, "imgOui"});
  g.game.state.playerName = "X";

  struct Step {
    DialogId dialog;
    std::function<std::string()> show;
    std::string answer;
    std::int64_t lastsMs;
  };
  const Step steps[] = {
      {DialogId::frmChoix, [&] { return number(showChoice(g.game, DialogId::frmChoix)); },
       "Charger partie", 250},
      {DialogId::frmQuit, [&] { return number(showChoice(g.game, DialogId::frmQuit)); }, "Non",
       250},
      {DialogId::frmAbandon, [&] { return number(showChoice(g.game, DialogId::frmAbandon)); },
       "Rejouer", 250},
      {DialogId::frmPerdu, [&] { return number(showChoice(g.game, DialogId::frmPerdu)); },
       "Rejouer", 250},
      {DialogId::frmPause,
       [&] {
         showPause(g.game);
         return std::string();
       },
       "", 250},
      {DialogId::frmFini,
       [&] {
         showFini(g.game);
         return std::string();
       },
       "", 250},
      {DialogId::frmBest,
       [&] {
         showBest(g.game);
         return std::string();
       },
       "", 7000},
      {DialogId::frmListeBest,
       [&] {
         showListeBest(g.game);
         return std::string();
       },
       "", 250},
      {DialogId::frmSauvePartie,
       [&] { return number(showChoice(g.game, DialogId::frmSauvePartie)); }, "Oui", 250},
      {DialogId::frmNom, [&] { return showNom(g.game); },
       "L\xC9"
       "A",
       250},
      {DialogId::frmNomPartie, [&] { return showNomPartie(g.game); },
       "Partie de L\xE9"
       "a",
       250},
      {DialogId::frmFile, [&] { return showFile(g.game); },
       "Partie de L\xE9"
       "a",
       250},
      {DialogId::frmEchec,
       [&] {
         showEchec(g.game, UnsavedFile::Party, WriteFailure::DiskFull);
         return std::string();
       },
       "", 250},
  };
  std::vector<std::string> shown;
  for (const Step& s : steps) {
    const char* name = dialogLayout(s.dialog).name;
    const std::int64_t start = g.ws.nowMs();
    EXPECT_EQ(s.show(), s.answer) << name;
    EXPECT_EQ(g.ws.nowMs() - start, s.lastsMs) << name;
    EXPECT_EQ(g.ws.activeWindow(), &g.game.fdJong.window) << name;
    shown.push_back(name);
  }
  EXPECT_EQ(g.backend.shownDialogs, shown);
  EXPECT_EQ(g.dialogSounds(), 13);
}

}  // namespace
}  // namespace kestrano::dialogs
