// frmEchec, the notice that a file of the player's could not be written: what was not kept, and
// why, in the player's language.
#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"
#include "dialogs/WriteFailure.h"
#include "game/Game.h"

namespace kestrano::dialogs {

void showEchec(Game& game, UnsavedFile what, WriteFailure why) {
  DialogWindow dialog(game, DialogId::frmEchec);
  dialog.label({DialogId::frmEchec, "labRaison"}).caption =
      echecText(game.language.texts, what, why);
  // As the other notices, it goes on its button or any key that gives a character.
  dialog.endOnTypedCharacter();
  dialog.showModal();
}

}  // namespace kestrano::dialogs
