// Standard error, where the program tells the player what the window cannot show, in the
// player's language: the only place the game's warnings are printed.
#pragma once

#include "words/Translations.h"
#include "words/Warning.h"

namespace kestrano {

// Writes the warning on standard error, a line in the language of `texts`.
void sayOnTerminal(const Warning& warning, const Translations& texts);
void sayOnTerminal(const Warnings& warnings, const Translations& texts);

}  // namespace kestrano
