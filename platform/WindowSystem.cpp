// The event pump, input routing, modal showing and frame composition.
#include "platform/WindowSystem.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/Elements.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "words/CodePage.h"

namespace kestrano::platform {
namespace {

constexpr int kTooltipDelayMs = 600;
constexpr Pixel kTooltipBack = rgb(255, 255, 225);
constexpr Pixel kTooltipInk = rgb(0, 0, 0);
const Font kTooltipFont{9.0f, false};
// Below the pointer, the tooltip clears the pointer's picture; above it, a small gap.
constexpr int kTooltipBelowPointer = 20;
constexpr int kTooltipAbovePointer = 4;
constexpr int kTooltipGap = 2;  // between the tooltip and its control

// The topmost element at (x, y) of `e` (coordinates relative to e's parent) that takes presses.
Element* hitTest(const Element& e, int x, int y) {
  if (!e.visible() || !e.enabled() || !e.rect().contains(x, y)) {
    return nullptr;
  }
  const int lx = x - e.rect().x;
  const int ly = y - e.rect().y;
  const auto& kids = e.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Element* hit = hitTest(**it, lx, ly)) {
      return hit;
    }
  }
  return e.catchesMouse() ? const_cast<Element*>(&e) : nullptr;
}

Element* firstKeyboardElement(const Element& e) {
  if (!e.visible() || !e.enabled()) {
    return nullptr;
  }
  if (e.wantsKeyboard()) {
    return const_cast<Element*>(&e);
  }
  for (const auto& c : e.children()) {
    if (Element* found = firstKeyboardElement(*c)) {
      return found;
    }
  }
  return nullptr;
}

bool contains(const std::vector<Window*>& v, const Window* w) {
  return std::find(v.begin(), v.end(), w) != v.end();
}

// Gives a counter a value for the length of a scope and puts the former one back, also when the
// program ends from inside the scope.
class ScopedCount {
 public:
  ScopedCount(int& counter, int value)
      : counter_(counter), former_(std::exchange(counter, value)) {}
  ~ScopedCount() { counter_ = former_; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  int& counter_;
  int former_;
};

// Where a tooltip of w x h goes in a frame of frameW x frameH: below the pointer as the desktop
// puts it, or above it where there is no room below, and in either case clear of the control it
// describes (the hint count must stay readable with the pointer on the hint button).
Rect placeTooltip(int w, int h, int pointerX, int pointerY, const Rect& control, int frameW,
                  int frameH) {
  const int x = std::clamp(pointerX, 0, std::max(frameW - w, 0));
  const int below = std::max(pointerY + kTooltipBelowPointer, control.y + control.h + kTooltipGap);
  if (below + h <= frameH) {
    return {x, below, w, h};
  }
  const int above = std::min(pointerY - h - kTooltipAbovePointer, control.y - h - kTooltipGap);
  return {x, std::max(above, 0), w, h};
}

// The character a key gives besides its text: Enter, Escape, Backspace and Tab give theirs, and
// Ctrl with a letter its control character (Ctrl+A 1 ... Ctrl+Z 26), as desktop keyboards have
// always done; arrows, function keys and the rest give none.
char keyCharacter(const RawEvent& event) {
  switch (event.key) {
    case Key::Enter: return '\r';
    case Key::Tab: return '\t';
    case Key::Escape: return '\x1B';
    case Key::Backspace: return '\b';
    case Key::Letter:
      if (event.modifiers.ctrl && !event.modifiers.alt && event.letter >= 'a' &&
          event.letter <= 'z') {
        return static_cast<char>(event.letter - 'a' + 1);
      }
      return 0;
    default: return 0;
  }
}

}  // namespace

WindowSystem::WindowSystem(Backend& backend, std::string fontFolder)
    : backend_(backend), scale_(backend.frameScale()), text_(std::move(fontFolder), scale_) {}

WindowSystem::~WindowSystem() = default;

void WindowSystem::setMain(Window& window) {
  main_ = &window;
  // The whole frame is composed again before it is shown, in a frame of the window's size.
  width_ = window.width();
  height_ = window.height();
  invalidate();
}

void WindowSystem::showMain() {
  if (main_ == nullptr) {
    return;
  }
  main_->visible_ = true;
  mainShown_ = true;
  // The first frame is composed before the window is mapped and goes to it right after: the
  // window does not wait for its picture, and nothing drawn before the mapping is lost on the
  // desktops that drop it.
  const Rect whole{0, 0, width_, height_};
  Image& frame = target();
  compose(frame, whole);
  dirty_ = {};
  backend_.showWindow();
  backend_.present(frame, whole);
}

Rect WindowSystem::placeOf(const Window& window) const {
  if (main_ == nullptr || main_ == &window) {
    return {0, 0, window.width(), window.height()};
  }
  return {(main_->width() - window.width()) / 2, (main_->height() - window.height()) / 2,
          window.width(), window.height()};
}

std::uint64_t WindowSystem::windowMade(Window& window) {
  windows_.push_back(&window);
  return nextSerial_++;
}

void WindowSystem::windowGone(Window& window) {
  std::erase(windows_, &window);
  std::erase(modal_, &window);
  std::erase(activated_, &window);
  if (main_ == &window) {
    main_ = nullptr;
  }
  // Forget every pointer into the window's elements.
  auto owned = [&window](const Element* e) { return e != nullptr && e->window() == &window; };
  if (owned(captured_)) captured_ = nullptr;
  if (owned(hovered_)) {
    hovered_ = nullptr;
    hideTooltip();
  }
  if (owned(focused_)) setFocus(nullptr);
  invalidate();
}

void WindowSystem::timerMade(Timer& timer) {
  timers_.push_back(&timer);
}

void WindowSystem::timerGone(Timer& timer) {
  std::erase(timers_, &timer);
}

Window* WindowSystem::activeWindow() const {
  if (!modal_.empty()) {
    return modal_.back();
  }
  return main_;
}

void WindowSystem::setGlobalCursor(Cursor cursor) {
  globalCursor_ = cursor;
  const Cursor wanted =
      cursor != Cursor::Arrow ? cursor : (hovered_ != nullptr ? hovered_->cursor : Cursor::Arrow);
  if (wanted != shownCursor_) {
    shownCursor_ = wanted;
    backend_.setCursor(wanted);
  }
}

Image& WindowSystem::target() {
  bool lost = false;
  Image* window = backend_.windowPixels(width_, height_, scale_, lost);
  if (window != nullptr) {
    frame_ = Image();  // the window's pixels stand in for it
  } else if (frame_.width() != width_ || frame_.height() != height_) {
    frame_ = Image::atScale(width_, height_, scale_);
    lost = true;
  }
  Image* frame = window != nullptr ? window : &frame_;
  if (lost || frame != composedIn_) {
    invalidate();
  }
  composedIn_ = frame;
  return *frame;
}

void WindowSystem::compose(Image& frame, const Rect& area) {
  frame.fill(area, rgb(0, 0, 0));
  if (main_ != nullptr && main_->visible_) {
    main_->paint(frame, area);
  }
  for (Window* w : modal_) {
    if (w->visible_) {
      w->paint(frame, area);
    }
  }
  if (tooltip_) {
    const Rect& at = tooltip_->box;
    const Rect box = intersect(area, at);
    frame.fill(box, kTooltipInk);
    frame.fill(intersect(box, {at.x + 1, at.y + 1, at.w - 2, at.h - 2}), kTooltipBack);
    drawOver(tooltip_->label, frame, at.x + 4, at.y + 2, box);
  }
}

void WindowSystem::presentNow(bool evenUnchanged) {
  // Nothing is on the screen before the main window is shown: what changed waits for it.
  if (!mainShown_) {
    return;
  }
  Image& frame = target();
  const Rect area = intersect(dirty_, {0, 0, width_, height_});
  dirty_ = {};
  if (area.empty() && !evenUnchanged) {
    return;
  }
  if (!area.empty()) {
    compose(frame, area);
  }
  backend_.present(frame, area);
  // A dialog is active once its first picture is on the screen.
  for (Window* w : std::vector<Window*>(modal_)) {
    if (w->visible_ && !contains(activated_, w)) {
      activated_.push_back(w);
      if (w->onActivate) {
        w->onActivate();
      }
    }
  }
}

void WindowSystem::fireDueTimers() {
  const std::int64_t now = backend_.nowMs();
  // A handler may stop, start or destroy timers: walk a copy and check each is still there.
  const std::vector<Timer*> snapshot = timers_;
  for (Timer* t : snapshot) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) {
      continue;
    }
    if (t->running_ && t->due_ <= now) {
      // The next tick keeps the phase: one interval after this one was due, however late it is
      // handled, so a clock made of ticks keeps wall time. A tick handled a whole interval or
      // more late is still one tick (no burst of catch-up ticks), and the phase starts again.
      t->due_ += t->intervalMs_;
      if (t->due_ <= now) {
        t->due_ = now + t->intervalMs_;
      }
      if (t->onTick_) {
        {
          const ScopedCount running(handlers_, handlers_ + 1);
          t->onTick_();
        }
        runWaitingKeys();
      }
    }
  }
}

int WindowSystem::nextTimeoutMs() {
  std::int64_t next = LLONG_MAX;
  for (const Timer* t : timers_) {
    if (t->running_) {
      next = std::min(next, t->due_);
    }
  }
  if (hovered_ != nullptr && !hovered_->tooltip.empty() && !tooltip_) {
    next = std::min(next, hoverSinceMs_ + kTooltipDelayMs);
  }
  if (next == LLONG_MAX) {
    return -1;
  }
  return static_cast<int>(std::clamp<std::int64_t>(next - backend_.nowMs(), 0, INT_MAX));
}

void WindowSystem::doEvents() {
  pumpOnce(nullptr);
}

void WindowSystem::pumpOnce(const Window* until) {
  auto stop = [&] { return until != nullptr && !until->visible_; };
  runWaitingKeys();
  RawEvent event;
  while (!stop() && nextEvent(event, 0)) {
    dispatch(event);
  }
  if (stop()) {
    return;
  }
  fireDueTimers();
  updateTooltip();
  presentNow();
}

void WindowSystem::updateTooltip() {
  if (hovered_ != nullptr && !hovered_->tooltip.empty() && !tooltip_ &&
      backend_.nowMs() >= hoverSinceMs_ + kTooltipDelayMs) {
    // Placed once, where the pointer rests when it comes up: it stays there until it hides.
    Image label = text_.render(hovered_->tooltip, kTooltipFont, kTooltipInk);
    const int w = label.width() + 8;
    const int h = std::max(label.height(), 12) + 4;
    tooltip_ = ShownTooltip{
        placeTooltip(w, h, pointerX_, pointerY_, hovered_->frameRect(), width_, height_),
        std::move(label)};
    invalidate();
  }
}

void WindowSystem::hideTooltip() {
  if (tooltip_) {
    invalidate();
    tooltip_.reset();
  }
}

bool WindowSystem::alive(const Window* window, std::uint64_t serial) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [&](const Window* w) { return w == window && w->serial_ == serial; });
}

void WindowSystem::waitAndHandle(int limitMs, const Window* until) {
  presentNow();
  // Keys typed ahead have their turn before anything new is waited for: a dialog just shown takes
  // those typed before it came.
  if (runWaitingKeys()) {
    pumpOnce(until);
    return;
  }
  // A dialog may have its answer already (a key typed ahead, taken while its first picture went
  // to the screen): its showing ends without waiting for anything more.
  if (until != nullptr && !until->visible_) {
    return;
  }
  const int timerWait = nextTimeoutMs();
  const int wait =
      limitMs < 0 ? timerWait : (timerWait < 0 ? limitMs : std::min(timerWait, limitMs));
  RawEvent event;
  if (nextEvent(event, wait)) {
    dispatch(event);
  }
  pumpOnce(until);
}

bool WindowSystem::nextEvent(RawEvent& event, int timeoutMs) {
  if (heldRelease_) {
    if (pressHandlers_ == 0) {
      // Its press handler was left by the program ending from inside it: nothing holds it now.
      event = *std::exchange(heldRelease_, std::nullopt);
      return true;
    }
    // The queue stays where it is until the press handler returns; timers still tick.
    if (timeoutMs > 0) {
      backend_.sleepMs(timeoutMs);
    }
    return false;
  }
  if (!backend_.waitEvent(event, timeoutMs)) {
    return false;
  }
  // A tap queues press and release in the same instant: a press handler that lets events run
  // (a sound does) must not see its own release before it has finished.
  if (pressHandlers_ > 0 && event.type == RawEvent::Type::MouseUp && captured_ != nullptr &&
      event.button == capturedButton_) {
    heldRelease_ = std::move(event);
    return false;
  }
  return true;
}

void WindowSystem::showModal(Window& dialog) {
  dialog.visible_ = true;
  modal_.push_back(&dialog);
  invalidate();
  // Whatever held the pointer or the keyboard in the window below lets it go until the dialog
  // is answered; the element under the pointer is now the dialog's.
  captured_ = nullptr;
  // A release held back for a press handler below would reach nothing now; the dialog reads its
  // own input even when a press handler shows it.
  heldRelease_.reset();
  const ScopedCount pressHandlersBelow(pressHandlers_, 0);
  // The handler that shows the dialog is below it: the dialog's own keys are handled at once.
  const ScopedCount handlersBelow(handlers_, 0);
  Element* const focusBelow = focused_;
  const Window* const focusWindow = focusBelow != nullptr ? focusBelow->window() : nullptr;
  const std::uint64_t focusSerial = focusWindow != nullptr ? focusWindow->serial_ : 0;
  setFocus(firstKeyboardElement(dialog.root_));
  hovered_ = nullptr;
  hideTooltip();
  updateHover(pointerX_, pointerY_);
  backend_.modalShown(dialog.name());
  while (dialog.visible_) {
    waitAndHandle(-1, &dialog);
  }
  std::erase(modal_, &dialog);
  std::erase(activated_, &dialog);
  // Keys still waiting go to whatever has the keyboard next, once the handler that showed the
  // dialog has returned.
  setFocus(alive(focusWindow, focusSerial) ? focusBelow : nullptr);
  hovered_ = nullptr;
  hideTooltip();
  updateHover(pointerX_, pointerY_);
  invalidate();
}

void WindowSystem::runUntil(std::int64_t deadlineMs) {
  while (backend_.nowMs() <= deadlineMs) {
    waitAndHandle(
        static_cast<int>(std::clamp<std::int64_t>(deadlineMs + 1 - backend_.nowMs(), 0, INT_MAX)),
        nullptr);
  }
}

int WindowSystem::run() {
  try {
    for (;;) {
      waitAndHandle(-1, nullptr);
    }
  } catch (const ProgramEnd& end) {
    return end.exitCode;
  }
}

void WindowSystem::endProgram(int exitCode) {
  throw ProgramEnd{exitCode};
}

bool WindowSystem::isKeyboard(const RawEvent& event) {
  return event.type == RawEvent::Type::KeyDown || event.type == RawEvent::Type::Text;
}

void WindowSystem::dispatch(const RawEvent& event) {
  // One road for every command: a key that stands for one (a menu row, the hint) never starts it
  // inside another handler's pass of the pump, where that handler's own command is half done. It
  // waits, behind the keys typed before it, until no handler of the showing that has the keyboard
  // runs, then is handled as if it had just come, with the checks of that moment (a row greyed
  // since, a dialog up that takes it). A key the window would not take now (disabled for a deal,
  // minimised) is dropped, not kept.
  if (isKeyboard(event) && (handlers_ > 0 || !waitingKeys_.empty())) {
    if (takesKeys(keyboardWindow())) {
      waitingKeys_.push_back(event);
    }
    runWaitingKeys();
    return;
  }
  {
    const ScopedCount running(handlers_, handlers_ + 1);
    handle(event);
  }
  runWaitingKeys();
}

Window* WindowSystem::keyboardWindow() const {
  for (auto it = modal_.rbegin(); it != modal_.rend(); ++it) {
    if ((*it)->visible_) {
      return *it;
    }
  }
  return main_;
}

bool WindowSystem::runWaitingKeys() {
  bool handled = false;
  while (!waitingKeys_.empty()) {
    // Their turn comes while the window takes no keys (a deal, the window minimised): dropped,
    // as the keys that arrive then are.
    if (!takesKeys(keyboardWindow())) {
      waitingKeys_.clear();
      break;
    }
    // A handler of this showing is under way, or the top dialog has its answer and its showing
    // is ending: the keys wait for whoever has the keyboard once that is over.
    if (handlers_ > 0 || activeWindow() != keyboardWindow()) {
      break;
    }
    const RawEvent event = std::move(waitingKeys_.front());
    waitingKeys_.pop_front();
    {
      const ScopedCount running(handlers_, 1);
      handle(event);
    }
    handled = true;
  }
  return handled;
}

void WindowSystem::handle(const RawEvent& event) {
  switch (event.type) {
    case RawEvent::Type::MouseDown:
    case RawEvent::Type::MouseUp:
    case RawEvent::Type::MouseMove: mouseEvent(event); break;
    case RawEvent::Type::Wheel: wheelEvent(event); break;
    case RawEvent::Type::KeyDown: keyEvent(event); break;
    case RawEvent::Type::Text: textEvent(event); break;
    case RawEvent::Type::Minimised:
    case RawEvent::Type::Restored:
      if (main_ != nullptr && main_->onResize) {
        main_->onResize(event.type == RawEvent::Type::Minimised);
      }
      break;
    case RawEvent::Type::Exposed: invalidate(); break;
    case RawEvent::Type::Quit: closeRequested(); break;
  }
}

void WindowSystem::closeRequested() {
  if (main_ == nullptr || !main_->onCloseRequest) {
    endProgram(0);
  }
  // A copy: the handler may replace itself while it runs.
  const std::function<void()> handler = main_->onCloseRequest;
  handler();
}

void WindowSystem::pressElement(Element& hit, const MouseEvent& local) {
  {
    const ScopedCount running(pressHandlers_, pressHandlers_ + 1);
    // A copy, as every handler run here: the handler may give the element another one.
    if (const auto press = hit.onMouseDown) press(local);
  }
  if (heldRelease_) {
    mouseEvent(*std::exchange(heldRelease_, std::nullopt));
  }
}

void WindowSystem::releaseElement(Element& target, const MouseEvent& local, int x, int y) {
  Window* const window = target.window();
  const std::uint64_t serial = window->serial_;
  // Not its visibility: a hint button hidden by its own press (the last hint) takes its release.
  if (!window->enabled_ || !window->visible_ || !target.enabled()) {
    return;
  }
  if (const auto release = target.onMouseUp) release(local);
  // The handler may have destroyed the element's window: ask before touching the element again.
  if (!alive(window, serial)) {
    return;
  }
  if (local.button == kLeftButton && target.frameRect().contains(x, y) && target.visible() &&
      target.enabled() && window->enabled_) {
    if (const auto click = target.onClick) click();
  }
}

bool WindowSystem::reaches(const Element& element) const {
  const Window* window = element.window();
  if (window == nullptr || window != activeWindow() || !takesPresses(window) ||
      backend_.windowMinimised()) {
    return false;
  }
  for (const Element* e = &element; e != nullptr; e = e->parent()) {
    if (!e->visible() || !e->enabled()) {
      return false;
    }
  }
  return true;
}

bool WindowSystem::clickByKey(Element& element, int x, int y) {
  if (!reaches(element)) {
    return false;
  }
  // A key has no place on the screen: nothing a key clicks reads it.
  MouseEvent local{kLeftButton, x, y};
  local.byKey = true;
  // The element's window may go with its press (a dialog answered): its serial says.
  Window* const window = element.window();
  const std::uint64_t serial = window->serial_;
  pressElement(element, local);
  if (alive(window, serial)) {
    // Released where it was pressed, in the element wherever its press has moved it.
    const Rect r = element.frameRect();
    releaseElement(element, local, r.x + x, r.y + y);
  }
  return true;
}

void WindowSystem::updateHover(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
  Window* w = activeWindow();
  Element* hit = nullptr;
  if (w != nullptr && w->visible_ && w->enabled_) {
    hit = hitTest(w->root_, x - w->left(), y - w->top());
    if (hit == &w->root_) {
      hit = nullptr;
    }
  }
  if (hit != hovered_) {
    hideTooltip();
    hovered_ = hit;
    hoverSinceMs_ = backend_.nowMs();
    setGlobalCursor(globalCursor_);
  }
}

void WindowSystem::mouseEvent(const RawEvent& event) {
  const bool moved = event.type == RawEvent::Type::MouseMove;
  updateHover(event.x, event.y);
  if (event.type == RawEvent::Type::MouseDown) {
    hideTooltip();
  }

  // A captured element gets every move and the release, wherever the pointer is, as long as it
  // and its window still take input.
  if (captured_ != nullptr && (moved || event.type == RawEvent::Type::MouseUp)) {
    Element* target = captured_;
    const Rect r = target->frameRect();
    const MouseEvent local{moved ? capturedButton_ : event.button, event.x - r.x, event.y - r.y,
                           event.screenX, event.screenY};
    if (moved) {
      const Window* window = target->window();
      if (window->enabled_ && window->visible_ && target->enabled() && target->onMouseMove) {
        target->onMouseMove(local);
      }
      return;
    }
    if (event.button != capturedButton_) {
      return;
    }
    captured_ = nullptr;
    releaseElement(*target, local, event.x, event.y);
    return;
  }

  Window* w = activeWindow();
  if (!takesPresses(w)) {
    return;  // input to a disabled window, or outside the dialog, is dropped
  }
  const int lx = event.x - w->left();
  const int ly = event.y - w->top();
  if (!Rect{0, 0, w->width(), w->height()}.contains(lx, ly)) {
    return;
  }
  Element* hit = hitTest(w->root_, lx, ly);
  if (hit == &w->root_) {
    hit = nullptr;
  }
  if (hit == nullptr) {
    if (event.type == RawEvent::Type::MouseDown && w->onMouseDown) {
      w->onMouseDown({event.button, lx, ly, event.screenX, event.screenY});
    }
    return;
  }
  const Rect r = hit->frameRect();
  const MouseEvent local{event.button,  event.x - r.x, event.y - r.y,
                         event.screenX, event.screenY, event.clicks};
  switch (event.type) {
    case RawEvent::Type::MouseDown:
      if (hit->wantsKeyboard()) {
        setFocus(hit);
      }
      captured_ = hit;
      capturedButton_ = event.button;
      pressElement(*hit, local);
      break;
    case RawEvent::Type::MouseMove:
      if (hit->onMouseMove) hit->onMouseMove({0, local.x, local.y, local.screenX, local.screenY});
      break;
    default: break;
  }
}

// A wheel notch carries no place of its own: it goes to the element under the pointer.
void WindowSystem::wheelEvent(const RawEvent& event) {
  Window* w = activeWindow();
  if (!takesPresses(w)) {
    return;
  }
  Element* hit = hitTest(w->root_, pointerX_ - w->left(), pointerY_ - w->top());
  if (hit != nullptr && hit->onWheel) {
    hit->onWheel(event.y);
  }
}

void WindowSystem::setFocus(Element* element) {
  if (element == focused_) {
    return;
  }
  Element* const former = std::exchange(focused_, element);
  if (former != nullptr) {
    former->focusChanged(false);
  }
  if (element != nullptr) {
    element->focusChanged(true);
  }
}

Element* WindowSystem::focusedElement(Window& window) {
  if (focused_ != nullptr && focused_->window() == &window && focused_->visible() &&
      focused_->enabled()) {
    return focused_;
  }
  return nullptr;
}

bool WindowSystem::takesPresses(const Window* w) const {
  return w != nullptr && w->visible_ && w->enabled_;
}

bool WindowSystem::takesKeys(const Window* w) const {
  // A desktop may send keys to a minimised window: the game, out of sight, takes none.
  return takesPresses(w) && !backend_.windowMinimised();
}

void WindowSystem::keyEvent(const RawEvent& event) {
  Window* w = activeWindow();
  if (!takesKeys(w)) {
    return;
  }
  const KeyEvent key{event.key, event.letter, event.modifiers, event.repeat};
  if (Element* f = focusedElement(*w); f != nullptr && f->takeKey(key)) {
    return;
  }
  if (w->onKeyDown && w->onKeyDown(key)) {
    return;
  }
  const char c = keyCharacter(event);
  if (c != 0 && w->onKeyPress) {
    w->onKeyPress(c);
  }
  if (!event.text.empty()) {
    textEvent(event);
  }
}

void WindowSystem::textEvent(const RawEvent& event) {
  Window* w = activeWindow();
  if (!takesKeys(w)) {
    return;
  }
  if (Element* f = focusedElement(*w); f != nullptr && f->takeTypedText(event.text)) {
    return;
  }
  if (w->onKeyPress) {
    for (char c : codepage::fromUtf8(event.text)) {
      w->onKeyPress(c);
    }
  }
}

}  // namespace kestrano::platform
