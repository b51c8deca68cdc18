// Our own small window system: a main window with picture elements and invisible click areas,
// modal dialogs drawn as layers centred inside it, periodic timers, and the one event pump that
// the whole game runs on (doEvents, sleepMs, showModal, run).
//
// Everything is composed in memory into one 800 x 600 frame and handed to the backend, so the
// real desktop and the simulated one of the tests run exactly the same code. Places and sizes are
// the game's own pixels throughout; the frame, the windows' surfaces, the picture areas and the
// texts are drawn at the backend's frame scale, finer by that much (see Image).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace kestrano::platform {

class Timer;
class Window;
class WindowSystem;

struct MouseEvent {
  int button = 0;  // 1 left, 2 right, 4 middle
  int x = 0;       // in the element's own pixels
  int y = 0;
  int screenX = 0;  // where the pointer is on the screen (see RawEvent)
  int screenY = 0;
  int clicks = 1;  // of a press: 2 for a double-click
};

// A key pressed, as a window's own keys read it.
struct KeyEvent {
  Key key = Key::None;
  char letter = 0;  // a Key::Letter: 'a' to 'z'
  Modifiers modifiers;
  bool repeat = false;  // the key is held down and repeats
};

// Thrown by the pump when the program must end at once (the desktop closes it, or the game
// quits); run() catches it. It carries no error.
struct ProgramEnd {
  int exitCode = 0;
};

// One thing drawn in a window or inside a picture area. Children are drawn over their parent,
// clipped to it, later ones over earlier ones.
class Element {
 public:
  explicit Element(Rect rect) : rect_(rect) {}
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const Rect& rect() const { return rect_; }
  void move(int x, int y);
  void setSize(int w, int h);
  bool visible() const { return visible_; }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
  Element* parent() const { return parent_; }
  Window* window() const { return window_; }

  // Where the element lies in main-window pixels.
  Rect frameRect() const;

  Cursor cursor = Cursor::Arrow;
  std::string tooltip;  // UTF-8
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void()> onClick;  // a press and a release of the left button over the element
  std::function<void(int)> onWheel;

  // Whether a press on the element is the element's (rather than passing to what lies below).
  virtual bool catchesMouse() const {
    return onMouseDown || onMouseUp || onMouseMove || onClick || onWheel;
  }
  virtual void paint(Image& frame, int ox, int oy, const Rect& clip) const;
  // Text typed while the element has the keyboard (text boxes); false if not taken.
  virtual bool takeText(const std::string& /*cp1252*/) { return false; }
  // The same text as the desktop gives it (typed or pasted), in UTF-8; by default turned into the
  // code page (a character it cannot hold becomes '?') and given to takeText.
  virtual bool takeTypedText(const std::string& utf8);
  // A key pressed while the element has the keyboard; false if not taken, and the window then
  // has it.
  virtual bool takeKey(const KeyEvent& /*key*/) { return false; }
  virtual bool wantsKeyboard() const { return false; }
  // The element gets the keyboard (true) or loses it (false).
  virtual void focusChanged(bool /*focused*/) {}

  void invalidate() const;

 protected:
  virtual void paintSelf(Image& /*frame*/, int /*x*/, int /*y*/, const Rect& /*clip*/) const {}
  TextRenderer* text() const;

 private:
  friend class Window;
  void adopt(std::unique_ptr<Element> child);
  void attach(Window* window);

  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  Element* parent_ = nullptr;
  Window* window_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
};

// A picture area with a persistent image of its own (the playing area, the drop-down menus). Its
// image is made, black, when first asked for: an area the window at rest does not show takes no
// memory before it is drawn on. Every drawing on it names the rectangle it changes, and only those
// rectangles are composed again and shown: dealing a tile changes one cell of the playing area.
class PictureArea : public Element {
 public:
  explicit PictureArea(Rect rect) : Element(rect) {}
  const Image& image() const;
  // The image to draw on, for a drawing that changes `changed` of it (in its game pixels) and
  // nothing else: that rectangle is shown at the next refresh, or at the next pump.
  Image& drawIn(const Rect& changed);
  // Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of the image, which is what changes.
  void copyIn(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
  // Shows now what the drawings since the last showing changed.
  void refresh();
  bool catchesMouse() const override { return true; }

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  mutable Image image_;
};

// An image element: a picture stretched to the element's size, or shown at its natural size and
// cut at the element's width and height.
class ImageElement : public Element {
 public:
  enum class Fit { Stretch, Clip };
  ImageElement(Rect rect, const Image* picture, Fit fit)
      : Element(rect), picture_(picture), fit_(fit) {}
  void setPicture(const Image* picture);
  const Image& picture() const { return *picture_; }

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  const Image* picture_;
  Fit fit_;
};

// A straight line from (x1, y1) to (x2, y2) of the parent; the game uses vertical ones.
class LineElement : public Element {
 public:
  LineElement(int x1, int y1, int x2, int y2, Pixel colour);
  void setLine(int x1, int y1, int x2, int y2);
  Pixel colour;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

// An outline rectangle of a given border width, transparent inside.
class OutlineRect : public Element {
 public:
  OutlineRect(Rect rect, Pixel colour, int border)
      : Element(rect), colour(colour), border(border) {}
  Pixel colour;
  int border;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

// An invisible rectangle that takes the mouse.
class ClickArea : public Element {
 public:
  explicit ClickArea(Rect rect) : Element(rect) {}
  bool catchesMouse() const override { return true; }
};

// A line of static text on a plain background (a warning label).
class Label : public Element {
 public:
  Label(Rect rect, std::string utf8Caption, Font font, Pixel foreground, Pixel background);
  std::string caption;  // UTF-8
  Font font;
  Pixel foreground, background;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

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

// A top-level window: the main window at (0, 0) of the frame, or a modal dialog centred over it.
// Its surface is a persistent image: what is drawn on it stays until drawn over.
class Window {
 public:
  Window(WindowSystem& system, std::string name, int width, int height);
  // The same with its surface given (the window takes the surface's size).
  Window(WindowSystem& system, std::string name, Image surface);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return surface.width(); }
  int height() const { return surface.height(); }
  WindowSystem& system() const { return system_; }

  Image surface;

  template <class T, class... Args>
  T& add(Args&&... args) {
    return root_.add<T>(std::forward<Args>(args)...);
  }
  const Element& root() const { return root_; }

  // Where the window lies in the frame.
  int left() const;
  int top() const;

  bool visible() const { return visible_; }
  void hide();  // a modal showing ends when its dialog hides
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Shows the window's current look now.
  void refresh();

  std::function<void(char)> onKeyPress;  // character keys: text, Enter 13, Escape 27, Backspace 8
  // A key pressed while the window takes input, before the text it types, after the element that
  // has the keyboard; true when the window takes it, and then the key types nothing (a letter
  // that opens a dialog is not typed into it).
  std::function<bool(const KeyEvent&)> onKeyDown;
  std::function<void(const MouseEvent&)> onMouseDown;  // a press on no element
  std::function<void()> onActivate;                    // a dialog's first showing is on screen
  std::function<void(bool minimised)> onResize;        // the main window minimised or restored
  // The desktop asks the program to end (the window's close, a termination signal or hang-up).
  // Only the main window's is asked. Without it the program ends at once; with it, the handler
  // decides.
  std::function<void()> onCloseRequest;

 private:
  friend class WindowSystem;
  friend class Element;
  void paint(Image& frame, const Rect& area) const;

  WindowSystem& system_;
  std::string name_;
  Element root_;
  bool visible_ = false;
  bool enabled_ = true;
  std::uint64_t serial_ = 0;  // tells a window apart from a later one at the same address
};

// A periodic timer: ticks every interval while started. A tick is delivered by the pump when it
// is due; a late pump delivers one tick, never a burst. Ticks keep their phase: each is due one
// interval after the one before was due, not after it was handled, unless a whole interval or
// more was missed, when the phase starts again from the late tick.
class Timer {
 public:
  Timer(WindowSystem& system, int intervalMs, std::function<void()> onTick);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void start();
  void stop();
  bool running() const { return running_; }
  // The tick handler can be given (or replaced) after the timer is made, like an element's.
  void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
  int interval() const { return intervalMs_; }

 private:
  friend class WindowSystem;
  WindowSystem& system_;
  int intervalMs_;
  std::function<void()> onTick_;
  bool running_ = false;
  std::int64_t due_ = 0;
};

class WindowSystem {
 public:
  WindowSystem(Backend& backend, std::string fontFolder);
  ~WindowSystem();

  Backend& backend() { return backend_; }
  TextRenderer& text() { return text_; }
  // The scale the frame is composed at, which new surfaces and picture areas take.
  int scale() const { return scale_; }

  // The main window; set once, shown by showMain().
  void setMain(Window& window);
  Window* main() const { return main_; }
  void showMain();

  // Handles every event already waiting and every timer tick that is due, once, then returns.
  // Lets pending events run.
  void doEvents();
  // Blocks; nothing is handled meanwhile.
  void sleepMs(int ms) { backend_.sleepMs(ms); }
  std::int64_t nowMs() { return backend_.nowMs(); }
  // Shows a dialog centred over the main window and handles events until the dialog hides.
  // Input to the other windows is dropped meanwhile; every timer keeps ticking.
  // Lets pending events run.
  void showModal(Window& dialog);
  // Handles events and timers until `deadlineMs` (nowMs() scale) has passed.
  // Lets pending events run.
  void runUntil(std::int64_t deadlineMs);
  // The idle loop: waits for events and timers and handles them until the program ends.
  // Lets pending events run.
  int run();
  [[noreturn]] void endProgram(int exitCode = 0);

  // The pointer for the whole program (the hourglass while dealing); Arrow hands it back to the
  // element under the pointer.
  void setGlobalCursor(Cursor cursor);

  // Something changed on screen (everywhere, or in a rectangle of the frame); it is shown at the
  // next pump or refresh. Only what changed is composed again and handed to the backend.
  void invalidate() { dirty_ = {0, 0, width_, height_}; }
  void invalidate(const Rect& area) { dirty_ = unite(dirty_, area); }
  // Composes and shows what changed now. A refresh asks for a showing even when nothing changed
  // (the backend is then told that nothing did).
  void presentNow(bool evenUnchanged = false);
  // The frame as last composed: the window's own pixels, or the window system's frame.
  const Image& frame() const { return composedIn_ != nullptr ? *composedIn_ : frame_; }

  // The top window that takes input now: the last modal dialog shown, or the main window.
  Window* activeWindow() const;
  // Where the tooltip lies in the frame while one is shown.
  std::optional<Rect> tooltipBox() const {
    return tooltip_ ? std::optional<Rect>(tooltip_->box) : std::nullopt;
  }

 private:
  friend class Window;
  friend class Timer;
  // Handles one event, or sets a key aside while another handler runs (see waitingKeys_).
  void dispatch(const RawEvent& event);
  void handle(const RawEvent& event);
  static bool isKeyboard(const RawEvent& event);
  bool takesKeys(const Window* window);
  // The keys set aside in this showing, handled once no handler of it runs any more.
  void runWaitingKeys();
  // The next input event, waiting at most timeoutMs (as Backend::waitEvent); false when none,
  // and always false while a release is held back for a running press handler.
  bool nextEvent(RawEvent& event, int timeoutMs);
  void closeRequested();
  // Handles what is queued and due, once; stops early when `until` hides (a modal dialog whose
  // answer came), leaving the rest of the queue for the dialog's caller.
  void pumpOnce(const Window* until);
  bool alive(const Window* window, std::uint64_t serial) const;
  void updateTooltip();
  void hideTooltip();
  void fireDueTimers();
  int nextTimeoutMs();
  // Waits at most limitMs (negative: until the next timer, or for ever) for input, then pumps.
  void waitAndHandle(int limitMs, const Window* until);
  void mouseEvent(const RawEvent& event);
  void wheelEvent(const RawEvent& event);
  void pressElement(Element& hit, const MouseEvent& local);
  void keyEvent(const RawEvent& event);
  void textEvent(const RawEvent& event);
  void updateHover(int x, int y);
  // The frame to compose in (see Backend::windowPixels); all of it is to be composed again when
  // it is not the one composed in last, or its pixels were lost.
  Image& target();
  void compose(Image& frame, const Rect& area);
  Element* focusedElement(Window& window);
  // Gives the keyboard to an element (or to none) and tells both elements.
  void setFocus(Element* element);

  Backend& backend_;
  int scale_;
  TextRenderer text_;
  Window* main_ = nullptr;
  std::vector<Window*> windows_;
  std::vector<Window*> modal_;
  std::vector<Timer*> timers_;
  bool mainShown_ = false;  // set by showMain(): frames reach the screen from then on
  // The main window's size, the frame's; the frame of our own, made when the window offers no
  // pixels of its own to compose in; and the frame composed in last.
  int width_ = 800;
  int height_ = 600;
  Image frame_;
  Image* composedIn_ = nullptr;
  Rect dirty_{0, 0, 800, 600};  // what must be composed and shown again
  // The element that took the last press keeps the pointer until every button is up.
  Element* captured_ = nullptr;
  int capturedButton_ = 0;
  // Press handlers running now (in the innermost modal showing), and the captured element's
  // release when it arrived while one ran: it waits, with everything queued behind it, until
  // that handler returns, so a release is never handled inside the handler of its own press.
  int pressHandlers_ = 0;
  std::optional<RawEvent> heldRelease_;
  // Handlers of events and ticks running now (in the innermost modal showing), and the keys that
  // came while one ran, each with the number of dialogs up when it came: a key waits until the
  // handlers of its showing have returned, so it never starts a command inside another one.
  int handlers_ = 0;
  struct WaitingKey {
    std::size_t level;
    RawEvent event;
  };
  std::vector<WaitingKey> waitingKeys_;
  bool runningWaitingKeys_ = false;
  Element* hovered_ = nullptr;
  int pointerX_ = -1, pointerY_ = -1;
  std::int64_t hoverSinceMs_ = 0;
  // The tooltip on the screen, if one is.
  struct ShownTooltip {
    Rect box;  // in the frame
    Image label;
  };
  std::optional<ShownTooltip> tooltip_;
  Cursor globalCursor_ = Cursor::Arrow;
  Cursor shownCursor_ = Cursor::Arrow;
  Element* focused_ = nullptr;
  std::vector<Window*> activated_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace kestrano::platform
