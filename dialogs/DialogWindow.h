// One dialog as the game shows it: a window named after the dialog, its face picture at (0, 0) at
// its natural size, transparent click areas over the painted buttons, and the text boxes, list,
// picture areas and warning label of the dialog table. A fresh one is built for every showing
// (so it starts with no answer), shown modally centred over the main window, then destroyed by the
// code that showed it.
//
// Its buttons answer the keys too: a ring shows the button the keys have in hand, first the one
// the table names (the answer that loses nothing); Tab and Right move it to the next button,
// Shift+Tab and Left to the one before, going round at the ends; Enter presses it. Escape presses
// the table's cancelling button, where the dialog has one. A name box keeps Left and Right for
// its caret, and a list its moving keys; keys the buttons do not take go on to the dialog's own.
// A dialog that any typed character ends (the pause, the notices) ends on Tab and Escape too,
// which type one. A key held down (a repeat) never presses a button nor ends a dialog: the key
// that answered one dialog does not answer the next.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "platform/Controls.h"
#include "platform/Elements.h"
#include "platform/Window.h"
#include "platform/WindowSystem.h"

namespace kestrano {

struct Game;

namespace dialogs {

// Black on the light beige of the table: the look of typed names, lists and the warning.
inline constexpr platform::Pixel kTextInk = platform::rgb(0, 0, 0);
inline constexpr platform::Pixel kTextBack = platform::rgb(kBeige[0], kBeige[1], kBeige[2]);

// The bold font of a size the table gives in pixels (the renderer takes points at 96 per inch).
platform::Font boldFont(int pixels);

// When a dialog plays its opening sound: as it is built, or (the best-time notice) once its face
// is on the screen, which the notice's own code sees to.
enum class OpeningSound { AtLoad, Deferred };

// A text box for a name: typed or pasted characters that the code page cannot hold, control
// characters (line breaks among them) and double quotes are left out rather than turned into
// something the player did not type.
class NameBox : public platform::TextBox {
 public:
  using platform::TextBox::TextBox;
  bool takeTypedText(const std::string& utf8) override;
};

class DialogWindow {
 public:
  DialogWindow(Game& game, DialogId dialog, OpeningSound sound = OpeningSound::AtLoad);
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  Game& game() const { return game_; }
  const DialogLayout& layout() const { return layout_; }
  platform::Window& window() { return window_; }
  // The answer of the button clicked; none while no button with an answer was.
  std::optional<Answer> answer() const { return answer_; }

  // The elements built from the table, by the handles of their entries there. A handle of
  // another dialog is a mistake in the code and throws.
  platform::ClickArea& clickArea(ButtonHandle button);
  platform::TextBox& textBox(ControlHandle<ControlKind::TextBox> control);
  platform::ListBox& listBox(ControlHandle<ControlKind::ListBox> control);
  platform::Label& label(ControlHandle<ControlKind::Label> control);
  platform::PictureArea& pictureArea(ControlHandle<ControlKind::Picture> control);

  // Ends the modal showing; the dialog stays alive until its owner lets it go.
  void hide() { window_.hide(); }
  // From now on any key that types a character ends the dialog, as its button does: Enter,
  // Escape, Space, Tab, a letter.
  void endOnTypedCharacter();

  // The button the keys have in hand (its place in the table), and the ring round it; none in a
  // dialog without buttons.
  std::optional<std::size_t> keyFocus() const { return focus_; }
  const platform::OutlineRect* focusRing() const { return focusRing_; }
  // A key for the buttons: true when they took it. A button it presses runs what a click runs,
  // which may let pending events run.
  bool takeKey(const platform::KeyEvent& key);
  // Shows the dialog centred over the main window and returns when it has hidden itself.
  void showModal();

 private:
  // The element each control of the table is built as; a digit place has none (its digits are
  // drawn on the window's own surface).
  using ControlElement = std::variant<std::monostate, platform::TextBox*, platform::Label*,
                                      platform::ListBox*, platform::PictureArea*>;

  template <class T, ControlKind Kind>
  T& controlElement(ControlHandle<Kind> handle);
  void checkDialog(DialogId dialog) const;
  void focusOn(std::size_t button);
  // Presses a button as a click does; it may hide the dialog.
  void press(std::size_t button);

  Game& game_;
  const DialogLayout& layout_;
  platform::Window window_;
  std::vector<ControlElement> controls_;       // by place in the table
  std::vector<platform::ClickArea*> buttons_;  // by place in the table
  std::optional<Answer> answer_;
  std::optional<std::size_t> focus_;
  platform::OutlineRect* focusRing_ = nullptr;
  bool endsOnCharacter_ = false;
};

}  // namespace dialogs
}  // namespace kestrano
