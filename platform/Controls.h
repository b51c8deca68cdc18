// The controls of the dialogs: a one-line text box that edits as a desktop's does, and a list
// box with its scroll bar.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Elements.h"

namespace kestrano::platform {

class Timer;

// The caret's blink while a text box has the keyboard: the desktop's usual cycle, GTK's default
// gtk-cursor-blink-time of 1200 ms, shown for one half of it and hidden for the other.
inline constexpr int kCaretBlinkHalfMs = 600;
// After this long without a key or a click in the box the caret stops blinking and stays shown,
// so an idle dialog wakes nobody (GTK's default gtk-cursor-blink-timeout, 10 s).
inline constexpr int kCaretBlinkStopMs = 10'000;

// A one-line text box holding at most maxLength characters of the single-byte code page; typed
// characters the code page cannot hold arrive as '?'. It edits as a desktop's text box does: a
// caret between two characters, moved by Left, Right, Home and End; Shift with these, a drag or
// Ctrl+A select, and typed text replaces the selection; Backspace and Delete take the character
// before or after the caret, or the selection; Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste
// with the desktop's clipboard. While it has the keyboard its caret blinks on a timer of its
// own, which exists only then and stops once the player has left the box alone for a while.
class TextBox : public Element {
 public:
  TextBox(Rect rect, int maxLength, Font font, Pixel foreground, Pixel background);
  ~TextBox() override;
  const std::string& text() const { return text_; }  // code page
  // The text cut at the length limit, the caret after it, nothing selected.
  void setText(const std::string& cp1252);
  // The caret's place, 0 (before the first character) to the text's length, and the other end of
  // the selection: the same place when nothing is selected.
  int caret() const { return caret_; }
  int anchor() const { return anchor_; }
  bool hasSelection() const { return anchor_ != caret_; }
  // Selects from anchor to caret (each kept within the text); the same place twice puts the caret
  // there with nothing selected.
  void select(int anchor, int caret);
  void selectAll() { select(0, static_cast<int>(text_.size())); }
  // Whether the caret is drawn now: always while the box has not the keyboard, in the shown half
  // of the blink while it has, never over a selection (as GTK's boxes draw it).
  bool caretShown() const;
  // Where the caret is drawn, in the box's own pixels.
  Rect caretRect() const;
  int maxLength;
  Font font;
  Pixel foreground, background;
  // Between the box's edges and its text.
  static constexpr int kMargin = 3;
  static constexpr int kCaretWidth = 2;
  bool catchesMouse() const override { return true; }
  // Code-page text typed or pasted: it replaces the selection and goes in at the caret, without
  // control characters, up to the length limit.
  bool takeText(const std::string& cp1252) override;
  bool takeKey(const KeyEvent& key) override;
  bool wantsKeyboard() const override { return true; }
  void focusChanged(bool focused) override;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  // The x of a place in the text, from the text's start, in pixels.
  int offsetOf(int place) const;
  // The place whose x lies nearest a point of the box.
  int placeAt(int x) const;
  void moveCaret(int place, bool extend);
  void eraseSelection();
  void copySelection() const;
  void paste();
  // After any change of the text, caret or selection: the caret kept in sight, the box drawn
  // again and the blink started afresh.
  void changed();
  void restartBlink();
  void blinkTick();
  void invalidateCaret() const;

  std::string text_;
  int caret_ = 0;
  int anchor_ = 0;
  // How far the text is shifted left so that the caret stays inside the box.
  int scroll_ = 0;
  bool focused_ = false;
  bool caretOn_ = true;
  bool dragging_ = false;
  std::unique_ptr<Timer> blink_;
  std::int64_t blinkSinceMs_ = 0;  // the last key or click, when the blink started afresh
};

// A list of lines, one of which may be selected by a click or the keys (arrows, Page Up and Page
// Down, Home and End), with a vertical scroll bar of the classic desktop kind whenever the lines
// overflow the box: arrow buttons at its ends move the lines by one, a click on its track by a
// page, and its thumb, as long as the track is to the part of the list shown, follows the pointer.
// The wheel scrolls too. The bar takes its width from the lines' area.
class ListBox : public Element {
 public:
  ListBox(Rect rect, Font font, Pixel foreground, Pixel background);
  void addItem(const std::string& cp1252);
  void clear();
  const std::vector<std::string>& items() const { return items_; }
  int selected() const { return selected_; }  // -1: none
  void select(int index);                     // and scrolls it into view
  int rowHeight() const;
  // The first line shown, and how many whole lines the box shows at once (a page).
  int topLine() const { return top_; }
  int visibleLines() const;
  // The parts of the scroll bar in the box's own pixels; none while every line fits.
  struct ScrollBar {
    Rect lineUp, track, lineDown, thumb;
  };
  std::optional<ScrollBar> scrollBar() const;
  static constexpr int kScrollBarWidth = 16;

  Font font;
  Pixel foreground, background;
  // A double-click on a line, once the first click has selected it.
  std::function<void(int line)> onDoubleClick;
  bool catchesMouse() const override { return true; }
  bool takeKey(const KeyEvent& key) override;
  bool wantsKeyboard() const override { return true; }

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  void press(const MouseEvent& e);
  void scrollTo(int top);
  int maxTop() const;
  int linesWidth() const;
  void scrollToSelected();
  void paintScrollBar(Image& frame, int x, int y, const Rect& clip, const ScrollBar& bar) const;
  std::vector<std::string> items_;
  int selected_ = -1;
  int top_ = 0;
  // While the thumb is dragged: the pointer's y inside it, and where the thumb is in the track.
  std::optional<int> thumbGrab_;
  std::optional<int> thumbAlong_;
};

}  // namespace kestrano::platform
