// The words painted on the window's title strip; those of the drop-down menus' rows are in the
// menu table (game/MenuLayout.h).
#pragma once

namespace kestrano::pictures {

inline constexpr const char* kGameName = "Kestrano";
inline constexpr const char* kJeuButton = "Jeu";
inline constexpr const char* kProposButton = "A propos";

}  // namespace kestrano::pictures
