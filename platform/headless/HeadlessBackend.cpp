// The simulated desktop: virtual time and scripted input.
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>

#include "platform/WindowScale.h"

namespace kestrano::platform {

void HeadlessBackend::sleepMs(int ms) {
  if (ms > 0) {
    now_ += ms;
    totalSleptMs += ms;
  }
}

// Only pointer events carry a place. Window takes game pixels and derives the screen place: with
// windowX 100 and scale 2, x 10 gives screenX 120. Screen goes the other way through gamePixel.
// Wheel, key and text events pass through untouched.
void HeadlessBackend::placeEvent(RawEvent& event, Place how) const {
  const bool pointer = event.type == RawEvent::Type::MouseDown ||
                       event.type == RawEvent::Type::MouseUp ||
                       event.type == RawEvent::Type::MouseMove;
  if (!pointer) {
    return;
  }
  switch (how) {
    case Place::Window:
      event.screenX = windowX + event.x * scale;
      event.screenY = windowY + event.y * scale;
      break;
    case Place::Screen:
      event.x = gamePixel(event.screenX - windowX, scale);
      event.y = gamePixel(event.screenY - windowY, scale);
      break;
    case Place::AsGiven: break;
  }
}

// Audio is opened on the first wait after the window is shown, once it is wanted. An event already
// due is delivered whatever the timeout, and a zero timeout never moves the clock. Otherwise the
// clock jumps to the next event if it falls within the limit, else to the limit itself.
bool HeadlessBackend::waitEvent(RawEvent& event, int timeoutMs) {
  if (shown && !device_.opened() && device_.wanted()) {
    device_.open(std::make_unique<HeadlessAudio>());
  }
  auto deliver = [&] {
    event = std::move(queue_.front().event);
    placeEvent(event, queue_.front().place);
    queue_.pop_front();
    return true;
  };
  if (!queue_.empty() && queue_.front().atMs <= now_) {
    return deliver();
  }
  if (timeoutMs == 0) {
    return false;
  }
  // A negative timeout waits for ever, so any queued event falls within it.
  const std::int64_t limit = timeoutMs < 0 ? INT64_MAX : now_ + timeoutMs;
  if (!queue_.empty() && queue_.front().atMs <= limit) {
    now_ = queue_.front().atMs;
    return deliver();
  }
  // Waiting for ever with nothing queued could never return, so the end of the script is reported
  // by throwing HeadlessIdle with the time reached.
  if (timeoutMs < 0) {
    throw HeadlessIdle{now_};
  }
  now_ = limit;
  return false;
}

int HeadlessBackend::frameScale() const {
  return composedScale(scale);
}

// Each showing costs presentCostMs of virtual time, so loops that draw a lot move the clock.
// onPresent runs after the frame is kept.
void HeadlessBackend::present(const Image& frame, const Rect& changed) {
  frame_ = frame;
  lastChanged = changed;
  ++presents;
  now_ += presentCostMs;
  if (onPresent) {
    onPresent();
  }
}

// Only the first minimise queues a Minimised event, due now; later calls do nothing until
// minimised is cleared.
void HeadlessBackend::minimiseWindow() {
  if (!minimised) {
    minimised = true;
    RawEvent e;
    e.type = RawEvent::Type::Minimised;
    now(std::move(e));
  }
}

// The actions are copied out before any runs, so actions added for this name while they run wait
// for its next showing. Actions stay registered and run again at every showing.
void HeadlessBackend::modalShown(const std::string& windowName) {
  shownDialogs.push_back(windowName);
  auto [first, last] = onShown_.equal_range(windowName);
  std::vector<std::function<void()>> actions;
  for (auto it = first; it != last; ++it) {
    actions.push_back(it->second);
  }
  for (auto& a : actions) {
    a();
  }
}

// A time already past is moved to now. upper_bound inserts after every event of the same time, so
// events due together keep the order they were scheduled in, as clickAt's move, press and release
// do.
void HeadlessBackend::at(std::int64_t timeMs, RawEvent event, Place place) {
  const std::int64_t when = std::max(timeMs, now_);
  auto pos = std::upper_bound(queue_.begin(), queue_.end(), when,
                              [](std::int64_t t, const Scheduled& s) { return t < s.atMs; });
  queue_.insert(pos, Scheduled{when, std::move(event), place});
}

namespace {
RawEvent mouse(RawEvent::Type type, int x, int y, int button) {
  RawEvent e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.button = button;
  return e;
}
}  // namespace

// A negative time means now, here and in every scripting call below.
void HeadlessBackend::pressAt(int x, int y, int button, std::int64_t timeMs) {
  at(timeMs < 0 ? now_ : timeMs, mouse(RawEvent::Type::MouseDown, x, y, button));
}

void HeadlessBackend::releaseAt(int x, int y, int button, std::int64_t timeMs) {
  at(timeMs < 0 ? now_ : timeMs, mouse(RawEvent::Type::MouseUp, x, y, button));
}

// The move comes first, so the pointer is over the place before the press is hit-tested.
void HeadlessBackend::clickAt(int x, int y, int button, std::int64_t timeMs) {
  const std::int64_t t = timeMs < 0 ? now_ : timeMs;
  at(t, mouse(RawEvent::Type::MouseMove, x, y, 0));
  at(t, mouse(RawEvent::Type::MouseDown, x, y, button));
  at(t, mouse(RawEvent::Type::MouseUp, x, y, button));
}

// The second press is marked clicks = 2. All four events fall at the same time t.
void HeadlessBackend::doubleClickAt(int x, int y, std::int64_t timeMs) {
  const std::int64_t t = timeMs < 0 ? now_ : timeMs;
  clickAt(x, y, kLeftButton, t);
  RawEvent second = mouse(RawEvent::Type::MouseDown, x, y, kLeftButton);
  second.clicks = 2;
  at(t, std::move(second));
  at(t, mouse(RawEvent::Type::MouseUp, x, y, kLeftButton));
}

// The game-pixel place is worked out at delivery, from windowX and windowY as they stand then.
void HeadlessBackend::moveOnScreen(int screenX, int screenY, std::int64_t timeMs) {
  RawEvent e = mouse(RawEvent::Type::MouseMove, 0, 0, 0);
  e.screenX = screenX;
  e.screenY = screenY;
  at(timeMs < 0 ? now_ : timeMs, std::move(e), Place::Screen);
}

void HeadlessBackend::pressOnScreen(int screenX, int screenY, int button, std::int64_t timeMs) {
  RawEvent e = mouse(RawEvent::Type::MouseDown, 0, 0, button);
  e.screenX = screenX;
  e.screenY = screenY;
  at(timeMs < 0 ? now_ : timeMs, std::move(e), Place::Screen);
}

void HeadlessBackend::releaseOnScreen(int screenX, int screenY, int button, std::int64_t timeMs) {
  RawEvent e = mouse(RawEvent::Type::MouseUp, 0, 0, button);
  e.screenX = screenX;
  e.screenY = screenY;
  at(timeMs < 0 ? now_ : timeMs, std::move(e), Place::Screen);
}

void HeadlessBackend::type(const std::string& utf8, std::int64_t timeMs) {
  RawEvent e;
  e.type = RawEvent::Type::Text;
  e.text = utf8;
  at(timeMs < 0 ? now_ : timeMs, std::move(e));
}

void HeadlessBackend::key(Key k, std::int64_t timeMs) {
  key(k, Modifiers{}, timeMs);
}

void HeadlessBackend::key(Key k, Modifiers held, std::int64_t timeMs) {
  RawEvent e;
  e.type = RawEvent::Type::KeyDown;
  e.key = k;
  e.modifiers = held;
  // Space types its blank as a letter key types its letter.
  if (k == Key::Space && !held.ctrl && !held.alt) {
    e.text = " ";
  }
  at(timeMs < 0 ? now_ : timeMs, std::move(e));
}

void HeadlessBackend::letterKey(char letter, Modifiers held, std::int64_t timeMs) {
  RawEvent e;
  e.type = RawEvent::Type::KeyDown;
  e.key = Key::Letter;
  e.letter = letter;
  e.modifiers = held;
  // A Ctrl or Alt chord types no text. Shift upper-cases by offset, so 'q' gives "Q"; this holds
  // only for lower-case letters.
  if (!held.ctrl && !held.alt) {
    e.text = std::string(1, held.shift ? static_cast<char>(letter - 'a' + 'A') : letter);
  }
  at(timeMs < 0 ? now_ : timeMs, std::move(e));
}

// The notches ride in y. The wheel event carries no place of its own, so the move before it puts
// the pointer there.
void HeadlessBackend::wheelAt(int x, int y, int notches, std::int64_t timeMs) {
  const std::int64_t t = timeMs < 0 ? now_ : timeMs;
  at(t, mouse(RawEvent::Type::MouseMove, x, y, 0));
  RawEvent e;
  e.type = RawEvent::Type::Wheel;
  e.y = notches;
  at(t, std::move(e));
}

// Several actions may share one name; each runs at every showing of it, in the order registered.
void HeadlessBackend::whenShown(const std::string& windowName, std::function<void()> action) {
  onShown_.emplace(windowName, std::move(action));
}

}  // namespace kestrano::platform
