// The one table of the twelve dialogs: size, painted texts, buttons with their click areas and
// answers, text boxes, labels and lists. The picture generator paints every face from it and the
// dialog code lays its click areas from it, so a painted button and its click area cannot drift.
#pragma once

#include <string_view>

#include "game/GameState.h"
#include "game/Geometry.h"

namespace kestrano::dialogs {

struct Rect {
  int x, y, w, h;
};

// Light beige of text boxes, labels and the best-times list.
inline constexpr unsigned char kBeige[3] = {233, 224, 193};

// A painted, framed button with the invisible click area over it. `answer` is the text written
// into Tag; nullptr when the area writes no fixed answer (a typed or chosen name, or it only
// hides).
struct Button {
  const char* name;
  Rect rect;
  const char* label;
  const char* answer;
};

// Painted text: '\n' marks where the face breaks the line; the lines are centred horizontally on
// centreX and set between top and bottom.
struct Text {
  const char* text;
  int centreX;
  int top;
  int bottom;
};

enum class ControlKind { TextBox, Label, ListBox, Picture, DigitPlace };

// A control lying over the face; the face paints a field under each one.
struct Control {
  const char* name;
  ControlKind kind;
  Rect rect;
  const char* caption;  // a label's text, nullptr otherwise
  int fontPixels;       // 0 when the control draws no text
  int maxLength;        // characters a text box takes, 0 otherwise
};

inline constexpr int kMaxButtons = 5;
inline constexpr int kMaxTexts = 4;
inline constexpr int kMaxControls = 3;

struct DialogLayout {
  const char* name;
  int width;
  int height;
  bool emblem;  // the "?" emblem in its disc at the top centre
  Button buttons[kMaxButtons];
  int buttonCount;
  Text texts[kMaxTexts];
  int textCount;
  Control controls[kMaxControls];
  int controlCount;
};

// Where the "?" emblem's disc sits on the 320 by 320 faces that carry it.
inline constexpr Rect kEmblem{140, 60, 40, 45};

// Font sizes in pixels: 15.75 pt, 14.25 pt and 12 pt bold at 96 dots per inch.
inline constexpr int kNameFontPixels = 21;
inline constexpr int kFileListFontPixels = 19;
inline constexpr int kBestListFontPixels = 16;
inline constexpr int kNameMaxLength = kNameLength;

// The best-times list: title strip, list box and scroll strip with its four arrow buttons.
inline constexpr int kListeTitleHeight = 24;
inline constexpr Rect kListeScrollStrip{396, 24, 24, 437};
inline constexpr int kListeVisibleLines = 23;

// The scroll strip's painted arrow buttons, by y range in the strip's own pixels (both ends
// included), and how far a release there moves the first line shown. Elsewhere on the strip a
// release only redraws the list.
struct ScrollButton {
  const char* name;
  int top;
  int bottom;
  int step;
  int arrows;  // arrow heads painted: one for a line, two for a page
};
inline constexpr ScrollButton kListeScrollButtons[] = {
    {"pageUp", 0, 47, -22, 2},
    {"lineUp", 48, 95, -1, 1},
    {"lineDown", 340, 387, 1, 1},
    {"pageDown", 388, 435, 22, 2},
};

// A scroll button's rectangle on the face of the best-times list.
constexpr Rect scrollButtonRect(const ScrollButton& b) {
  return {kListeScrollStrip.x, kListeScrollStrip.y + b.top, kListeScrollStrip.w,
          b.bottom - b.top + 1};
}

// frmBest: the three places where the digits of the new best time are drawn.
inline constexpr Rect kBestMinutes{110, 122, 16, 20};
inline constexpr Rect kBestSecondsTens{178, 122, 16, 20};
inline constexpr Rect kBestSecondsUnits{194, 122, 16, 20};

inline constexpr DialogLayout kDialogs[] = {
    {"frmChoix",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgNew", {80, 119, 160, 41}, "Nouvelle partie", "0"},
      {"imgLoad", {81, 170, 159, 40}, "Charger partie", "1"}},
     2,
     {},
     0,
     {},
     0},
    {"frmQuit",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgOui", {60, 181, 81, 41}, "Oui", "0"}, {"imgNon", {181, 178, 80, 43}, "Non", "1"}},
     2,
     {{"Voulez-vous vraiment\nquitter le jeu ?", 160, 120, 165}},
     1,
     {},
     0},
    {"frmAbandon",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgOui", {80, 120, 160, 40}, "Abandonner", "0"},
      {"imgTrois", {80, 170, 161, 40}, "Rejouer", "2"},
      {"imgNon", {80, 220, 160, 40}, "Annuler", "1"}},
     3,
     {},
     0,
     {},
     0},
    {"frmPerdu",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgTrois", {80, 169, 161, 40}, "Rejouer", "2"},
      {"imgNon", {80, 218, 160, 40}, "Annuler", "1"}},
     2,
     {{"Désolé, le temps imparti\nest dépassé.", 160, 115, 160}},
     1,
     {},
     0},
    {"frmPause",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgOui", {81, 140, 159, 40}, "Pause", nullptr}},
     1,
     {},
     0,
     {},
     0},
    {"frmFini",
     geometry::kDialogSize,
     geometry::kDialogSize,
     false,
     {},
     0,
     {{"Partie terminée,\ntous les tableaux\nont été résolus.", 160, 90, 155},
      {"Choisissez une autre partie", 160, 178, 198}},
     2,
     {},
     0},
    {"frmBest",
     geometry::kDialogSize,
     geometry::kDialogSize,
     false,
     {},
     0,
     {{"min", 152, 125, 140},
      {"s", 223, 125, 140},
      {"Vous venez d'établir\nle meilleur temps\npour ce tableau", 160, 180, 245}},
     3,
     {{"digitMinutes", ControlKind::DigitPlace, kBestMinutes, nullptr, 0, 0},
      {"digitSecondsTens", ControlKind::DigitPlace, kBestSecondsTens, nullptr, 0, 0},
      {"digitSecondsUnits", ControlKind::DigitPlace, kBestSecondsUnits, nullptr, 0, 0}},
     3},
    {"frmListeBest",
     geometry::kListeBestWidth,
     geometry::kListeBestHeight,
     false,
     {{"Image1", {396, 0, 22, 23}, "x", nullptr}},
     1,
     {{"Meilleurs temps", 198, 0, 24}},
     1,
     {{"pctListe", ControlKind::Picture, {0, 24, 395, 437}, nullptr, kBestListFontPixels, 0},
      {"pctFdScroll", ControlKind::Picture, kListeScrollStrip, nullptr, 0, 0}},
     2},
    {"frmSauvePartie",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgOui", {60, 181, 81, 41}, "Oui", "0"}, {"imgNon", {181, 178, 80, 43}, "Non", "1"}},
     2,
     {{"Voulez-vous sauver\nles données\nde votre partie ?", 160, 112, 170}},
     1,
     {},
     0},
    {"frmNom",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgLoad", {80, 220, 159, 40}, "Valider", nullptr}},
     1,
     {{"Entrez votre nom", 160, 114, 138}},
     1,
     {{"txtNom",
       ControlKind::TextBox,
       {36, 150, 252, 29},
       nullptr,
       kNameFontPixels,
       kNameMaxLength}},
     1},
    {"frmNomPartie",
     geometry::kDialogSize,
     geometry::kDialogSize,
     true,
     {{"imgLoad", {60, 210, 90, 40}, "Valider", nullptr},
      {"imgNon", {170, 210, 90, 40}, "Annuler", ""}},
     2,
     {{"Quel nom voulez-vous\ndonner à cette partie ?", 160, 112, 162}},
     1,
     {{"txtNom",
       ControlKind::TextBox,
       {36, 168, 252, 29},
       nullptr,
       kNameFontPixels,
       kNameMaxLength},
      {"labAlert",
       ControlKind::Label,
       {36, 109, 252, 55},
       "Ce nom ne convient pas ou est déjà utilisé.",
       kNameFontPixels,
       0}},
     2},
    {"frmFile",
     geometry::kDialogSize,
     geometry::kDialogSize,
     false,
     {{"imgOui", {60, 211, 90, 40}, "Charger", nullptr},
      {"imgNon", {170, 210, 90, 40}, "Annuler", ""}},
     2,
     {},
     0,
     {{"lstFichier", ControlKind::ListBox, {60, 70, 200, 134}, nullptr, kFileListFontPixels, 0}},
     1},
};

inline constexpr int kDialogCount = sizeof(kDialogs) / sizeof(kDialogs[0]);

// The layout of the dialog with this name, or nullptr.
constexpr const DialogLayout* findDialog(std::string_view name) {
  for (const DialogLayout& d : kDialogs) {
    if (name == d.name) return &d;
  }
  return nullptr;
}

// The button of a dialog with this click-area name, or nullptr.
constexpr const Button* findButton(const DialogLayout& dialog, std::string_view name) {
  for (int i = 0; i < dialog.buttonCount; ++i) {
    if (name == dialog.buttons[i].name) return &dialog.buttons[i];
  }
  return nullptr;
}

}  // namespace kestrano::dialogs
