// Why a file of the player's could not be written, in the words the player is told it with:
// frmEchec says what was not kept and why, and frmNomPartie says why the folder takes no new
// party where the name itself is not at fault.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "words/Translations.h"

namespace kestrano::dialogs {

enum class WriteFailure : std::uint8_t {
  ReadOnly,       // the disk takes no writing at all
  NoRights,       // the player may not write in the folder
  DiskFull,       // no room left, or no more allowed to the player
  FolderMissing,  // the scores folder is gone
  Unreadable,     // the best-times file could not be read at start, so it is never written over
  Other,
};

// What was not written.
enum class UnsavedFile : std::uint8_t { BestTimes, Party };

// The reason a system error stands for.
WriteFailure writeFailureOf(std::error_code error);

// Whether the reason lies with the folder, whatever name a file is given there.
bool folderRefuses(WriteFailure why);

// The reason in French, one short sentence (the game shows its translation).
const char* writeFailureWords(WriteFailure why);

// The words of frmEchec's label: what was not written, then why, each in the language `tr` gives.
std::string echecText(const Translations& tr, UnsavedFile what, WriteFailure why);

}  // namespace kestrano::dialogs
