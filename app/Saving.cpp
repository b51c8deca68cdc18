// The offer to save the party and the writing of the best times.
#include "app/Saving.h"

#include <algorithm>

#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "files/BestTimes.h"
#include "files/SavedParty.h"
#include "game/Game.h"
#include "rules/Progression.h"

namespace kestrano {

using dialogs::Answer;
using dialogs::DialogId;

namespace {

bool progressSinceSave(const GameState& s) {
  const int count = std::clamp(s.layoutCount, 0, kTableauSlots);
  return std::any_of(s.solvedSinceSave.begin(), s.solvedSinceSave.begin() + count,
                     [](bool solved) { return solved; });
}

// Saves the party, telling the player what the save has to say; false (and why) when it was not
// saved.
bool saveTheParty(Game& game, std::error_code& error) {
  const Written saved = saveParty(game.state);
  game.tell(saved.warnings);
  error = saved.error;
  return saved.done;
}

}  // namespace

bool offerToSaveParty(Game& game) {
  GameState& s = game.state;
  std::error_code error;
  if (!s.partyName.empty()) {
    if (progressSinceSave(s) &&
        dialogs::showChoice(game, DialogId::frmSauvePartie) == Answer::Oui &&
        !saveTheParty(game, error)) {
      // The progress is still unsaved: the offer comes again.
      dialogs::showEchec(game, dialogs::UnsavedFile::Party, dialogs::writeFailureOf(error));
      return false;
    }
    clearSolvedSinceSave(s);
  } else if (!s.playerName.empty() && progressSinceSave(s)) {
    const std::string name = dialogs::showNomPartie(game);
    if (!name.empty()) {
      s.partyName = name;
      if (!saveTheParty(game, error)) {
        // The name's empty file goes, or it would list as a saved party; the party has no name
        // again, so the next offer asks for one.
        releasePartyFile(s.dataFolder, name);
        s.partyName.clear();
        dialogs::showEchec(game, dialogs::UnsavedFile::Party, dialogs::writeFailureOf(error));
        return false;
      }
      clearSolvedSinceSave(s);
    }
  }
  return true;
}

std::optional<dialogs::WriteFailure> bestTimesNotWritten(Game& game, const Written& written) {
  game.tell(written.warnings);
  if (written.done) {
    return std::nullopt;
  }
  return game.state.bestTimesInMemoryOnly ? dialogs::WriteFailure::Unreadable
                                          : dialogs::writeFailureOf(written.error);
}

std::optional<dialogs::WriteFailure> writeTheBestTimes(Game& game) {
  return bestTimesNotWritten(game, writeBestTimes(game.state));
}

}  // namespace kestrano
