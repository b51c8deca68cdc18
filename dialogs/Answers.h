// What a dialog answers: the button the player clicked, typed from the dialog table to the play
// loop that acts on it.
#pragma once

#include <cstdint>

namespace kestrano::dialogs {

enum class Answer : std::uint8_t {
  NouvellePartie,  // frmChoix
  ChargerPartie,   // frmChoix
  Oui,             // frmQuit, frmSauvePartie
  Non,             // frmQuit, frmSauvePartie
  Abandonner,      // frmAbandon
  Annuler,         // frmAbandon, frmPerdu; on frmNomPartie and frmFile, no name at all
  Rejouer,         // frmAbandon, frmPerdu
};

}  // namespace kestrano::dialogs
