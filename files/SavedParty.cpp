// Saving and loading a party.
#include "files/SavedParty.h"

#include <algorithm>
#include <optional>

#include "files/ItemReader.h"
#include "files/NameRules.h"
#include "rules/Progression.h"
#include "system/FileReplacement.h"
#include "words/CodePage.h"

namespace kestrano {
namespace {

constexpr const char* kLineEnd = "\r\n";
// A little above the largest party file: a quoted name of 16 characters and a flag for every slot.
constexpr std::size_t kMostPartyBytes = 8 * 1024;
static_assert(kMostPartyBytes > 2 + 16 + 2 + kTableauSlots * 9);

constexpr FileKind kPartyKind{kMostPartyBytes, isPartyFile};

std::optional<bool> readFlag(std::string_view item) {
  if (item == kSolvedFlag) {
    return true;
  }
  if (item == kUnsolvedFlag) {
    return false;
  }
  return std::nullopt;
}

// Before the first save over a party file that was found damaged, the old file is kept aside, as
// a warning in `out` says; false when it stands but cannot be kept, and must then not be replaced
// either.
bool keepDamagedFile(PlayerData& state, const std::string& path, Written& out) {
  if (state.damagedPartyFile.empty() || state.damagedPartyFile != path) {
    return true;
  }
  // What the file holds now is kept as a copy; a file that cannot be read moves aside whole.
  std::error_code readError;
  const std::optional<std::string> bytes = system::readWholeFile(path, readError, kMostPartyBytes);
  const auto kept = system::keepFileAside(path, bytes, kDamagedEnding, out.error);
  if (!kept && out.error != std::errc::no_such_file_or_directory) {
    return false;
  }
  if (kept) {
    // TRANSLATORS: on the terminal: a copy of a party file that could not be read is kept.
    out.warnings.push_back({translatable("Kestrano : le fichier de partie abîmé {file} est gardé "
                                         "sous le nom {kept}."),
                            {{"file", path}, {"kept", *kept}}});
  }
  state.damagedPartyFile.clear();
  return true;
}

}  // namespace

std::string partyFilePath(const std::string& dataFolder, std::string_view partyName) {
  return dataFolder + partyFileName(partyName);
}

Written saveParty(PlayerData& state) {
  Written out;
  if (!isUsablePartyName(state.partyName)) {
    out.error = std::make_error_code(std::errc::invalid_argument);
  } else {
    const std::string path = partyFilePath(state.dataFolder, state.partyName);
    if (keepDamagedFile(state, path, out) &&
        writeFileAtomically(path, formatParty(state), out.error, kPartyKind)) {
      out.error.clear();
      return out;
    }
  }
  // The player would otherwise believe the party saved.
  out.done = false;
  // TRANSLATORS: on the terminal; {reason} is the system's own words.
  out.warnings.push_back({translatable("Kestrano : la partie « {name} » n'a pas pu être sauvée "
                                       "dans {folder} ({reason})."),
                          {{"name", codepage::toUtf8(state.partyName)},
                           {"folder", state.dataFolder},
                           {"reason", out.error.message()}}});
  return out;
}

bool loadParty(PlayerData& state) {
  std::optional<std::string> bytes;
  std::string path;
  std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
  if (isUsablePartyName(state.partyName)) {
    path = partyFilePath(state.dataFolder, state.partyName);
    bytes = system::readWholeFile(path, error, kMostPartyBytes);
  }
  state.damagedPartyFile.clear();
  if (!bytes) {
    if (error != std::errc::no_such_file_or_directory) {
      state.damagedPartyFile = path;  // it stands there, but cannot be read
    }
    clearPartySolved(state);
    return false;
  }
  const bool whole = loadPartyFrom(*bytes, state);
  // An empty file only reserves the name: there is nothing in it to keep.
  if (!whole && !bytes->empty()) {
    state.damagedPartyFile = path;
  }
  return whole;
}

bool createPartyFile(const std::string& dataFolder, std::string_view partyName) {
  std::error_code error;
  return createPartyFile(dataFolder, partyName, error);
}

bool createPartyFile(const std::string& dataFolder, std::string_view partyName,
                     std::error_code& error) {
  if (!isUsablePartyName(partyName)) {
    error = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  return system::createNewEmptyFile(partyFilePath(dataFolder, partyName), error);
}

void releasePartyFile(const std::string& dataFolder, std::string_view partyName) {
  if (!isUsablePartyName(partyName)) {
    return;
  }
  system::removeEmptyFile(partyFilePath(dataFolder, partyName));
}

std::string formatParty(const PlayerData& state) {
  std::string name = state.playerName;
  // A double quote would end the quoted name early and garble the first line.
  std::replace(name.begin(), name.end(), '"', '\'');
  std::string bytes = '"' + name + '"' + kLineEnd;
  const int count = std::clamp(state.layoutCount, 0, kTableauSlots);
  for (int t = 0; t < count; ++t) {
    bytes += state.partySolved[t] ? kSolvedFlag : kUnsolvedFlag;
    bytes += kLineEnd;
  }
  return bytes;
}

namespace {

// Reads the rest of the text; true when nothing but blank lines was left.
bool onlyBlankLinesLeft(ItemReader& reader) {
  while (!reader.atEnd()) {
    if (!reader.next().empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool isPartyFile(std::string_view bytes) {
  // As the game writes it: the quoted name on its own line, then at least one flag.
  const auto firstLineEnd = bytes.find(kLineEnd);
  if (bytes.empty() || bytes.front() != '"' || firstLineEnd == std::string_view::npos ||
      firstLineEnd < 2 || bytes[firstLineEnd - 1] != '"' || firstLineEnd + 2 == bytes.size()) {
    return false;
  }
  PlayerData scratch;
  return loadPartyFrom(bytes, scratch);
}

bool loadPartyFrom(std::string_view bytes, PlayerData& state) {
  ItemReader reader(bytes);
  if (reader.atEnd()) {
    clearPartySolved(state);
    return false;
  }
  state.playerName.assign(reader.next());
  // A file with fewer flags than tableaux leaves the others as they were.
  auto solved = state.partySolved;
  for (int t = 0; !reader.atEnd(); ++t) {
    const std::string_view item = reader.next();
    if (item.empty() && onlyBlankLinesLeft(reader)) {
      break;  // blank lines after the last flag (an editor's extra line end) end the file
    }
    const auto flag = t < kTableauSlots ? readFlag(item) : std::nullopt;
    if (!flag) {
      clearPartySolved(state);
      return false;
    }
    solved[t] = *flag;
  }
  state.partySolved = solved;
  return true;
}

}  // namespace kestrano
