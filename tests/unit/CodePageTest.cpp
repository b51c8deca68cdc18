// The single-byte code page of the player's files: conversion both ways and upper-casing.
#include "words/CodePage.h"

#include <gtest/gtest.h>

namespace kestrano::codepage {
namespace {

struct Conversion {
  const char* utf8;
  const char* cp1252;
};

TEST(CodePage, ConvertsBothWays) {
  const Conversion cases[] = {
      {"ANNE", "ANNE"},
      {"\xC3\xA9l\xC3\xA8ve", "\xE9l\xE8ve"},  // élève
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                         // euro sign
      {"\xC5\x93uvre", "\x9Cuvre"},  // œuvre
      {"\xC5\xB8", "\x9F"},          // Ÿ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fromUtf8(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(toUtf8(c.cp1252), c.utf8) << c.utf8;
  }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(fromUtf8("a\xE4\xB8\xAD"
                     "b"),
            "a?b");                              // a CJK character
  EXPECT_EQ(fromUtf8("\xF0\x9F\x98\x80"), "?");  // an emoji
  EXPECT_EQ(fromUtf8("x\xC3"), "x?");            // truncated sequence
  EXPECT_EQ(fromUtf8("\xFF"), "?");              // not UTF-8 at all
}

TEST(CodePage, UpperCasesAccentedLetters) {
  EXPECT_EQ(toUpper("\xE9lo\xEFse \x9C\xFF"), "\xC9LO\xCFSE \x8C\x9F");  // éloïse œÿ
  EXPECT_EQ(toUpper("\xF7\xDF"), "\xF7\xDF");  // ÷ and ß have no capital
}

}  // namespace
}  // namespace kestrano::codepage
