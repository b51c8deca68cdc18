// Our own small window system: the one event pump that the whole game runs on (doEvents, sleepMs,
// showModal, run), the windows it shows (Window.h) with their elements (Elements.h, Controls.h),
// and its timers (Timer.h).
//
// Everything is composed in memory into one 800 x 600 frame and handed to the backend, so the
// real desktop and the simulated one of the tests run exactly the same code. Places and sizes are
// the game's own pixels throughout; the frame, the windows' surfaces, the picture areas and the
// texts are drawn at the backend's frame scale, finer by that much (see Image).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/WindowHost.h"

namespace kestrano::platform {

class Element;
class Timer;
class Window;
struct MouseEvent;

// Thrown by the pump when the program must end at once (the desktop closes it, or the game
// quits); run() catches it. It carries no error.
struct ProgramEnd {
  int exitCode = 0;
};

// The windows, their input and their timers, run by one pump on one thread.
class WindowSystem final : public WindowHost {
 public:
  WindowSystem(Backend& backend, std::string fontFolder);
  ~WindowSystem();

  Backend& backend() override { return backend_; }
  TextRenderer& text() override { return text_; }
  // The scale the frame is composed at, which new surfaces and picture areas take.
  int scale() const override { return scale_; }

  // The main window; set once, shown by showMain().
  void setMain(Window& window);
  Window* main() const { return main_; }
  void showMain();

  // Handles every event already waiting and every timer tick that is due, once, then returns.
  // Lets pending events run.
  void doEvents();
  // Blocks; nothing is handled meanwhile.
  void sleepMs(int ms) { backend_.sleepMs(ms); }
  std::int64_t nowMs() override { return backend_.nowMs(); }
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
  void invalidate(const Rect& area) override { dirty_ = unite(dirty_, area); }
  // Composes and shows what changed now. A refresh asks for a showing even when nothing changed
  // (the backend is then told that nothing did).
  void presentNow(bool evenUnchanged = false);
  void refresh() override { presentNow(true); }
  Rect placeOf(const Window& window) const override;
  // The frame as last composed: the window's own pixels, or the window system's frame.
  const Image& frame() const { return composedIn_ != nullptr ? *composedIn_ : frame_; }

  // The top window that takes input now: the last modal dialog shown, or the main window.
  Window* activeWindow() const;
  // Would a click reach this element now? Its window is the one that takes input, shown, enabled
  // and not minimised, and the element and everything it lies in are shown and enabled. The mouse
  // asks it through the hit test; every key that stands for a click asks it here.
  bool reaches(const Element& element) const;
  // A key that stands for a click on `element` at (x, y) of its own pixels: the press, then the
  // release and the click, by the very road of the mouse's (a release waits for its press handler
  // to return), when a click would reach the element now. False when it would not.
  // Lets pending events run.
  bool clickByKey(Element& element, int x, int y);
  // Where the tooltip lies in the frame while one is shown.
  std::optional<Rect> tooltipBox() const {
    return tooltip_ ? std::optional<Rect>(tooltip_->box) : std::nullopt;
  }

 private:
  std::uint64_t windowMade(Window& window) override;
  void windowGone(Window& window) override;
  void timerMade(Timer& timer) override;
  void timerGone(Timer& timer) override;
  // Handles one event, or sets a key aside while another handler runs (see waitingKeys_).
  void dispatch(const RawEvent& event);
  void handle(const RawEvent& event);
  static bool isKeyboard(const RawEvent& event);
  bool takesKeys(const Window* window) const;
  bool takesPresses(const Window* window) const;
  // The window the keys go to once the showings that are ending have ended: the top dialog still
  // shown, or the main window.
  Window* keyboardWindow() const;
  // The waiting keys whose turn has come: handled, in order, by whatever has the keyboard now
  // when no handler of its showing runs; dropped when that window takes no keys (a deal); left
  // waiting while a handler runs, or while the top dialog has hidden and its showing is ending.
  // True when one was handled.
  bool runWaitingKeys();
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
  // The press of `hit`, then its release if that came while the press handler ran.
  void pressElement(Element& hit, const MouseEvent& local);
  // The release of the element that took the press, at (x, y) of the frame: its release handler,
  // then its click when the release is over it, each only while its window still takes input.
  void releaseElement(Element& target, const MouseEvent& local, int x, int y);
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
  // came while one ran, in the order they came: the desktop's type-ahead. A key never starts a
  // command inside another one: it waits until no handler of the showing that has the keyboard
  // runs, and then goes to whatever has the keyboard, a dialog opened since it was typed included.
  int handlers_ = 0;
  std::deque<RawEvent> waitingKeys_;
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
