// The one table of the thirteen dialogs: size, painted texts, buttons with their click areas and
// answers, text boxes, labels and lists. The picture generator paints every face from it and the
// dialog code lays its click areas from it, so a painted button and its click area cannot drift.
// Code names a dialog by its DialogId and a button or control by a handle, both checked against
// the table as the program is compiled.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "dialogs/Answers.h"
#include "game/GameState.h"
#include "game/Geometry.h"
#include "words/Translations.h"

namespace kestrano::dialogs {

using geometry::Box;

// A short list of entries written inline in the table. Its length is what was written, so no
// count is kept by hand; more entries than it can hold stop the build.
template <class T, std::size_t Capacity>
class InlineList {
 public:
  constexpr InlineList() = default;
  constexpr InlineList(std::initializer_list<T> entries) : size_(entries.size()) {
    if (entries.size() > Capacity) {
      throw std::length_error("more entries than the dialog table holds");
    }
    std::copy(entries.begin(), entries.end(), entries_.begin());
  }
  constexpr const T* begin() const { return entries_.data(); }
  constexpr const T* end() const { return entries_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T& operator[](std::size_t i) const { return entries_[i]; }

 private:
  std::array<T, Capacity> entries_{};
  std::size_t size_ = 0;
};

// Light beige of text boxes, labels and the best-times list.
inline constexpr unsigned char kBeige[3] = {233, 224, 193};

// A painted, framed button with the invisible click area over it. `answer` is what a click on it
// answers; none when the dialog's own code gives the area its handler (a typed or chosen name) or
// the area only hides.
struct Button {
  const char* name = nullptr;
  Box rect{};
  const char* label = nullptr;
  std::optional<Answer> answer{};
  const char* labelContext = nullptr;  // where the label's word needs a translation of its own
};

// Inside its two-pixel frame, with a pixel to spare, is the place of a button's label in every
// language.
inline constexpr int kLabelInset = 3;
constexpr Box labelArea(const Button& b) {
  return {b.rect.x + kLabelInset, b.rect.y + kLabelInset, b.rect.w - 2 * kLabelInset,
          b.rect.h - 2 * kLabelInset};
}

// Painted text: '\n' marks where the face breaks the line; the lines are centred horizontally on
// centreX and set between top and bottom. In every language its letters stay within `width`
// pixels centred on centreX, and between top and bottom.
struct Text {
  const char* text = nullptr;
  int centreX = 0;
  int top = 0;
  int bottom = 0;
  int width = 0;
};

constexpr Box textArea(const Text& t) {
  return {t.centreX - t.width / 2, t.top, t.width, t.bottom - t.top};
}

enum class ControlKind { TextBox, Label, ListBox, Picture, DigitPlace };

// A control lying over the face; the face paints a field under each one.
struct Control {
  const char* name = nullptr;
  ControlKind kind = ControlKind::Picture;
  Box rect{};
  const char* caption = nullptr;  // a label's text, in French; shown in the game's language
  int fontPixels = 0;             // 0 when the control draws no text
  int maxLength = 0;              // characters a text box takes
  // A label shown only to warn, over the painted words: hidden as the dialog opens, with no field
  // painted under it. Any other label stands on a painted field and shows what the dialog puts
  // in it.
  bool warning = false;
};

inline constexpr std::size_t kMaxButtons = 5;
inline constexpr std::size_t kMaxTexts = 4;
inline constexpr std::size_t kMaxControls = 3;

// The thirteen dialogs, in the order of the table below. Code names a dialog by this id, checked as
// it is compiled; the name stays in the table for the face's file and the window's name.
enum class DialogId {
  frmChoix,
  frmQuit,
  frmAbandon,
  frmPerdu,
  frmPause,
  frmFini,
  frmBest,
  frmListeBest,
  frmSauvePartie,
  frmNom,
  frmNomPartie,
  frmFile,
  frmEchec,  // a file of the player's could not be written
};

struct DialogLayout {
  DialogId id{};  // the entry's own place in the table
  const char* name = nullptr;
  int width = geometry::kDialogSize;
  int height = geometry::kDialogSize;
  bool emblem = false;  // the "?" emblem in its disc at the top centre
  InlineList<Button, kMaxButtons> buttons;
  InlineList<Text, kMaxTexts> texts;
  InlineList<Control, kMaxControls> controls;
  // The button the keys have in hand as the dialog opens: the answer that loses nothing. Tab,
  // Shift+Tab, Left and Right move them to another button, and Enter presses it.
  const char* keyFocus = nullptr;
  // The button Escape presses, where the dialog has a cancelling answer; elsewhere Escape is left
  // to the dialog's own keys.
  const char* escapeButton = nullptr;
};

// The ring that shows the button the keys have in hand: inside the button's painted frame, with
// a pixel of the button between them, so it stays on the button wherever the button stands (the
// list's close box is in the window's corner) and never touches another.
inline constexpr int kFocusRingInset = 3;
inline constexpr int kFocusRingBorder = 2;
constexpr Box focusRing(const Button& b) {
  return {b.rect.x + kFocusRingInset, b.rect.y + kFocusRingInset, b.rect.w - 2 * kFocusRingInset,
          b.rect.h - 2 * kFocusRingInset};
}

// Where the "?" emblem's disc sits on the 320 by 320 faces that carry it.
inline constexpr Box kEmblem{140, 60, 40, 45};

// Font sizes in pixels: 15.75 pt, 14.25 pt and 12 pt bold at 96 dots per inch.
inline constexpr int kNameFontPixels = 21;
inline constexpr int kFileListFontPixels = 19;
inline constexpr int kBestListFontPixels = 16;
inline constexpr int kReasonFontPixels = 16;  // why a file could not be written, in frmEchec
inline constexpr int kNameMaxLength = kNameLength;

// The best-times list: title strip, list box and scroll strip with its four arrow buttons.
inline constexpr int kListeTitleHeight = 24;
inline constexpr Box kListeList{0, 24, 395, 437};
inline constexpr Box kListeScrollStrip{396, 24, 24, 437};
inline constexpr int kListeVisibleLines = 23;
inline constexpr int kListeLineHeight = 19;  // 23 lines fill the list's 437 rows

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
inline constexpr int kListePageStep = 22;  // a page keeps one line of the one before in sight
inline constexpr ScrollButton kListeScrollButtons[] = {
    {"pageUp", 0, 47, -kListePageStep, 2},
    {"lineUp", 48, 95, -1, 1},
    {"lineDown", 340, 387, 1, 1},
    {"pageDown", 388, 435, kListePageStep, 2},
};

// A scroll button's rectangle on the face of the best-times list.
constexpr Box scrollButtonRect(const ScrollButton& b) {
  return {kListeScrollStrip.x, kListeScrollStrip.y + b.top, kListeScrollStrip.w,
          b.bottom - b.top + 1};
}

// frmBest: the three places where the digits of the new best time are drawn.
inline constexpr Box kBestMinutes{110, 122, 16, 20};
inline constexpr Box kBestSecondsTens{178, 122, 16, 20};
inline constexpr Box kBestSecondsUnits{194, 122, 16, 20};

// The table names only what each entry has; every member left out keeps its default. GCC 12 warns
// about members a designated initializer leaves out even when they have defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// The two buttons side by side of the yes-or-no questions.
inline constexpr Button kOuiButton{.name = "imgOui",
                                   .rect = {60, 181, 81, 41},
                                   .label = translatable("Oui"),
                                   .answer = Answer::Oui};
inline constexpr Button kNonButton{.name = "imgNon",
                                   .rect = {181, 178, 80, 43},
                                   .label = translatable("Non"),
                                   .answer = Answer::Non};

// The text box of the two naming dialogs, at its height on each face.
constexpr Control nameTextBox(int top) {
  return {.name = "txtNom",
          .kind = ControlKind::TextBox,
          .rect = {36, top, 252, 29},
          .fontPixels = kNameFontPixels,
          .maxLength = kNameMaxLength};
}

inline constexpr DialogLayout kDialogs[] = {
    {.id = DialogId::frmChoix,
     .name = "frmChoix",
     .emblem = true,
     .buttons = {{.name = "imgNew",
                  .rect = {80, 119, 160, 41},
                  .label = translatable("Nouvelle partie"),
                  .answer = Answer::NouvellePartie},
                 {.name = "imgLoad",
                  .rect = {81, 170, 159, 40},
                  .label = translatable("Charger partie"),
                  .answer = Answer::ChargerPartie}},
     .keyFocus = "imgNew"},
    {.id = DialogId::frmQuit,
     .name = "frmQuit",
     .emblem = true,
     .buttons = {kOuiButton, kNonButton},
     .texts = {{.text = translatable("Voulez-vous vraiment\nquitter le jeu ?"),
                .centreX = 160,
                .top = 120,
                .bottom = 165,
                .width = 238}},
     .keyFocus = "imgNon",
     .escapeButton = "imgNon"},
    {.id = DialogId::frmAbandon,
     .name = "frmAbandon",
     .emblem = true,
     .buttons = {{.name = "imgOui",
                  .rect = {80, 120, 160, 40},
                  .label = translatable("Abandonner"),
                  .answer = Answer::Abandonner},
                 {.name = "imgTrois",
                  .rect = {80, 170, 161, 40},
                  .label = translatable("Rejouer"),
                  .answer = Answer::Rejouer},
                 {.name = "imgNon",
                  .rect = {80, 220, 160, 40},
                  .label = translatable("Annuler"),
                  .answer = Answer::Annuler}},
     .keyFocus = "imgNon",
     .escapeButton = "imgNon"},
    {.id = DialogId::frmPerdu,
     .name = "frmPerdu",
     .emblem = true,
     .buttons = {{.name = "imgTrois",
                  .rect = {80, 169, 161, 40},
                  .label = translatable("Rejouer"),
                  .answer = Answer::Rejouer},
                 {.name = "imgNon",
                  .rect = {80, 218, 160, 40},
                  .label = translatable("Annuler"),
                  .answer = Answer::Annuler}},
     .texts = {{.text = translatable("Désolé, le temps imparti\nest dépassé."),
                .centreX = 160,
                .top = 115,
                .bottom = 160,
                .width = 236}},
     .keyFocus = "imgTrois"},
    {.id = DialogId::frmPause,
     .name = "frmPause",
     .emblem = true,
     .buttons = {{.name = "imgOui",
                  .rect = {81, 140, 159, 40},
                  .label = translatable("button that ends the pause", "Pause"),
                  .labelContext = "button that ends the pause"}},
     .keyFocus = "imgOui"},
    {.id = DialogId::frmFini,
     .name = "frmFini",
     .texts = {{.text = translatable("Partie terminée,\ntous les tableaux\nont été résolus."),
                .centreX = 160,
                .top = 90,
                .bottom = 155,
                .width = 210},
               {.text = translatable("Choisissez une autre partie"),
                .centreX = 160,
                .top = 178,
                .bottom = 198,
                .width = 240}}},
    {.id = DialogId::frmBest,
     .name = "frmBest",
     .texts =
         {{.text = translatable("min"), .centreX = 152, .top = 125, .bottom = 140, .width = 48},
          {.text = translatable("s"), .centreX = 223, .top = 125, .bottom = 140, .width = 22},
          {.text = translatable("Vous venez d'établir\nle meilleur temps\npour ce tableau"),
           .centreX = 160,
           .top = 180,
           .bottom = 245,
           .width = 190}},
     .controls = {{.name = "digitMinutes", .kind = ControlKind::DigitPlace, .rect = kBestMinutes},
                  {.name = "digitSecondsTens",
                   .kind = ControlKind::DigitPlace,
                   .rect = kBestSecondsTens},
                  {.name = "digitSecondsUnits",
                   .kind = ControlKind::DigitPlace,
                   .rect = kBestSecondsUnits}}},
    {.id = DialogId::frmListeBest,
     .name = "frmListeBest",
     .width = geometry::kListeBestWidth,
     .height = geometry::kListeBestHeight,
     .buttons = {{.name = "Image1", .rect = {396, 0, 22, 23}, .label = "x"}},
     .texts = {{.text = translatable("Meilleurs temps"),
                .centreX = 198,
                .top = 0,
                .bottom = 24,
                .width = 380}},
     .controls = {{.name = "pctListe",
                   .kind = ControlKind::Picture,
                   .rect = kListeList,
                   .fontPixels = kBestListFontPixels},
                  {.name = "pctFdScroll", .kind = ControlKind::Picture, .rect = kListeScrollStrip}},
     .keyFocus = "Image1",
     .escapeButton = "Image1"},
    {.id = DialogId::frmSauvePartie,
     .name = "frmSauvePartie",
     .emblem = true,
     .buttons = {kOuiButton, kNonButton},
     .texts = {{.text = translatable("Voulez-vous sauver\nles données\nde votre partie ?"),
                .centreX = 160,
                .top = 112,
                .bottom = 170,
                .width = 234}},
     .keyFocus = "imgOui"},
    {.id = DialogId::frmNom,
     .name = "frmNom",
     .emblem = true,
     .buttons = {{.name = "imgLoad", .rect = {80, 220, 159, 40}, .label = translatable("Valider")}},
     .texts = {{.text = translatable("Entrez votre nom"),
                .centreX = 160,
                .top = 114,
                .bottom = 138,
                .width = 234}},
     .controls = {nameTextBox(150)},
     .keyFocus = "imgLoad"},
    {.id = DialogId::frmNomPartie,
     .name = "frmNomPartie",
     .emblem = true,
     .buttons = {{.name = "imgLoad", .rect = {60, 210, 90, 40}, .label = translatable("Valider")},
                 {.name = "imgNon",
                  .rect = {170, 210, 90, 40},
                  .label = translatable("Annuler"),
                  .answer = Answer::Annuler}},
     .texts = {{.text = translatable("Quel nom voulez-vous\ndonner à cette partie ?"),
                .centreX = 160,
                .top = 112,
                .bottom = 162,
                .width = 234}},
     .controls = {nameTextBox(168),
                  {.name = "labAlert",
                   .kind = ControlKind::Label,
                   .rect = {36, 109, 252, 55},
                   .caption = translatable("Ce nom ne convient pas ou est déjà utilisé."),
                   .fontPixels = kNameFontPixels,
                   .warning = true}},
     .keyFocus = "imgLoad",
     .escapeButton = "imgNon"},
    {.id = DialogId::frmFile,
     .name = "frmFile",
     .buttons = {{.name = "imgOui", .rect = {60, 211, 90, 40}, .label = translatable("Charger")},
                 {.name = "imgNon",
                  .rect = {170, 210, 90, 40},
                  .label = translatable("Annuler"),
                  .answer = Answer::Annuler}},
     .controls = {{.name = "lstFichier",
                   .kind = ControlKind::ListBox,
                   .rect = {60, 70, 200, 134},
                   .fontPixels = kFileListFontPixels}},
     .keyFocus = "imgOui",
     .escapeButton = "imgNon"},
    // The notice of a write that failed: what was not written and why, in the label, which the
    // game fills as it shows the notice.
    {.id = DialogId::frmEchec,
     .name = "frmEchec",
     .buttons = {{.name = "imgOui", .rect = {110, 226, 100, 40}, .label = translatable("OK")}},
     // TRANSLATORS: the title of the notice that a file could not be written, on two short lines.
     .texts = {{.text = translatable("Enregistrement\nimpossible"),
                .centreX = 160,
                .top = 74,
                .bottom = 118,
                .width = 186}},
     .controls = {{.name = "labRaison",
                   .kind = ControlKind::Label,
                   .rect = {40, 124, 240, 92},
                   .fontPixels = kReasonFontPixels}},
     .keyFocus = "imgOui"},
};

#pragma GCC diagnostic pop

inline constexpr int kDialogCount = static_cast<int>(std::size(kDialogs));

// Each entry stands at the place of its id, so an id finds its dialog without a search.
constexpr bool eachDialogAtItsId() {
  for (std::size_t i = 0; i < std::size(kDialogs); ++i) {
    if (kDialogs[i].id != static_cast<DialogId>(i)) return false;
  }
  return std::size(kDialogs) == static_cast<std::size_t>(DialogId::frmEchec) + 1;
}
static_assert(eachDialogAtItsId(), "the dialog table is not in the order of DialogId");

constexpr const DialogLayout& dialogLayout(DialogId id) {
  return kDialogs[static_cast<std::size_t>(id)];
}

// No two buttons, and no two controls, of one dialog share a name, so a name finds one element.
template <class Entries>
constexpr bool namesDistinct(const Entries& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (std::string_view(entries[i].name) == entries[j].name) return false;
    }
  }
  return true;
}
constexpr bool elementNamesDistinct() {
  for (const DialogLayout& d : kDialogs) {
    if (!namesDistinct(d.buttons) || !namesDistinct(d.controls)) return false;
  }
  return true;
}
static_assert(elementNamesDistinct(), "two elements of a dialog share a name");

// A dialog with buttons names the one the keys start on, and the buttons the keys name are the
// dialog's own.
constexpr bool namesButton(const DialogLayout& d, const char* name) {
  for (const Button& b : d.buttons) {
    if (std::string_view(b.name) == name) return true;
  }
  return false;
}
constexpr bool keyButtonsNamed() {
  for (const DialogLayout& d : kDialogs) {
    if (!d.buttons.empty() && (d.keyFocus == nullptr || !namesButton(d, d.keyFocus))) return false;
    if (d.escapeButton != nullptr && !namesButton(d, d.escapeButton)) return false;
  }
  return true;
}
static_assert(keyButtonsNamed(), "a dialog's keys name a button it does not have");

// The place of the entry with this name among a dialog's buttons or controls. Made into a handle,
// a name the dialog does not have stops the build.
template <class Entries>
constexpr std::size_t indexOfName(const Entries& entries, std::string_view name) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (name == entries[i].name) return i;
  }
  throw std::logic_error("the dialog has no element of that name");
}

// A button of one dialog, named as in the table and found there as the program is compiled. The
// dialog reaches its click area by its place, without a search.
class ButtonHandle {
 public:
  consteval ButtonHandle(DialogId dialog, std::string_view name)
      : dialog_(dialog), index_(indexOfName(dialogLayout(dialog).buttons, name)) {}
  constexpr DialogId dialog() const { return dialog_; }
  constexpr std::size_t index() const { return index_; }
  constexpr const Button& button() const { return dialogLayout(dialog_).buttons[index_]; }

 private:
  DialogId dialog_;
  std::size_t index_;
};

// A control of one dialog, of the kind it is made for, found in the table as the program is
// compiled: a name the dialog does not have, or a control of another kind, stops the build. The
// dialog gives the control's element by its place, with the element's own type.
template <ControlKind Kind>
class ControlHandle {
 public:
  consteval ControlHandle(DialogId dialog, std::string_view name)
      : dialog_(dialog), index_(indexOfName(dialogLayout(dialog).controls, name)) {
    if (control().kind != Kind) throw std::logic_error("the control is of another kind");
  }
  constexpr DialogId dialog() const { return dialog_; }
  constexpr std::size_t index() const { return index_; }
  constexpr const Control& control() const { return dialogLayout(dialog_).controls[index_]; }

 private:
  DialogId dialog_;
  std::size_t index_;
};

}  // namespace kestrano::dialogs
