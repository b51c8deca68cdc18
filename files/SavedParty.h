// Saved parties: one file per party in the scores folder, holding the player's name on its first
// line and one solved flag per tableau on the lines after it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "files/FileWriting.h"
#include "rules/PlayerData.h"

namespace kestrano {

inline constexpr const char* kSolvedFlag = "#TRUE#";
inline constexpr const char* kUnsolvedFlag = "#FALSE#";

// Where the party called `partyName` is kept: `dataFolder` + its file name.
std::string partyFilePath(const std::string& dataFolder, std::string_view partyName);

// The ending added to a damaged party file kept aside: no file list of parties shows it and no
// save writes it.
inline constexpr const char* kDamagedEnding = ".damaged";

// Replaces the file of `partyName` with `playerName` and the solved flags of the catalogue's
// tableaux. Not done when the name is unusable or the file could not be written (with the reason,
// for the player's notice, and a warning that says it); a previous file is then left whole. A
// file that `loadParty` found damaged is first kept aside (see kDamagedEnding), as a warning says;
// if it cannot be kept, it is not replaced either. The save writes through a link only into a
// party file.
[[nodiscard]] Written saveParty(PlayerData& state);

// Reads the file of `partyName` into `playerName` and `partySolved`. When the file is missing or
// cannot be read to its end, the party starts again with no tableau solved (`playerName` keeps
// the file's first line if it was read); returns false then. A file that stands but cannot be
// read, is damaged, or is far larger than any party file, is noted in `damagedPartyFile`.
bool loadParty(PlayerData& state);

// Makes the empty file that reserves a new party's name; false if the name is taken or the file
// cannot be made.
bool createPartyFile(const std::string& dataFolder, std::string_view partyName);

// The same, saying why: std::errc::file_exists for a taken name, std::errc::invalid_argument for
// an unusable one, else why the folder takes no new file.
bool createPartyFile(const std::string& dataFolder, std::string_view partyName,
                     std::error_code& error);

// Takes back the empty file that reserved the name of a party whose first save failed, so that
// the name does not list as a saved party. A file that holds anything is left as it is.
void releasePartyFile(const std::string& dataFolder, std::string_view partyName);

// The bytes of the party file for `state`.
std::string formatParty(const PlayerData& state);

// Reads party-file bytes into `state`, with the same fallback as `loadParty`.
bool loadPartyFrom(std::string_view bytes, PlayerData& state);

// Whether the bytes are a whole party file: a name line and a solved flag a line. A save writes
// through a link only to such a file.
bool isPartyFile(std::string_view bytes);

}  // namespace kestrano
