// Saving and loading a party.
#include "party/SavedParty.h"

#include <algorithm>
#include <optional>

#include "party/FileIo.h"
#include "party/ItemReader.h"
#include "party/NameRules.h"
#include "party/Progression.h"

namespace kestrano {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::optional<bool> readFlag(std::string_view item) {
  if (item == kSolvedFlag) {
    return true;
  }
  if (item == kUnsolvedFlag) {
    return false;
  }
  return std::nullopt;
}

}  // namespace

std::string partyFilePath(const std::string& dataFolder, std::string_view partyName) {
  return dataFolder + partyFileName(partyName);
}

bool saveParty(const GameState& state) {
  if (!isUsablePartyName(state.partyName)) {
    return false;
  }
  return writeFileAtomically(partyFilePath(state.dataFolder, state.partyName), formatParty(state));
}

bool loadParty(GameState& state) {
  std::optional<std::string> bytes;
  if (isUsablePartyName(state.partyName)) {
    bytes = readWholeFile(partyFilePath(state.dataFolder, state.partyName));
  }
  if (!bytes) {
    clearPartySolved(state);
    return false;
  }
  return loadPartyFrom(*bytes, state);
}

bool createPartyFile(const std::string& dataFolder, std::string_view partyName) {
  return isUsablePartyName(partyName) && createNewEmptyFile(partyFilePath(dataFolder, partyName));
}

std::string formatParty(const GameState& state) {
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

bool loadPartyFrom(std::string_view bytes, GameState& state) {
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
