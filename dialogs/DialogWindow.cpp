// Building a dialog from its entry in the dialog table.
#include "dialogs/DialogWindow.h"

#include <stdexcept>

#include "files/NameRules.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "sound/Sound.h"

namespace kestrano::dialogs {
namespace {

platform::Rect toRect(const Box& b) {
  return {b.x, b.y, b.w, b.h};
}

// The face picture beside the program, in the game's language where it has its own, or a plain
// beige one of the same size when it is missing or damaged, so the dialog still works.
platform::Image loadFace(const Game& game, const DialogLayout& layout) {
  const std::string path = game.languageFile(game.state.appFolder + assets::kPictureFolder +
                                             assets::dialogFace(layout.name));
  return loadPicture(path, layout.width, layout.height, game.ws.scale(), kTextBack);
}

}  // namespace

platform::Font boldFont(int pixels) {
  return {static_cast<float>(pixels) * 72.0f / 96.0f, true};
}

bool NameBox::takeTypedText(const std::string& utf8) {
  return takeText(nameCharactersFromTyped(utf8));
}

DialogWindow::DialogWindow(Game& game, DialogId dialog, OpeningSound sound)
    : game_(game),
      layout_(dialogLayout(dialog)),
      window_(game.ws, layout_.name, loadFace(game, layout_)) {
  for (const Control& c : layout_.controls) {
    const platform::Rect rect = toRect(c.rect);
    ControlElement built;
    switch (c.kind) {
      case ControlKind::TextBox: {
        platform::TextBox& box =
            window_.add<NameBox>(rect, c.maxLength, boldFont(c.fontPixels), kTextInk, kTextBack);
        built = &box;
        break;
      }
      case ControlKind::Label: {
        // A label without a caption in the table gets its words from the dialog's own code.
        const std::string caption =
            c.caption != nullptr ? std::string(game.language.texts(c.caption)) : std::string();
        auto& label = window_.add<platform::Label>(rect, caption, boldFont(c.fontPixels), kTextInk,
                                                   kTextBack);
        if (c.warning) {
          label.hide();  // shown only to warn
        }
        built = &label;
        break;
      }
      case ControlKind::ListBox:
        built = &window_.add<platform::ListBox>(rect, boldFont(c.fontPixels), kTextInk, kTextBack);
        break;
      case ControlKind::Picture: {
        // A picture area starts with what the face shows under it.
        auto& area = window_.add<platform::PictureArea>(rect);
        area.copyIn(window_.surface(), rect.x, rect.y, rect.w, rect.h, 0, 0);
        built = &area;
        break;
      }
      case ControlKind::DigitPlace: break;  // digits are drawn on the window's own surface
    }
    controls_.push_back(built);
  }

  for (const Button& b : layout_.buttons) {
    auto& area = window_.add<platform::ClickArea>(toRect(b.rect));
    // The one-line handler of a choice: keep the answer, then hide. An area without a fixed
    // answer only hides unless its dialog gives it a handler of its own.
    const std::optional<Answer> answer = b.answer;
    area.onClick = [this, answer] {
      if (answer) {
        answer_ = answer;
      }
      hide();
    };
    buttons_.push_back(&area);
  }

  if (!layout_.buttons.empty()) {
    focusRing_ =
        &window_.add<platform::OutlineRect>(platform::Rect{}, kKeyFocusColour, kFocusRingBorder);
    focusOn(indexOfName(layout_.buttons, layout_.keyFocus));
  }
  window_.onKeyDown = [this](const platform::KeyEvent& key) { return takeKey(key); };

  if (sound == OpeningSound::AtLoad) {
    playEffect(game_, assets::kEffectDialog);
  }
}

void DialogWindow::focusOn(std::size_t button) {
  focus_ = button;
  const platform::Rect ring = toRect(dialogs::focusRing(layout_.buttons[button]));
  focusRing_->move(ring.x, ring.y);
  focusRing_->setSize(ring.w, ring.h);
}

void DialogWindow::press(std::size_t button) {
  platform::ClickArea& area = *buttons_[button];
  game_.ws.clickByKey(area, area.rect().w / 2, area.rect().h / 2);
}

void DialogWindow::endOnTypedCharacter() {
  endsOnCharacter_ = true;
  window_.onKeyPress = [this](char) { hide(); };
}

bool DialogWindow::takeKey(const platform::KeyEvent& key) {
  // A key held down since the dialog before (Enter on a notice, then the next one) types nothing
  // here.
  if (key.repeat && endsOnCharacter_) {
    return true;
  }
  if (!focus_ || key.modifiers.alt || key.modifiers.ctrl) {
    return false;
  }
  const std::size_t count = buttons_.size();
  switch (key.key) {
    case platform::Key::Tab:
      // It types a character, which ends such a dialog.
      if (endsOnCharacter_) {
        return false;
      }
      focusOn(key.modifiers.shift ? (*focus_ + count - 1) % count : (*focus_ + 1) % count);
      return true;
    case platform::Key::Left: focusOn((*focus_ + count - 1) % count); return true;
    case platform::Key::Right: focusOn((*focus_ + 1) % count); return true;
    // A key held down answers one dialog, never the next one too.
    case platform::Key::Enter:
      if (!key.repeat) press(*focus_);
      return true;
    case platform::Key::Escape:
      if (layout_.escapeButton == nullptr) {
        return false;
      }
      if (!key.repeat) press(indexOfName(layout_.buttons, layout_.escapeButton));
      return true;
    default: return false;
  }
}

void DialogWindow::checkDialog(DialogId dialog) const {
  if (dialog != layout_.id) {
    throw std::logic_error("a handle of another dialog");
  }
}

// The handle's kind is the table's, and the table's kind chose the element built, so the element
// is always there with this type.
template <class T, ControlKind Kind>
T& DialogWindow::controlElement(ControlHandle<Kind> handle) {
  checkDialog(handle.dialog());
  return *std::get<T*>(controls_[handle.index()]);
}

platform::ClickArea& DialogWindow::clickArea(ButtonHandle button) {
  checkDialog(button.dialog());
  return *buttons_[button.index()];
}

platform::TextBox& DialogWindow::textBox(ControlHandle<ControlKind::TextBox> handle) {
  return controlElement<platform::TextBox>(handle);
}

platform::ListBox& DialogWindow::listBox(ControlHandle<ControlKind::ListBox> handle) {
  return controlElement<platform::ListBox>(handle);
}

platform::Label& DialogWindow::label(ControlHandle<ControlKind::Label> handle) {
  return controlElement<platform::Label>(handle);
}

platform::PictureArea& DialogWindow::pictureArea(ControlHandle<ControlKind::Picture> handle) {
  return controlElement<platform::PictureArea>(handle);
}

void DialogWindow::showModal() {
  // The board's keyboard frame is not the dialog's: it hides under any dialog.
  game_.fdJong.imgFocus.hide();
  game_.ws.showModal(window_);
}

}  // namespace kestrano::dialogs
