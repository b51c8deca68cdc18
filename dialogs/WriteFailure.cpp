// The reasons a write of the player's files fails, and the words that tell them.
#include "dialogs/WriteFailure.h"

#include <cerrno>

namespace kestrano::dialogs {
namespace {

struct Reason {
  WriteFailure why;
  const char* words;
};
constexpr Reason kReasons[] = {
    // TRANSLATORS: why a file of the player's could not be written. Each is also shown alone in
    // the warning of the party name's dialog, which holds two short lines.
    {WriteFailure::ReadOnly, translatable("Le disque est en lecture seule.")},
    {WriteFailure::NoRights, translatable("Le dossier est protégé en écriture.")},
    {WriteFailure::DiskFull, translatable("Le disque est plein.")},
    {WriteFailure::FolderMissing, translatable("Le dossier des scores est introuvable.")},
    {WriteFailure::Unreadable, translatable("Le fichier des meilleurs temps n'a pas pu être lu.")},
};
constexpr const char* kOtherReason = translatable("Le fichier n'a pas pu être écrit.");

}  // namespace

WriteFailure writeFailureOf(std::error_code error) {
  if (error.category() != std::system_category() && error.category() != std::generic_category()) {
    return WriteFailure::Other;
  }
  switch (error.value()) {
    case EROFS: return WriteFailure::ReadOnly;
    case EACCES:
    case EPERM: return WriteFailure::NoRights;
    // A limit on the size of the player's files stops a write as a full disk does.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::DiskFull;
    case ENOENT:
    case ENOTDIR: return WriteFailure::FolderMissing;
    default: return WriteFailure::Other;
  }
}

bool folderRefuses(WriteFailure why) {
  return why == WriteFailure::ReadOnly || why == WriteFailure::NoRights ||
         why == WriteFailure::DiskFull || why == WriteFailure::FolderMissing;
}

const char* writeFailureWords(WriteFailure why) {
  for (const Reason& r : kReasons) {
    if (r.why == why) {
      return r.words;
    }
  }
  return kOtherReason;
}

std::string echecText(const Translations& tr, UnsavedFile what, WriteFailure why) {
  const char* unsaved = what == UnsavedFile::BestTimes
                            ? translatable("Les meilleurs temps n'ont pas pu être enregistrés.")
                            : translatable("La partie n'a pas pu être enregistrée.");
  return std::string(tr(unsaved)) + "\n" + std::string(tr(writeFailureWords(why)));
}

}  // namespace kestrano::dialogs
