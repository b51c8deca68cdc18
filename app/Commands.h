// The commands of the menus and the close button, run through one dispatcher: start or load a
// party, pause, give up, the best times, quit, the help page and the catalogue; and the offer to
// save the party when it ends or the player quits.
#pragma once

#include <optional>

#include "dialogs/WriteFailure.h"
#include "files/FileWriting.h"
#include "game/GameState.h"

namespace kestrano {

struct Game;

// Closes the menus, lets them leave the screen, then runs the command held in menuCommand.
// Lets pending events run.
void progPrinc(Game& game);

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

// A command chosen in a menu during a removal or hint animation runs now that it is over.
// Lets pending events run.
void runCommandAfterAnimation(Game& game);

// The desktop closes the window (log-out, shut-down, a close from the window manager): the
// records of the session are written without a question and the program ends.
void closeFromOutside(Game& game);

}  // namespace kestrano
