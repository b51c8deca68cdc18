// The commands and the one call that runs them.
#include "app/Commands.h"

#include <algorithm>

#include "app/MenuLook.h"
#include "app/Play.h"
#include "app/Saving.h"
#include "app/StatusStrip.h"
#include "app/Tableau.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Naming.h"
#include "files/BestTimes.h"
#include "files/SavedParty.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "rules/Progression.h"
#include "rules/Rules.h"
#include "sound/Help.h"
#include "sound/Sound.h"

namespace kestrano {

using dialogs::Answer;
using dialogs::DialogId;

namespace {

bool isBlank(const std::string& s) {
  return s.find_first_not_of(' ') == std::string::npos;
}

void jouer(Game& game) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.minuterie.stop();
  // Loading is offered only when saved parties existed when the program started, counted as
  // "Charger partie" lists them: a file whose name is no party name would leave its list empty.
  const Answer choice = dialogs::listedPartyCount(w.lstFl.entries()) >= 1
                            ? dialogs::showChoice(game, DialogId::frmChoix)
                            : Answer::NouvellePartie;
  w.window.setEnabled(false);
  if (choice == Answer::ChargerPartie) {
    const std::string name = dialogs::showFile(game);
    if (isBlank(name)) {
      s.partyName.clear();
      s.playerName.clear();
      w.window.setEnabled(true);
      game.ws.setGlobalCursor(platform::Cursor::Arrow);
      return;
    }
    s.partyName = name;
    loadParty(s);
    clearSolvedSinceSave(s);
    if (allTableauxSolved(s)) {
      dialogs::showFini(game);
      s.gameRunning = running::kNoTableau;
      w.window.setEnabled(true);
      return;
    }
  } else {
    s.playerName = dialogs::showNom(game);
    s.partyName.clear();
    clearPartySolved(s);
    clearSolvedSinceSave(s);
  }
  dealAndResume(game, kFirstTableau);
}

void pause(Game& game) {
  setTableauAside(game);
  dialogs::showPause(game);
  game.ws.doEvents();
  if (game.state.gameRunning == running::kPlaying) {
    forgetSelection(game);  // the tableau comes back with no tile selected
    bringTableauBack(game);
  }
  stopMusic(game);
}

void abandon(Game& game) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  setTableauAside(game);
  game.ws.doEvents();
  const Answer choice = dialogs::showChoice(game, DialogId::frmAbandon);
  if (choice == Answer::Abandonner) {
    offerToSaveParty(game);
    w.imgMark.hide();
    showTableauNumber(game, 0);
    showClockBar(game, geometry::kClockBarMaxWidth);
    s.gameRunning = running::kNoTableau;
    s.currentTableau = 0;
  } else if (choice == Answer::Annuler) {
    if (s.gameRunning == running::kPlaying) {
      bringTableauBack(game);
      stopMusic(game);
    }
  } else if (choice == Answer::Rejouer) {
    dealAndResume(game, kReplayAfterGivingUp);
  }
}

void meilleursTemps(Game& game) {
  setTableauAside(game);
  dialogs::showListeBest(game);
  game.ws.doEvents();
  if (game.state.gameRunning == running::kPlaying) {
    forgetSelection(game);  // the tableau comes back with no tile selected
    bringTableauBack(game);
    stopMusic(game);
  }
}

void quitter(Game& game) {
  setTableauAside(game);
  game.ws.doEvents();
  // A save that failed keeps the game going, so the run's progress is not lost with it: told
  // why, the player can make room or mend the folder and quit again (the offer comes again), or
  // answer "Non" or "Annuler" to the offer and leave the progress.
  if (dialogs::showChoice(game, DialogId::frmQuit) == Answer::Oui && offerToSaveParty(game)) {
    if (const auto notWritten = writeTheBestTimes(game)) {
      dialogs::showEchec(game, dialogs::UnsavedFile::BestTimes, *notWritten);
    }
    game.ws.endProgram();
  }
  if (game.state.gameRunning == running::kPlaying) {
    stopMusic(game);
    bringTableauBack(game);
  }
}

}  // namespace

void progPrinc(Game& game, std::int32_t command) {
  // The command is a value chosen before the pump runs: a press elsewhere handled in that pass
  // forgets the highlighted row, not the command already under way.
  closeMenus(game);
  game.ws.doEvents();
  switch (command) {
    case command::kJouer: jouer(game); break;
    case command::kPause: pause(game); break;
    case command::kAbandon: abandon(game); break;
    case command::kMeilleursTemps: meilleursTemps(game); break;
    case command::kQuitter: quitter(game); break;
    case command::kAide:
      openHelp(game, game.languageFile(game.state.appFolder + assets::kHelpPage));
      break;
    case command::kCatalogue: showCatalogue(game); break;
    default: break;
  }
}

void runCommandAfterAnimation(Game& game) {
  MainWindow& w = game.fdJong;
  const std::int32_t chosen = w.commandAfterAnimation;
  if (chosen == command::kNone || game.state.inputLock) {
    return;
  }
  w.commandAfterAnimation = command::kNone;
  // The animation may have ended the tableau or the party; a command the menu would now show
  // greyed is dropped.
  if (!commandEnabled(game.state, chosen)) {
    return;
  }
  progPrinc(game, chosen);
}

void closeFromOutside(Game& game) {
  // The desktop is closing the window: there is no one left to tell of a failure but standard
  // error, where the write says it.
  game.tell(writeBestTimes(game.state).warnings);
  game.ws.endProgram();
}

}  // namespace kestrano
