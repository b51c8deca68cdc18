// The folder the program's file lies in, and the folder its pictures, sounds and help are in: the
// same folder in the build tree, the shared data folder once the game is installed.
#pragma once

#include <string>

namespace kestrano::system {

// Where the installed game keeps its data, seen from the program's folder: the program lies in
// <prefix>/games and its pictures, sounds, fonts and pages in <prefix>/share/games/kestrano, as
// Debian lays out its games. The install rules put the files there.
inline constexpr const char* kInstalledDataFromProgram = "../share/games/kestrano";
// Where the installed game's translation catalogues are, seen from the program's folder: among
// every program's, in <prefix>/share/locale/<language>/LC_MESSAGES, where the system's tools
// (and the player's choice of languages to keep) find them.
inline constexpr const char* kInstalledLocaleFromProgram = "../share/locale";

// The folder of the running program's file.
std::string programFolder();

// The folder with exactly one trailing separator ("/games/kestrano/" for "/games/kestrano" and
// for "/games/kestrano/"; "/" for the root).
std::string withTrailingSeparator(std::string folder);

// The folder of the game's data for a program in `program`, with one trailing separator. `marker`
// names an entry every data folder has (the pictures' folder): when it lies beside the program,
// as in the build tree, the data is there; else when it lies in the installed data folder, the
// data is there; else the program's own folder, where the game goes on with what it finds.
std::string gameDataFolder(const std::string& program, const std::string& marker);

// The folder of the game's catalogues, with one trailing separator, for a program in `program`
// whose data gameDataFolder found in `dataFolder`: `buildLocale` inside the data when that lies
// beside the program (the build tree, or a copy of it), the system's locale folder when the data
// is the installed one.
std::string gameLocaleFolder(const std::string& program, const std::string& dataFolder,
                             const std::string& buildLocale);

}  // namespace kestrano::system
