// The player-name and party-name rules.
#include "files/NameRules.h"

#include <algorithm>
#include <cstring>

#include "rules/PlayerData.h"
#include "words/CodePage.h"

namespace kestrano {
namespace {

constexpr unsigned char kDelete = 0x7F;

std::string_view trimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  // Only spaces are trimmed, not tabs; a text of spaces only becomes empty.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text box holds no more than 16 characters.
std::string_view asTyped(std::string_view typed) {
  // The cut comes before any character is dropped, so dropped characters still count toward the
  // 16.
  return typed.substr(0, kNameLength);
}

// Bytes that the code page leaves undefined have no character to name a file with.
bool isUndefinedInCodePage(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace

bool isNameCharacter(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Bytes from 0x80 up are taken, so the code page's letters pass.
  return b >= 0x20 && b != kDelete && c != '"';
}

std::string nameCharactersFromTyped(std::string_view utf8) {
  std::string kept;
  for (const char c : codepage::fromUtf8HeldOnly(utf8)) {
    if (isNameCharacter(c)) {
      kept += c;
    }
  }
  return kept;
}

std::string playerNameFromTyped(std::string_view typed) {
  std::string kept;
  for (const char c : asTyped(typed)) {
    if (isNameCharacter(c)) {
      kept += c;
    }
  }
  // Trimming comes after filtering, so spaces left next to a dropped character are trimmed too.
  return codepage::toUpper(trimSpaces(kept));
}

bool isUsablePartyName(std::string_view name) {
  // The length is counted in bytes, which are characters in the single-byte code page.
  if (name.empty() || name.size() > static_cast<std::size_t>(kNameLength) || name == "." ||
      name == "..") {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](char c) {
    return isNameCharacter(c) && c != '/' && c != '\\' &&
           !isUndefinedInCodePage(static_cast<unsigned char>(c));
  });
}

PartyNameCheck checkPartyName(std::string_view typed, const std::vector<std::string>& partyFiles) {
  PartyNameCheck check;
  check.name = std::string(trimSpaces(asTyped(typed)));
  if (check.name.empty()) {
    return check;
  }
  // Every early return from here on refuses the name; only the end accepts it.
  check.verdict = PartyNameVerdict::Refused;
  if (!isUsablePartyName(check.name)) {
    return check;
  }
  const std::string wanted = codepage::toUpper(check.name + kPartyExtension);
  for (const auto& file : partyFiles) {
    // Names on disk are UTF-8: each one is turned back into the code page and upper-cased before
    // comparing. For example, "abc" is refused when "ABC.sks" is present.
    if (codepage::toUpper(codepage::fromUtf8(file)) == wanted) {
      return check;
    }
  }
  check.verdict = PartyNameVerdict::Accepted;
  return check;
}

std::string partyFileName(std::string_view partyName) {
  return codepage::toUtf8(partyName) + kPartyExtension;
}

std::string partyNameFromFileName(std::string_view fileName) {
  const std::size_t extension = std::strlen(kPartyExtension);
  // The ending is removed without checking that it is ".sks"; a name shorter than the ending is
  // kept whole.
  if (fileName.size() >= extension) {
    fileName.remove_suffix(extension);
  }
  return codepage::fromUtf8(fileName);
}

}  // namespace kestrano
