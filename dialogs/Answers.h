// The answers of the choice dialogs, defined once: the numbers the play loop compares, and the
// Tag text each button of the dialog table writes, made from those very numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace kestrano::dialogs::answer {

inline constexpr std::int32_t kNouvellePartie = 0;  // frmChoix
inline constexpr std::int32_t kChargerPartie = 1;   // frmChoix
inline constexpr std::int32_t kOui = 0;             // frmQuit, frmSauvePartie
inline constexpr std::int32_t kNon = 1;             // frmQuit, frmSauvePartie
inline constexpr std::int32_t kAbandonner = 0;      // frmAbandon
inline constexpr std::int32_t kAnnuler = 1;         // frmAbandon, frmPerdu
inline constexpr std::int32_t kRejouer = 2;         // frmAbandon, frmPerdu

// The Tag texts of the answers: each number written in decimal.
inline constexpr const char* kTagTexts[] = {"0", "1", "2"};

// The Tag text a button writes for an answer. An answer without a text stops the build where the
// dialog table uses it.
constexpr const char* tagText(std::int32_t answer) {
  if (answer < 0 || static_cast<std::size_t>(answer) >= std::size(kTagTexts)) {
    throw std::out_of_range("an answer without a Tag text");
  }
  return kTagTexts[answer];
}

constexpr bool tagTextsReadAsTheirNumbers() {
  for (std::size_t i = 0; i < std::size(kTagTexts); ++i) {
    if (kTagTexts[i][0] != static_cast<char>('0' + i) || kTagTexts[i][1] != '\0') return false;
  }
  return true;
}
static_assert(tagTextsReadAsTheirNumbers());

// What "Annuler" writes into Tag on the dialogs that answer with a name: no name at all.
inline constexpr const char* kNoName = "";

}  // namespace kestrano::dialogs::answer
