// One dialog as the game shows it: a window named after the dialog, its face picture at (0, 0) at
// its natural size, transparent click areas over the painted buttons, and the text boxes, list,
// picture areas and warning label of the dialog table. A fresh one is built for every showing
// (so its Tag starts empty), shown modally centred over the main window, then destroyed by the
// code that showed it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/DialogLayout.h"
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

// A text box for a name: typed characters that the code page cannot hold, control characters and
// double quotes are left out rather than turned into something the player did not type.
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
  const std::string& tag() const { return window_.tag; }

  // The elements built from the table, by their names there.
  platform::ClickArea& clickArea(std::string_view name);
  platform::TextBox& textBox(std::string_view name);
  platform::ListBox& listBox(std::string_view name);
  platform::Label& label(std::string_view name);
  platform::PictureArea& pictureArea(std::string_view name);

  // Ends the modal showing; the dialog stays alive until its owner lets it go.
  void hide() { window_.hide(); }
  // Shows the dialog centred over the main window and returns when it has hidden itself.
  void showModal();

 private:
  template <class T>
  T& element(std::string_view name);

  Game& game_;
  const DialogLayout& layout_;
  platform::Window window_;
  std::vector<std::pair<std::string_view, platform::Element*>> elements_;
};

}  // namespace dialogs
}  // namespace kestrano
