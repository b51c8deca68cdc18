// The text box: its caret and selection, the keys and the mouse that move them, the clipboard,
// and the caret's blink.
#include "platform/Controls.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Elements.h"
#include "platform/Timer.h"
#include "platform/WindowHost.h"
#include "words/CodePage.h"

namespace kestrano::platform {

TextBox::TextBox(Rect rect, int maxLength, Font font, Pixel foreground, Pixel background)
    : Element(rect),
      maxLength(maxLength),
      font(font),
      foreground(foreground),
      background(background) {
  // A press puts the caret at the nearest place between two characters and a drag selects from
  // there; a double-click selects the whole name.
  onMouseDown = [this](const MouseEvent& e) {
    if (e.button != kLeftButton) {
      restartBlink();
      return;
    }
    if (e.clicks >= 2) {
      dragging_ = false;
      selectAll();
      return;
    }
    dragging_ = true;
    const int place = placeAt(e.x);
    select(place, place);
  };
  onMouseMove = [this](const MouseEvent& e) {
    if (dragging_ && e.button == kLeftButton) {
      moveCaret(placeAt(e.x), true);
    }
  };
  onMouseUp = [this](const MouseEvent&) { dragging_ = false; };
}

TextBox::~TextBox() = default;

void TextBox::setText(const std::string& cp1252) {
  text_ = cp1252.substr(0, static_cast<std::size_t>(std::max(maxLength, 0)));
  caret_ = anchor_ = static_cast<int>(text_.size());
  changed();
}

void TextBox::select(int anchor, int caret) {
  const int end = static_cast<int>(text_.size());
  anchor_ = std::clamp(anchor, 0, end);
  caret_ = std::clamp(caret, 0, end);
  changed();
}

void TextBox::moveCaret(int place, bool extend) {
  caret_ = std::clamp(place, 0, static_cast<int>(text_.size()));
  if (!extend) {
    anchor_ = caret_;
  }
  changed();
}

void TextBox::eraseSelection() {
  const int from = std::min(anchor_, caret_);
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(std::abs(caret_ - anchor_)));
  caret_ = anchor_ = from;
}

bool TextBox::takeText(const std::string& cp1252) {
  std::string kept;
  for (char c : cp1252) {
    if (static_cast<unsigned char>(c) >= 0x20) {
      kept += c;
    }
  }
  if (kept.empty()) {
    restartBlink();
    return true;  // nothing to type: the selection stays
  }
  eraseSelection();
  const std::size_t room =
      static_cast<std::size_t>(std::max(maxLength - static_cast<int>(text_.size()), 0));
  kept.resize(std::min(kept.size(), room));  // what goes beyond the limit is not typed
  text_.insert(static_cast<std::size_t>(caret_), kept);
  caret_ = anchor_ = caret_ + static_cast<int>(kept.size());
  changed();
  return true;
}

bool TextBox::takeKey(const KeyEvent& key) {
  restartBlink();  // any key shows the caret at once
  const bool extend = key.modifiers.shift;
  switch (key.key) {
    // Without Shift, an arrow lets a selection go at the edge it points to.
    case Key::Left:
      moveCaret(hasSelection() && !extend ? std::min(anchor_, caret_) : caret_ - 1, extend);
      return true;
    case Key::Right:
      moveCaret(hasSelection() && !extend ? std::max(anchor_, caret_) : caret_ + 1, extend);
      return true;
    case Key::Home: moveCaret(0, extend); return true;
    case Key::End: moveCaret(static_cast<int>(text_.size()), extend); return true;
    case Key::Backspace:
    case Key::Delete:
      if (!hasSelection()) {
        // The character before the caret, or after it, is taken as a selection of one.
        const int step = key.key == Key::Backspace ? -1 : 1;
        anchor_ = std::clamp(caret_ + step, 0, static_cast<int>(text_.size()));
      }
      eraseSelection();
      changed();
      return true;
    case Key::Letter: break;
    default: return false;
  }
  if (!key.modifiers.ctrl || key.modifiers.alt) {
    return false;  // a letter typed: it comes as text
  }
  switch (key.letter) {
    case 'a': selectAll(); return true;
    case 'c': copySelection(); return true;
    case 'x':
      if (hasSelection()) {
        copySelection();
        eraseSelection();
        changed();
      }
      return true;
    case 'v': paste(); return true;
    default: return false;
  }
}

void TextBox::copySelection() const {
  if (!hasSelection() || host() == nullptr) {
    return;  // with nothing selected the clipboard keeps what it holds
  }
  const auto from = static_cast<std::size_t>(std::min(anchor_, caret_));
  const auto count = static_cast<std::size_t>(std::abs(caret_ - anchor_));
  host()->backend().setClipboardText(codepage::toUtf8(text_.substr(from, count)));
}

// Pasted text is taken as typed text is, by the same rules: what the code page cannot hold and
// what the box refuses (line breaks among the control characters) is left out, and the length
// limit holds.
void TextBox::paste() {
  if (host() == nullptr) {
    return;
  }
  const std::string utf8 = host()->backend().clipboardText();
  if (!utf8.empty()) {
    takeTypedText(utf8);
  }
}

int TextBox::offsetOf(int place) const {
  TextRenderer* t = Element::text();
  if (t == nullptr || place <= 0) {
    return 0;
  }
  return t->textWidth(codepage::toUtf8(text_.substr(0, static_cast<std::size_t>(place))), font);
}

int TextBox::placeAt(int x) const {
  const int end = static_cast<int>(text_.size());
  int best = 0;
  int bestDistance = -1;
  for (int place = 0; place <= end; ++place) {
    const int distance = std::abs(kMargin - scroll_ + offsetOf(place) - x);
    if (bestDistance < 0 || distance < bestDistance) {
      best = place;
      bestDistance = distance;
    }
  }
  return best;
}

void TextBox::changed() {
  // The caret stays in sight: the text moves left when the caret would leave the box on the
  // right (sixteen wide letters are wider than the box), and back when it shrinks.
  const int room = rect().w - 2 * kMargin - kCaretWidth;
  const int at = offsetOf(caret_);
  scroll_ = std::min(scroll_, std::max(offsetOf(static_cast<int>(text_.size())) - room, 0));
  if (at - scroll_ > room) {
    scroll_ = at - room;
  }
  if (at < scroll_) {
    scroll_ = at;
  }
  invalidate();
  restartBlink();
}

bool TextBox::caretShown() const {
  return !hasSelection() && (!focused_ || caretOn_);
}

Rect TextBox::caretRect() const {
  TextRenderer* t = Element::text();
  const int lineHeight = t != nullptr ? t->lineHeight(font) : rect().h;
  return {kMargin - scroll_ + offsetOf(caret_), (rect().h - lineHeight) / 2 + 2, kCaretWidth,
          lineHeight - 4};
}

void TextBox::invalidateCaret() const {
  if (host() == nullptr) {
    return;
  }
  const Rect at = frameRect();
  const Rect caret = caretRect();
  host()->invalidate(intersect({at.x + kMargin, at.y, at.w - 2 * kMargin, at.h},
                               {at.x + caret.x, at.y + caret.y, caret.w, caret.h}));
}

void TextBox::focusChanged(bool focused) {
  focused_ = focused;
  dragging_ = false;
  restartBlink();
}

// The caret is shown whole after every key and click, and blinks from then on while the box
// has the keyboard and nothing is selected; otherwise the box has no timer at all.
void TextBox::restartBlink() {
  if (!caretOn_) {
    caretOn_ = true;
    invalidateCaret();
  }
  if (!focused_ || hasSelection() || host() == nullptr) {
    blink_.reset();
    return;
  }
  WindowHost& system = *host();
  if (!blink_) {
    blink_ = std::make_unique<Timer>(system, kCaretBlinkHalfMs, [this] { blinkTick(); });
  }
  blink_->stop();
  blink_->start();
  blinkSinceMs_ = system.nowMs();
}

void TextBox::blinkTick() {
  if (host()->nowMs() - blinkSinceMs_ >= kCaretBlinkStopMs) {
    blink_->stop();  // left shown until the next key or click
    if (!caretOn_) {
      caretOn_ = true;
      invalidateCaret();
    }
    return;
  }
  caretOn_ = !caretOn_;
  invalidateCaret();
}

void TextBox::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), background);
  TextRenderer* t = Element::text();
  if (t == nullptr) {
    return;
  }
  const Rect inner = intersect(clip, {x + kMargin, y, rect().w - 2 * kMargin, rect().h});
  const std::string utf8 = codepage::toUtf8(text_);
  const int lineHeight = t->lineHeight(font);
  const int tx = x + kMargin - scroll_;
  const int ty = y + (rect().h - lineHeight) / 2;
  drawOver(t->render(utf8, font, foreground), frame, tx, ty, inner);
  if (hasSelection()) {
    // The selected characters in the box's colours swapped.
    const int from = offsetOf(std::min(anchor_, caret_));
    const int to = offsetOf(std::max(anchor_, caret_));
    const Rect selected = intersect(inner, {tx + from, ty, to - from, lineHeight});
    frame.fill(selected, foreground);
    drawOver(t->render(utf8, font, background), frame, tx, ty, selected);
  } else if (caretShown()) {
    const Rect caret = caretRect();
    frame.fill(intersect(inner, {x + caret.x, y + caret.y, caret.w, caret.h}), foreground);
  }
}

}  // namespace kestrano::platform
