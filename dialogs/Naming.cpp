// frmNom (the player's name for a new party), frmNomPartie (the name of a party saved for the
// first time) and frmFile (the saved party to load).
#include "dialogs/Naming.h"

#include <algorithm>

#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"
#include "dialogs/WriteFailure.h"
#include "files/FileList.h"
#include "files/NameRules.h"
#include "files/SavedParty.h"
#include "game/Game.h"

namespace kestrano::dialogs {

bool isListedPartyFile(std::string_view fileName) {
  const std::string name = partyNameFromFileName(fileName);
  return isUsablePartyName(name) && partyFileName(name) == fileName;
}

int listedPartyCount(const std::vector<std::string>& files) {
  return static_cast<int>(std::count_if(files.begin(), files.end(), isListedPartyFile));
}

std::string showNom(Game& game) {
  DialogWindow dialog(game, DialogId::frmNom);
  platform::TextBox& txtNom = dialog.textBox({DialogId::frmNom, "txtNom"});
  // The last player's name is offered again, selected: typing replaces it, Enter or Valider
  // keeps it.
  txtNom.setText(game.state.playerName);
  txtNom.selectAll();
  std::string name;
  platform::ClickArea& valider = dialog.clickArea({DialogId::frmNom, "imgLoad"});
  valider.onClick = [&] {
    name = playerNameFromTyped(txtNom.text());
    dialog.hide();
  };
  dialog.showModal();
  return name;
}

std::string showNomPartie(Game& game) {
  DialogWindow dialog(game, DialogId::frmNomPartie);
  platform::TextBox& txtNom = dialog.textBox({DialogId::frmNomPartie, "txtNom"});
  platform::Label& labAlert = dialog.label({DialogId::frmNomPartie, "labAlert"});
  txtNom.setText("");
  FileList lstFNP(game.state.dataFolder, kPartyPattern);
  lstFNP.refresh();

  const std::string nameRefused = labAlert.caption;
  std::string name;  // stays empty on "Annuler"
  platform::ClickArea& valider = dialog.clickArea({DialogId::frmNomPartie, "imgLoad"});
  valider.onClick = [&] {
    const PartyNameCheck check = checkPartyName(txtNom.text(), lstFNP.entries());
    if (check.verdict == PartyNameVerdict::Empty) {
      return;
    }
    // The empty file proves the name can be used and keeps it for this party; it is never made
    // over a file that is already there.
    std::error_code error;
    if (check.verdict == PartyNameVerdict::Accepted &&
        createPartyFile(game.state.dataFolder, check.name, error)) {
      name = check.name;
      dialog.hide();
      return;
    }
    // A folder that takes no new file would refuse any name: the warning says so, not that the
    // name is at fault.
    const WriteFailure why = writeFailureOf(error);
    labAlert.caption = check.verdict == PartyNameVerdict::Accepted && folderRefuses(why)
                           ? std::string(game.language.texts(writeFailureWords(why)))
                           : nameRefused;
    labAlert.show();
    dialog.window().refresh();
    game.ws.sleepMs(kRefusedNameWarningMs);
    labAlert.hide();
    txtNom.setText("");
  };
  dialog.showModal();
  return name;
}

std::string showFile(Game& game) {
  DialogWindow dialog(game, DialogId::frmFile);
  FileList lstFile(game.state.dataFolder, kPartyPattern);
  lstFile.refresh();
  platform::ListBox& lstFichier = dialog.listBox({DialogId::frmFile, "lstFichier"});
  for (const std::string& file : lstFile.entries()) {
    if (isListedPartyFile(file)) {
      lstFichier.addItem(partyNameFromFileName(file));
    }
  }

  std::string chosen;  // stays empty on "Annuler"
  auto charger = [&] {
    const int line = lstFichier.selected();
    if (line < 0) {
      return;  // "Charger" with no party chosen does nothing
    }
    const std::string& name = lstFichier.items()[static_cast<std::size_t>(line)];
    if (name.find_first_not_of(' ') == std::string::npos) {
      return;
    }
    chosen = name;
    dialog.hide();
  };
  dialog.clickArea({DialogId::frmFile, "imgOui"}).onClick = charger;
  // A double-click on a party loads it as "Charger" does.
  lstFichier.onDoubleClick = [&](int) { charger(); };
  dialog.showModal();
  return chosen;
}

}  // namespace kestrano::dialogs
