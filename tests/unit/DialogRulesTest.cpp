// What the dialogs decide from plain values: how a best time reads on the notice and in the
// list, which party files the load dialog offers, and what a choice dialog's Tag stands for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dialogs/BestTimeTexts.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/Dialogs.h"
#include "dialogs/Naming.h"
#include "game/GameState.h"

namespace kestrano::dialogs {
namespace {

TEST(BestTimeTexts, TimesReadWithOneSpaceBeforeTheMinutesAndTwoDigitSeconds) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {125, " 2min 05s"},  {59, " 0min 59s"},   {0, " 0min 00s"},
      {600, " 10min 00s"}, {900, " 15min 00s"}, {3599, " 59min 59s"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(formatTime(seconds), text) << seconds;
  }
}

TEST(BestTimeTexts, ListLinesToTheCharacter) {
  struct Case {
    int tableau;
    std::int32_t seconds;
    std::string name;
    std::string line;
  };
  const Case cases[] = {
      {7, 125, "MARIE           ", " 007 :  2min 05s  MARIE           "},
      {399, 600, "ANNE-SOPHIE DUPO", " 399 :  10min 00s  ANNE-SOPHIE DUPO"},
      {0, 59, "L\xC9O             ", " 000 :  0min 59s  L\xC9O             "},
      // Without a holder only the number shows, whatever time is stored.
      {42, 900, kNoHolder, " 042"},
      {42, 37, kNoHolder, " 042"},
      // A blank name is nobody's record, not a holder called sixteen spaces.
      {5, 120, "                ", " 005"},
      {5, 120, "", " 005"},
      // A stored name is a fixed 16-character text: a short one reads padded.
      {12, 61, "BOB", " 012 :  1min 01s  BOB             "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listLine(c.tableau, c.seconds, c.name), c.line) << c.tableau << " " << c.name;
  }
}

TEST(BestTimeTexts, NoticeDigitsHoldOneMinuteDigit) {
  struct Case {
    std::int32_t seconds;
    std::array<int, 3> digits;
  };
  const Case cases[] = {
      {47, {0, 4, 7}},
      {125, {2, 0, 5}},
      {0, {0, 0, 0}},
      {60, {1, 0, 0}},
      {599, {9, 5, 9}},
      // The minutes place holds one digit: from 600 s on the notice shows its largest time.
      {600, {9, 5, 9}},
      {900, {9, 5, 9}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bestNoticeDigits(c.seconds), c.digits) << c.seconds;
  }
}

TEST(PartyFileChoice, OnlyFilesThatLoadAndSaveUnderTheSameNameAreOffered) {
  const std::pair<const char*, bool> cases[] = {
      {"ANNE.sks", true},
      {"Ma partie.sks", true},
      {"Zo\xC3\xA9.sks", true},               // é is in the code page
      {"Sixteen chars ok.sks", true},         // 16 characters
      {"Seventeen chars!!.sks", false},       // 17: the name could not be typed again
      {"\xCE\xA9mega.sks", false},            // Ω is not in the code page
      {"caf\xC3\xA9\xE2\x82\xAC.sks", true},  // € is
      {"bad\xFFutf8.sks", false},             // not UTF-8 at all
      {".sks", false},                        // no name
      {"quote\".sks", false},                 // cannot be written in a party file
  };
  for (const auto& [file, listed] : cases) {
    EXPECT_EQ(isListedPartyFile(file), listed) << file;
  }
}

TEST(ChoiceAnswer, ADialogHiddenWithoutAButtonGivesTheCancellingAnswer) {
  struct Case {
    DialogId which;
    std::optional<Answer> clicked;
    Answer answer;
  };
  const Case cases[] = {
      {DialogId::frmAbandon, Answer::Rejouer, Answer::Rejouer},
      {DialogId::frmQuit, Answer::Oui, Answer::Oui},
      {DialogId::frmChoix, Answer::ChargerPartie, Answer::ChargerPartie},
      {DialogId::frmChoix, std::nullopt, Answer::NouvellePartie},
      {DialogId::frmQuit, std::nullopt, Answer::Non},
      {DialogId::frmAbandon, std::nullopt, Answer::Annuler},
      {DialogId::frmPerdu, std::nullopt, Answer::Annuler},
      {DialogId::frmSauvePartie, std::nullopt, Answer::Non},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choiceAnswer(c.which, c.clicked), c.answer) << dialogLayout(c.which).name;
  }
}

}  // namespace
}  // namespace kestrano::dialogs
