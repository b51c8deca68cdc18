// The words painted on the window's title strip; those of the drop-down menus' rows are in the
// menu table (game/MenuLayout.h).
// The game's name is the same in every language.
#pragma once

#include "words/Translations.h"

namespace kestrano::pictures {

inline constexpr const char* kGameName = "Kestrano";
inline constexpr const char* kJeuButton = translatable("Jeu");
inline constexpr const char* kProposButton = translatable("A propos");

}  // namespace kestrano::pictures
