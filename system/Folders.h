// The player's own folders, as the desktop names them: where the game keeps the player's data
// (the scores and the saved parties) and the settings.
#pragma once

#include <string>

namespace kestrano::system {

// The desktop's folder for the player's data; empty when there is no home folder.
std::string userDataFolder();

// The desktop's folder for the player's settings; empty when there is no home folder.
std::string userConfigFolder();

}  // namespace kestrano::system
