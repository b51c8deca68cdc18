// Keeping the player's progress: the offer to save the party when it ends or the player quits,
// and the writing of the best times with the reason it failed, for frmEchec to tell.
#pragma once

#include <optional>

#include "dialogs/WriteFailure.h"
#include "files/FileWriting.h"
#include "game/GameState.h"

namespace kestrano {

struct Game;

// Offers to save a party with unsaved progress: under its own name when it has one, else under a
// name the player gives when the party has a player. False when a save the player asked for
// failed: frmEchec has told why, and the progress stays unsaved (a new party keeps no name and
// no file). Lets pending events run.
bool offerToSaveParty(Game& game);

// Tells the player what the write of the best-times file has to say; when it was not written,
// why, for frmEchec to tell.
std::optional<dialogs::WriteFailure> bestTimesNotWritten(Game& game, const Written& written);

// Writes the best-times file; when it could not be written, why, for frmEchec to tell.
std::optional<dialogs::WriteFailure> writeTheBestTimes(Game& game);

}  // namespace kestrano
