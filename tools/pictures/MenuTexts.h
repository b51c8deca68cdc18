// The words painted on the window's title strip and in its drop-down menus.
#pragma once

#include <array>

namespace kestrano::pictures {

inline constexpr const char* kGameName = "Kestrano";
inline constexpr const char* kJeuButton = "Jeu";
inline constexpr const char* kProposButton = "A propos";

// The "Jeu" menu's rows from the top.
inline constexpr std::array<const char*, 5> kJeuItems = {"Jouer", "Pause", "Abandon",
                                                         "Meilleurs temps", "Quitter"};
inline constexpr const char* kAideItem = "Aide";
inline constexpr const char* kCatalogueTitle = "Catalogue";
inline constexpr const char* kCatalogueLine = "tous nos jeux de patience";

}  // namespace kestrano::pictures
