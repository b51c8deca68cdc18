// Feeds arbitrary bytes, as the clipboard could hold them, to the rules a pasted name keeps:
// what a name box takes from them, the player's name and the party name made of the box's text.
// Each promise of those rules is checked on every input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/NameRules.h"
#include "rules/PlayerData.h"
#include "words/CodePage.h"

namespace {

void require(bool promise) {
  if (!promise) {
    __builtin_trap();
  }
}

bool onlyNameCharacters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), kestrano::isNameCharacter);
}

// UTF-8 characters: every byte but a continuation byte starts one, malformed or not.
std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrano;
  const std::string_view pasted(reinterpret_cast<const char*>(data), size);
  const std::string kept = nameCharactersFromTyped(pasted);
  require(onlyNameCharacters(kept));
  require(kept.size() <= characterCount(pasted));
  // A name copied out of a box and pasted back is the same name.
  require(nameCharactersFromTyped(codepage::toUtf8(kept)) == kept);

  // Pasted into an empty box, which holds as many characters as a name may have.
  const std::string box = kept.substr(0, kNameLength);

  const std::string player = playerNameFromTyped(box);
  require(player.size() <= static_cast<std::size_t>(kNameLength));
  require(onlyNameCharacters(player));
  require(player.empty() || (player.front() != ' ' && player.back() != ' '));
  require(codepage::toUpper(player) == player);

  const PartyNameCheck party = checkPartyName(box, {});
  require(party.name.size() <= static_cast<std::size_t>(kNameLength));
  require((party.verdict == PartyNameVerdict::Empty) == party.name.empty());
  require((party.verdict == PartyNameVerdict::Accepted) == isUsablePartyName(party.name));
  if (party.verdict == PartyNameVerdict::Accepted) {
    // The party's file names it: the file name holds no folder and reads back to the name.
    const std::string file = partyFileName(party.name);
    require(file.find('/') == std::string::npos && file.find('\0') == std::string::npos);
    require(partyNameFromFileName(file) == party.name);
    // The same name is refused once its file is there, in any letter case.
    const std::string taken = partyFileName(codepage::toUpper(party.name));
    require(checkPartyName(box, {taken}).verdict == PartyNameVerdict::Refused);
  }
  return 0;
}
