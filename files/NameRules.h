// The rules for the names the player types: the player's name and the name of a saved party,
// and how a party name becomes a file name. Names are in the single-byte code page of the files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrano {

inline constexpr const char* kPartyExtension = ".sks";
inline constexpr const char* kPartyPattern = "*.sks";

// Whether a name text box takes this character: no control character, and no double quote,
// which could not be stored inside the quoted items of the files.
bool isNameCharacter(char c);

// What a name text box takes from text typed or pasted (UTF-8): the characters the code page
// holds and a name may hold, in their order; the others, and malformed bytes, are left out rather
// than turned into something the player did not type. The box's length limit is its own.
std::string nameCharactersFromTyped(std::string_view utf8);

// The player's name from the typed text: at most 16 characters as the text box holds them,
// without surrounding spaces, upper-cased (accented letters included); may be empty.
std::string playerNameFromTyped(std::string_view typed);

// Whether a party name can name a file of its own inside the scores folder: not empty, at most 16
// characters, not "." or "..", and no path separator, control character or double quote.
bool isUsablePartyName(std::string_view name);

enum class PartyNameVerdict {
  Empty,     // nothing typed: the dialog does nothing
  Refused,   // unusable or already taken: the dialog warns
  Accepted,  // `name` may be given to the party
};

struct PartyNameCheck {
  PartyNameVerdict verdict = PartyNameVerdict::Empty;
  std::string name;  // the typed text without surrounding spaces, case kept
};

// Checks a typed party name against the party files present (names on disk, as a file list
// gives them); a name taken by another file in any letter case is refused.
PartyNameCheck checkPartyName(std::string_view typed, const std::vector<std::string>& partyFiles);

// The file name of a party on disk: its name in UTF-8, then ".sks".
std::string partyFileName(std::string_view partyName);
// The party name of a file on disk: back to the code page, without the ".sks" ending.
std::string partyNameFromFileName(std::string_view fileName);

}  // namespace kestrano
