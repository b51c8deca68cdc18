// The choice dialogs, whose answer is a number in their Tag, and the pause.
#include <charconv>

#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"

namespace kestrano::dialogs {
namespace {

struct Choice {
  ChoiceDialog which;
  DialogId dialog;
  std::int32_t cancelling;
};

// frmChoix has no cancelling button. "Nouvelle partie" is the way the game takes on its own when
// no saved party exists; it only asks for a name next, and loses nothing.
constexpr Choice kChoices[] = {
    {ChoiceDialog::frmChoix, DialogId::frmChoix, answer::kNouvellePartie},
    {ChoiceDialog::frmQuit, DialogId::frmQuit, answer::kNon},
    {ChoiceDialog::frmAbandon, DialogId::frmAbandon, answer::kAnnuler},
    {ChoiceDialog::frmPerdu, DialogId::frmPerdu, answer::kAnnuler},
    {ChoiceDialog::frmSauvePartie, DialogId::frmSauvePartie, answer::kNon},
};

const Choice& choiceOf(ChoiceDialog which) {
  for (const Choice& c : kChoices) {
    if (c.which == which) {
      return c;
    }
  }
  return kChoices[0];  // every enumerator is in the table above
}

}  // namespace

std::int32_t choiceAnswer(ChoiceDialog which, std::string_view tag) {
  std::int32_t value = 0;
  const char* const end = tag.data() + tag.size();
  const auto [stop, error] = std::from_chars(tag.data(), end, value);
  if (tag.empty() || error != std::errc() || stop != end) {
    return choiceOf(which).cancelling;
  }
  return value;
}

std::int32_t showChoice(Game& game, ChoiceDialog which) {
  DialogWindow dialog(game, choiceOf(which).dialog);
  dialog.showModal();
  return choiceAnswer(which, dialog.tag());
}

void showPause(Game& game) {
  DialogWindow dialog(game, DialogId::frmPause);
  // Any key that gives a character ends the pause; arrows and function keys give none.
  dialog.window().onKeyPress = [&dialog](char) { dialog.hide(); };
  dialog.showModal();
}

}  // namespace kestrano::dialogs
