// The twelve picture dialogs as the play loop calls them. Each call creates a fresh dialog (no
// answer yet, opening sound), shows it modally centred over the main window, reads its answer and
// destroys it before returning. The callers stop the tableau clock first where it must not run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/Answers.h"

namespace kestrano {

struct Game;

namespace dialogs {

enum class DialogId;  // the dialog table's names of the dialogs (DialogLayout.h)

// Shows one of the choice dialogs (frmChoix, frmQuit, frmAbandon, frmPerdu, frmSauvePartie) and
// returns its answer. Lets pending events run.
Answer showChoice(Game& game, DialogId which);

// What a choice dialog answers when it hid with `clicked`. A dialog that hid by some other way
// than its buttons gives the cancelling answer, which leaves everything as it was: "Non" for
// frmQuit and frmSauvePartie, "Annuler" for frmAbandon and frmPerdu, and for frmChoix "Nouvelle
// partie", the way the game goes when there is no saved party to choose.
Answer choiceAnswer(DialogId which, std::optional<Answer> clicked);

// frmPause: until its button or a character key. Lets pending events run.
void showPause(Game& game);
// frmFini: the loaded party has nothing left to solve; closes itself at the 7th second.
// Lets pending events run.
void showFini(Game& game);
// frmBest: the new best time of the tableau in play, bestTimes[currentTableau], in digits;
// closes itself at the 7th second. Lets pending events run.
void showBest(Game& game);
// frmListeBest: the best time and holder of every tableau, 23 lines at a time.
// Lets pending events run.
void showListeBest(Game& game);

// frmNom: the player's name for a new party (offering playerName), upper-cased and trimmed, in
// the code page of the files; may be empty. Lets pending events run.
std::string showNom(Game& game);
// frmNomPartie: a new party name, trimmed; its empty file is already made in the scores folder.
// Empty when cancelled. Lets pending events run.
std::string showNomPartie(Game& game);
// frmFile: the saved party chosen to load (its name without ".sks"); empty when cancelled.
// Lets pending events run.
std::string showFile(Game& game);

}  // namespace dialogs
}  // namespace kestrano
