// The game in another language on the simulated desktop: every text read at run time in that
// language (French where its catalogue lacks one), the pictures and pages of its own folder where
// it has them and the French ones elsewhere, and the player's files the same bytes whatever the
// language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/Language.h"
#include "assets/Languages.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/ListeBest.h"
#include "dialogs/WriteFailure.h"
#include "game/AssetNames.h"
#include "platform/ImageFile.h"
#include "scenario/PlayScreen.h"
#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using dialogs::DialogId;
using testing::clickDialogButton;
using testing::handleQueued;

const std::string kGameDir = KESTRANO_GAME_DIR;

// The language as the program starts in it with --lang, from the catalogues in `locale`.
Language spoken(const std::string& code, const std::string& locale) {
  const StartLanguage start = startLanguage(code, nullptr, locale);
  EXPECT_EQ(start.warning, "") << code;
  return start.language;
}

// Tableau 7's record, held by LÉA (its name stored in the code page of the files).
constexpr int kHeldTableau = 7;
const std::string kStoredName =
    "L\xC9"
    "A" +
    std::string(13, ' ');
const std::string kShownName = "LÉA" + std::string(13, ' ');

TEST(Language, EveryTextReadAtRunTimeIsInTheGamesLanguage) {
  struct Case {
    const char* code;
    std::string locale;
    const char* resize;
    const char* close;
    const char* hints;
    const char* catalogue;
    const char* nameRefused;
    std::string line;  // tableau 7 in the best-times list, 125 s
  };
  const std::string ours = kGameDir + "/locale/";
  const Case cases[] = {
      {"fr", ours, "Réduire", "Fermer", "Aides", "voir le catalogue",
       "Ce nom ne convient pas ou est déjà utilisé.", " 007 :  2min 05s  " + kShownName},
      {"en", ours, "Minimise", "Close", "Hints left", "Browse the catalogue",
       "That name can't be used, or it is already taken.", " 007:  2min 05s  " + kShownName},
      {"de", ours, "Minimieren", "Schließen", "Verbleibende Tipps", "Katalog ansehen",
       "Dieser Name ist ungültig oder schon vergeben.", " 007:  2min 05s  " + kShownName},
      // The tests' own catalogue: the line's slots in another order and words outside the code
      // page of the files; what it lacks stays French.
      {"el", KESTRANO_TEST_LOCALE_DIR, "Réduire", "Fermer", "Βοήθειες", "voir le catalogue",
       "Αυτό το όνομα δεν γίνεται δεκτό.", " " + kShownName + " · πίνακας 007: 2λ 05δ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    testing::HeadlessGame h(1, spoken(c.code, c.locale));
    h.start();
    const MainWindow& w = h.game.fdJong;
    EXPECT_EQ(w.mnuResize.tooltip, c.resize);
    EXPECT_EQ(w.mnuFermer.tooltip, c.close);
    EXPECT_EQ(w.imgAide.tooltip, c.hints);
    EXPECT_EQ(w.ssMnuJeu[menus::rowOf(command::kCatalogue)]->tooltip, c.catalogue);

    dialogs::DialogWindow naming(h.game, DialogId::frmNomPartie);
    EXPECT_EQ(naming.label({DialogId::frmNomPartie, "labAlert"}).caption, c.nameRefused);

    // The list as drawn: the held line in the language, the others their number alone.
    h.game.state.bestTimes[kHeldTableau] = 125;
    h.game.state.bestNames[kHeldTableau] = kStoredName;
    dialogs::ListeBest liste(h.game);
    platform::Image want(dialogs::kListeList.w, dialogs::kListeList.h, dialogs::kTextBack);
    const platform::Font font = dialogs::boldFont(dialogs::kBestListFontPixels);
    for (int k = 0; k < dialogs::kListeVisibleLines; ++k) {
      const std::string line =
          k == kHeldTableau ? c.line : (k < 10 ? " 00" : " 0") + std::to_string(k);
      platform::drawOver(h.ws.text().render(line, font, dialogs::kTextInk), want, 0,
                         k * dialogs::kListeLineHeight, {0, 0, want.width(), want.height()});
    }
    EXPECT_TRUE(platform::samePixels(liste.pctListe().image(), 0, 0, want, 0, 0, want.width(),
                                     want.height()));
  }
}

// Every reason of a failed write fits where the player reads it, in each language: alone in the
// party name's warning, and after what was not written in the failure notice.
TEST(Language, TheWordsOfAFailedWriteFitTheirLabels) {
  using dialogs::ControlHandle;
  using dialogs::ControlKind;
  using dialogs::WriteFailure;
  const dialogs::Control& alert =
      ControlHandle<ControlKind::Label>{DialogId::frmNomPartie, "labAlert"}.control();
  const dialogs::Control& reason =
      ControlHandle<ControlKind::Label>{DialogId::frmEchec, "labRaison"}.control();
  const WriteFailure reasons[] = {WriteFailure::ReadOnly,   WriteFailure::NoRights,
                                  WriteFailure::DiskFull,   WriteFailure::FolderMissing,
                                  WriteFailure::Unreadable, WriteFailure::Other};
  for (const std::string& code : testing::everyLanguage()) {
    SCOPED_TRACE(code);
    testing::HeadlessGame h(1, spoken(code, kGameDir + "/locale/"));
    const Translations& tr = h.game.language.texts;
    auto fits = [&](const std::string& words, const dialogs::Control& c) {
      const platform::Image drawn =
          h.ws.text().render(words, dialogs::boldFont(c.fontPixels), dialogs::kTextInk, c.rect.w);
      return drawn.width() <= c.rect.w && drawn.height() <= c.rect.h;
    };
    for (const WriteFailure why : reasons) {
      const std::string words(tr(dialogs::writeFailureWords(why)));
      EXPECT_TRUE(fits(words, alert)) << words;
      for (const auto what : {dialogs::UnsavedFile::BestTimes, dialogs::UnsavedFile::Party}) {
        const std::string text = dialogs::echecText(tr, what, why);
        EXPECT_TRUE(fits(text, reason)) << text;
      }
    }
  }
}

// The build's game folder seen through links, with a picture, the help page and the catalogue page
// of their own in English beside the French ones.
class LanguageFolder {
 public:
  LanguageFolder() {
    const fs::path root = dir_.path();
    // The build's own English files are left out: this folder has English files of its own, and
    // writing them through a link would change the build's.
    for (const fs::directory_entry& entry : fs::directory_iterator(kGameDir)) {
      const std::string name = entry.path().filename().string();
      if (name == "en") continue;
      if (name == "pictures" || name == "aidekestrano") {
        fs::create_directories(root / name / "en");
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
          if (file.path().filename() == "en") continue;
          fs::create_symlink(file.path(), root / name / file.path().filename());
        }
      } else {
        fs::create_symlink(entry.path(), root / name);
      }
    }
    // English faces that are other pictures of the same size, so that they show which was read.
    fs::copy_file(root / "pictures" / "frmAbandon.webp", root / "pictures/en/frmQuit.webp");
    fs::copy_file(root / "pictures" / assets::kSheet, root / "pictures/en" / assets::kBackground);
    std::ofstream(root / "aidekestrano/en/aide.htm") << "<p>Help</p>";
    fs::create_directories(root / "en");
    std::ofstream(root / "en" / assets::kCatalogue) << "<p>Catalogue</p>";
  }
  std::string folder() const { return dir_.folder(); }

 private:
  testing::ScratchFolder dir_;
};

platform::Image picture(const std::string& path) {
  auto image = platform::loadImageFile(path);
  EXPECT_TRUE(image.has_value()) << path;
  return image ? *image : platform::Image();
}

TEST(Language, PicturesAndPagesAreTheLanguagesOwnWhereItHasThem) {
  const LanguageFolder folder;
  const std::string app = folder.folder();
  for (const std::string code : {"fr", "en"}) {
    SCOPED_TRACE(code);
    const std::string own = code == "en" ? "en/" : "";
    testing::HeadlessGame h(1, spoken(code, kGameDir + "/locale/"), app);
    h.startPlaying();
    // The window's background, read at start, and a dialog's face.
    EXPECT_EQ(h.game.pictures.background.get().pixels(),
              picture(app + "pictures/" + own + assets::kBackground).pixels());
    EXPECT_EQ(dialogs::DialogWindow(h.game, DialogId::frmQuit).window().surface().pixels(),
              picture(app + "pictures/" + own + "frmQuit.webp").pixels());
    // A picture without words has no English file: the French one is read.
    EXPECT_EQ(dialogs::DialogWindow(h.game, DialogId::frmPause).window().surface().pixels(),
              picture(app + "pictures/frmPause.webp").pixels());

    h.sound.clearCalls();
    testing::chooseMenuRow(h, menus::rowOf(command::kAide));
    handleQueued(h);
    EXPECT_EQ(h.backend.opened, std::vector<std::string>{app + "aidekestrano/" + own + "aide.htm"});
    testing::chooseMenuRow(h, menus::rowOf(command::kCatalogue));
    handleQueued(h);
    const auto& calls = h.sound.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "call 24 " + app + own + "catalogue.htm"),
              calls.end());
  }
}

// Every file under `root`, by its path from there, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), root).string()] = testing::readBytes(entry.path());
    }
  }
  return files;
}

// A party played to a record on the first tableau, then left with "Quitter", "Oui" and a party
// name, the player's name and the party's with letters outside plain ASCII; the files it leaves.
std::map<std::string, std::string> partyFiles(Language language) {
  testing::HeadlessGame h(20240611, std::move(language));
  h.startPlaying();
  GameState& s = h.game.state;
  testing::whenShown(h, DialogId::frmNom, [&] {
    h.backend.type("léa");
    clickDialogButton(h, {DialogId::frmNom, "imgLoad"});
  });
  testing::chooseMenuRow(h, menus::rowOf(command::kJouer));
  handleQueued(h);
  EXPECT_EQ(s.playerName,
            "L\xC9"
            "A");
  const int first = s.currentTableau;
  testing::removePairs(h, testing::clearingSequences().at(first));
  EXPECT_EQ(s.bestNames[first], kStoredName);
  testing::answerWith(h, {DialogId::frmQuit, "imgOui"});
  testing::whenShown(h, DialogId::frmNomPartie, [&] {
    h.backend.type("Été à Noël");
    clickDialogButton(h, {DialogId::frmNomPartie, "imgLoad"});
  });
  testing::chooseMenuRow(h, menus::rowOf(command::kQuitter));
  EXPECT_THROW(handleQueued(h), platform::ProgramEnd);
  return filesUnder(h.data.path());
}

TEST(Language, ThePlayersFilesAreTheSameBytesInEveryLanguage) {
  const auto french = partyFiles({});
  ASSERT_TRUE(std::any_of(french.begin(), french.end(), [](const auto& file) {
    return file.first.ends_with(".sks") && !file.second.empty();
  })) << "a saved party";
  ASSERT_NE(french.at("qxrscore/qxks32b/ksbestTime.dat")
                .find("L\xC9"
                      "A"),
            std::string::npos);
  for (const std::string code : {"en", "el"}) {
    SCOPED_TRACE(code);
    const std::string locale = code == "en" ? kGameDir + "/locale/" : KESTRANO_TEST_LOCALE_DIR;
    EXPECT_EQ(partyFiles(spoken(code, locale)), french);
  }
}

}  // namespace
}  // namespace kestrano
