// The naming and choosing dialogs of saved parties, beside what they decide on their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrano::dialogs {

// How long frmNomPartie shows its warning over a refused name; nothing is handled meanwhile.
inline constexpr int kRefusedNameWarningMs = 3000;

// Whether frmFile offers a party file found in the scores folder: only one whose name is a
// usable party name that leads back to this very file. A longer name, or one with a character
// the code page cannot hold, would load as another party and save under another name, so the
// player's progress would be lost.
bool isListedPartyFile(std::string_view fileName);

// How many of these party files frmFile would list.
int listedPartyCount(const std::vector<std::string>& files);

}  // namespace kestrano::dialogs
