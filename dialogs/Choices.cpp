// The choice dialogs, whose answer is the button clicked, and the pause.
#include <stdexcept>

#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"

namespace kestrano::dialogs {
namespace {

// The answer each choice dialog gives when it hides without one of its buttons. frmChoix has no
// cancelling button: "Nouvelle partie" is the way the game takes on its own when no saved party
// exists; it only asks for a name next, and loses nothing.
struct Choice {
  DialogId dialog;
  Answer cancelling;
};
constexpr Choice kChoices[] = {
    {DialogId::frmChoix, Answer::NouvellePartie}, {DialogId::frmQuit, Answer::Non},
    {DialogId::frmAbandon, Answer::Annuler},      {DialogId::frmPerdu, Answer::Annuler},
    {DialogId::frmSauvePartie, Answer::Non},
};

}  // namespace

Answer choiceAnswer(DialogId which, std::optional<Answer> clicked) {
  if (clicked) {
    return *clicked;
  }
  for (const Choice& c : kChoices) {
    if (c.dialog == which) {
      return c.cancelling;
    }
  }
  throw std::logic_error("not a choice dialog");
}

Answer showChoice(Game& game, DialogId which) {
  DialogWindow dialog(game, which);
  dialog.showModal();
  return choiceAnswer(which, dialog.answer());
}

void showPause(Game& game) {
  DialogWindow dialog(game, DialogId::frmPause);
  // Any key that gives a character ends the pause; arrows and function keys give none.
  dialog.endOnTypedCharacter();
  dialog.showModal();
}

}  // namespace kestrano::dialogs
