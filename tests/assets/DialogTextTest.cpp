// The words of every dialog, menu and title strip, checked against the game's own French texts
// (accents and punctuation included), and each button's click area and answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "game/MenuLayout.h"
#include "tools/pictures/MenuTexts.h"

namespace kestrano::testing {
namespace {

using dialogs::DialogId;

// Splits at every '\n', so the result always has at least one element: "a\nb" gives {"a", "b"}, ""
// gives {""}, and a trailing '\n' gives a final empty line.
std::vector<std::string> lines(const char* text) {
  std::vector<std::string> out;
  std::string s(text);
  size_t start = 0, end;
  while ((end = s.find('\n', start)) != std::string::npos) {
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  out.push_back(s.substr(start));
  return out;
}

// Turns each line break into one space, so a text painted over several lines compares as one
// sentence: "a\nb" becomes "a b".
std::string joined(const char* text) {
  std::string s(text);
  for (char& c : s) {
    if (c == '\n') c = ' ';
  }
  return s;
}

// The button of a dialog with this click-area name, or nullptr: the table read by its names.
const dialogs::Button* findButton(const dialogs::DialogLayout& dialog, std::string_view name) {
  // Returns the first button with that name, so a layout with two buttons of the same name only
  // ever shows the first.
  for (const dialogs::Button& b : dialog.buttons) {
    if (name == b.name) return &b;
  }
  return nullptr;
}

using A = dialogs::Answer;

// One expected button, found in the layout by its click-area name; its rectangle is compared field
// by field and its label with STREQ.
struct ExpectedButton {
  const char* area;
  geometry::Box rect;
  const char* label;
  std::optional<dialogs::Answer> answer;  // none: no fixed answer
};

// One expected dialog; texts follow the order of the layout's texts, while buttons are matched by
// name, so their order here is free.
struct ExpectedDialog {
  DialogId id;
  const char* name;
  std::vector<std::vector<std::string>> texts;  // each painted text, line by line
  std::vector<ExpectedButton> buttons;
};

// Built once on the first call; each entry names one dialog, and the list must be as long as
// kDialogCount for the first test to go on.
const std::vector<ExpectedDialog>& expectedDialogs() {
  static const std::vector<ExpectedDialog> all = {
      {DialogId::frmChoix,
       "frmChoix",
       {},
       {{"imgNew", {80, 119, 160, 41}, "Nouvelle partie", A::NouvellePartie},
        {"imgLoad", {81, 170, 159, 40}, "Charger partie", A::ChargerPartie}}},
      {DialogId::frmQuit,
       "frmQuit",
       {{"Voulez-vous vraiment", "quitter le jeu ?"}},
       {{"imgOui", {60, 181, 81, 41}, "Oui", A::Oui},
        {"imgNon", {181, 178, 80, 43}, "Non", A::Non}}},
      {DialogId::frmAbandon,
       "frmAbandon",
       {},
       {{"imgOui", {80, 120, 160, 40}, "Abandonner", A::Abandonner},
        {"imgTrois", {80, 170, 161, 40}, "Rejouer", A::Rejouer},
        {"imgNon", {80, 220, 160, 40}, "Annuler", A::Annuler}}},
      {DialogId::frmPerdu,
       "frmPerdu",
       {{"Désolé, le temps imparti", "est dépassé."}},
       {{"imgTrois", {80, 169, 161, 40}, "Rejouer", A::Rejouer},
        {"imgNon", {80, 218, 160, 40}, "Annuler", A::Annuler}}},
      {DialogId::frmPause, "frmPause", {}, {{"imgOui", {81, 140, 159, 40}, "Pause", std::nullopt}}},
      {DialogId::frmFini,
       "frmFini",
       {{"Partie terminée,", "tous les tableaux", "ont été résolus."},
        {"Choisissez une autre partie"}},
       {}},
      {DialogId::frmBest,
       "frmBest",
       {{"min"}, {"s"}, {"Vous venez d'établir", "le meilleur temps", "pour ce tableau"}},
       {}},
      {DialogId::frmListeBest,
       "frmListeBest",
       {{"Meilleurs temps"}},
       {{"Image1", {396, 0, 22, 23}, "x", std::nullopt}}},
      {DialogId::frmSauvePartie,
       "frmSauvePartie",
       {{"Voulez-vous sauver", "les données", "de votre partie ?"}},
       {{"imgOui", {60, 181, 81, 41}, "Oui", A::Oui},
        {"imgNon", {181, 178, 80, 43}, "Non", A::Non}}},
      {DialogId::frmNom,
       "frmNom",
       {{"Entrez votre nom"}},
       {{"imgLoad", {80, 220, 159, 40}, "Valider", std::nullopt}}},
      {DialogId::frmNomPartie,
       "frmNomPartie",
       {{"Quel nom voulez-vous", "donner à cette partie ?"}},
       {{"imgLoad", {60, 210, 90, 40}, "Valider", std::nullopt},
        {"imgNon", {170, 210, 90, 40}, "Annuler", A::Annuler}}},
      {DialogId::frmFile,
       "frmFile",
       {},
       {{"imgOui", {60, 211, 90, 40}, "Charger", std::nullopt},
        {"imgNon", {170, 210, 90, 40}, "Annuler", A::Annuler}}},
  };
  return all;
}

TEST(DialogText, EveryDialogPaintsItsTextsAndButtonsAsWritten) {
  // A list with fewer or more entries than there are dialogs stops the test here.
  ASSERT_EQ(expectedDialogs().size(), static_cast<size_t>(dialogs::kDialogCount));
  for (const ExpectedDialog& e : expectedDialogs()) {
    SCOPED_TRACE(e.name);
    // The layout is fetched by id, so the name check below catches an entry whose id and name
    // disagree.
    const dialogs::DialogLayout* d = &dialogs::dialogLayout(e.id);
    EXPECT_STREQ(d->name, e.name);
    // Asserted first so the indexing of e.texts in the next loop stays in range.
    ASSERT_EQ(d->texts.size(), e.texts.size());
    // Comparing line by line means the line breaks must fall exactly where they are listed.
    for (size_t i = 0; i < d->texts.size(); ++i) EXPECT_EQ(lines(d->texts[i].text), e.texts[i]);
    // Equal counts, with each listed area found by name, leave no unlisted button on the dialog,
    // since each dialog's listed area names are distinct.
    ASSERT_EQ(d->buttons.size(), e.buttons.size());
    for (const ExpectedButton& b : e.buttons) {
      const dialogs::Button* button = findButton(*d, b.area);
      // ASSERT ends the whole test here, so later dialogs go unchecked once a button is missing.
      ASSERT_NE(button, nullptr) << b.area;
      EXPECT_STREQ(button->label, b.label);
      EXPECT_EQ(button->rect.x, b.rect.x) << b.area;
      EXPECT_EQ(button->rect.y, b.rect.y) << b.area;
      EXPECT_EQ(button->rect.w, b.rect.w) << b.area;
      EXPECT_EQ(button->rect.h, b.rect.h) << b.area;
      // Entries given as std::nullopt expect the button to carry no fixed answer.
      EXPECT_EQ(button->answer, b.answer) << b.area;
    }
  }
}

TEST(DialogText, WholeSentencesReadAsWrittenAcrossTheirLineBreaks) {
  // Each sentence is one painted text joined across its line breaks; it only has to match one of
  // its dialog's texts.
  const std::pair<DialogId, const char*> sentences[] = {
      {DialogId::frmQuit, "Voulez-vous vraiment quitter le jeu ?"},
      {DialogId::frmPerdu, "Désolé, le temps imparti est dépassé."},
      {DialogId::frmFini, "Partie terminée, tous les tableaux ont été résolus."},
      {DialogId::frmBest, "Vous venez d'établir le meilleur temps pour ce tableau"},
      {DialogId::frmSauvePartie, "Voulez-vous sauver les données de votre partie ?"},
      {DialogId::frmNomPartie, "Quel nom voulez-vous donner à cette partie ?"},
  };
  for (const auto& [id, sentence] : sentences) {
    const dialogs::DialogLayout& d = dialogs::dialogLayout(id);
    bool found = false;
    // The |= keeps found true once any text matches: on frmBest the texts "min" and "s" fail and
    // only the third matches.
    for (const dialogs::Text& t : d.texts) found |= joined(t.text) == sentence;
    EXPECT_TRUE(found) << d.name << ": " << sentence;
  }
}

// Controls are read by index, so the order of each dialog's controls is part of what is checked.
TEST(DialogText, TheNameDialogsCarryTheirFieldsAndWarning) {
  const dialogs::DialogLayout* nom = &dialogs::dialogLayout(DialogId::frmNom);
  const dialogs::DialogLayout* partie = &dialogs::dialogLayout(DialogId::frmNomPartie);
  const dialogs::DialogLayout* file = &dialogs::dialogLayout(DialogId::frmFile);
  // Each size is asserted before its controls are indexed, so a shorter list fails instead of
  // reading past its end.
  ASSERT_EQ(nom->controls.size(), 1u);
  EXPECT_EQ(nom->controls[0].rect.y, 150);
  EXPECT_EQ(nom->controls[0].maxLength, 16);
  ASSERT_EQ(partie->controls.size(), 2u);
  EXPECT_EQ(partie->controls[0].rect.y, 168);
  EXPECT_EQ(partie->controls[1].kind, dialogs::ControlKind::Label);
  EXPECT_STREQ(partie->controls[1].caption, "Ce nom ne convient pas ou est déjà utilisé.");
  EXPECT_EQ(partie->controls[1].rect.x, 36);
  EXPECT_EQ(partie->controls[1].rect.y, 109);
  EXPECT_EQ(partie->controls[1].rect.w, 252);
  EXPECT_EQ(partie->controls[1].rect.h, 55);
  ASSERT_EQ(file->controls.size(), 1u);
  EXPECT_EQ(file->controls[0].kind, dialogs::ControlKind::ListBox);
  EXPECT_EQ(file->controls[0].rect.x, 60);
  EXPECT_EQ(file->controls[0].rect.h, 134);
}

TEST(DialogText, TheMenusAndTitleStripReadAsWritten) {
  // Compared by index: the first six menu rows must come in this order; rows beyond the sixth are
  // not checked.
  const char* rows[] = {"Jouer", "Pause", "Abandon", "Meilleurs temps", "Quitter", "Aide"};
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_STREQ(menus::kMenuRows[i].text, rows[i]);
  }
  // The two words of the title strip's buttons and the game's name as painted.
  EXPECT_STREQ(pictures::kJeuButton, "Jeu");
  EXPECT_STREQ(pictures::kProposButton, "A propos");
  EXPECT_STREQ(pictures::kGameName, "Kestrano");
}

}  // namespace
}  // namespace kestrano::testing
