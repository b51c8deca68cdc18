// The names the player types: the player's name and the name of a saved party.
#include "files/NameRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrano {
namespace {

TEST(NameRules, PlayerNameIsTrimmedUpperCasedAndShort) {
  struct Case {
    std::string typed;
    std::string name;
  };
  const Case cases[] = {
      {"  anne  ", "ANNE"},
      {"\xE9lodie \xE0 no\xEBl", "\xC9LODIE \xC0 NO\xCBL"},  // élodie à noël
      {"jean-fran\xE7ois du pont", "JEAN-FRAN\xC7OIS DU"},   // the box holds 16 characters
      {"", ""},
      {"     ", ""},
      {"o\"neil", "ONEIL"},
      {"tab\there", "TABHERE"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(playerNameFromTyped(c.typed), c.name) << c.typed;
  }
}

TEST(NameRules, NameBoxesRefuseQuotesAndControlCharacters) {
  EXPECT_FALSE(isNameCharacter('"'));
  EXPECT_FALSE(isNameCharacter('\n'));
  EXPECT_FALSE(isNameCharacter('\x7F'));
  EXPECT_TRUE(isNameCharacter('\''));
  EXPECT_TRUE(isNameCharacter('\xE9'));
  EXPECT_TRUE(isNameCharacter(','));
}

TEST(NameRules, PartyNameChecks) {
  // Names on disk, as the file list gives them: UTF-8.
  const std::vector<std::string> files = {"Partie.sks", "\xC3\x89t\xC3\xA9.sks"};  // Été.sks
  struct Case {
    std::string typed;
    PartyNameVerdict verdict;
    std::string name;
  };
  using enum PartyNameVerdict;
  const Case cases[] = {
      {"  Ma partie  ", Accepted, "Ma partie"},
      {"", Empty, ""},
      {"    ", Empty, ""},
      {"PARTIE", Refused, "PARTIE"},           // taken, in another letter case
      {"\xE9t\xE9", Refused, "\xE9t\xE9"},     // été: taken, accents compared in capitals
      {"Partie.sks", Accepted, "Partie.sks"},  // would be Partie.sks.sks
      {"-vite", Accepted, "-vite"},
      {"a/b", Refused, "a/b"},
      {"a\\b", Refused, "a\\b"},
      {".", Refused, "."},
      {"..", Refused, ".."},
      {"..x", Accepted, "..x"},
      {"dit \"oui\"", Refused, "dit \"oui\""},
      {"ligne\nsuite", Refused, "ligne\nsuite"},
      {"un\x81nom", Refused, "un\x81nom"},  // a byte with no character
      {"Une tr\xE8s longue partie", Accepted, "Une tr\xE8s longue"},
  };
  for (const auto& c : cases) {
    const PartyNameCheck check = checkPartyName(c.typed, files);
    EXPECT_EQ(check.verdict, c.verdict) << c.typed;
    EXPECT_EQ(check.name, c.name) << c.typed;
  }
}

TEST(NameRules, PartyNamesBecomeUtf8FileNamesAndBack) {
  EXPECT_EQ(partyFileName("\xC9t\xE9 2024"), "\xC3\x89t\xC3\xA9 2024.sks");
  EXPECT_EQ(partyNameFromFileName("\xC3\x89t\xC3\xA9 2024.sks"), "\xC9t\xE9 2024");
  EXPECT_EQ(partyNameFromFileName("Partie.sks"), "Partie");
}

}  // namespace
}  // namespace kestrano
