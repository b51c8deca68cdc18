// SDL2 backend: input. The desktop's events turned into the window system's, their places into
// game pixels, and the wait for them, which opens the sound device once the window shows.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/WindowScale.h"
#include "platform/sdl/DesktopPointer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlBackend.h"

namespace kestrano::platform {
namespace {

int buttonCode(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return kLeftButton;
    case SDL_BUTTON_RIGHT: return kRightButton;
    case SDL_BUTTON_MIDDLE: return kMiddleButton;
    default: return 0;
  }
}

Key keyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    case SDLK_PAUSE: return Key::Pause;
    default: return k >= SDLK_a && k <= SDLK_z ? Key::Letter : Key::None;
  }
}

Modifiers modifiersOf(Uint16 held) {
  Modifiers m;
  m.ctrl = (held & KMOD_CTRL) != 0;
  m.shift = (held & KMOD_SHIFT) != 0;
  m.alt = (held & (KMOD_ALT | KMOD_GUI)) != 0;
  return m;
}

// The text a key types comes as an event of its own right behind the key's: it is taken with the
// key, so that whoever takes the key decides about its text too. Text from an input method,
// which comes later and alone, stays an event of its own.
std::string textOfKeyJustPressed() {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT ||
      SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) != 1) {
    return {};
  }
  return next.text.text;
}

}  // namespace

bool SdlBackend::translate(const void* raw, RawEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT: out.type = RawEvent::Type::Quit; return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type =
          e.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Type::MouseDown : RawEvent::Type::MouseUp;
      out.button = buttonCode(e.button.button);
      out.x = e.button.x;
      out.y = e.button.y;
      out.clicks = e.button.clicks;
      placeOnScreen(out);
      return out.button != 0;
    case SDL_MOUSEMOTION:
      out.type = RawEvent::Type::MouseMove;
      out.x = e.motion.x;
      out.y = e.motion.y;
      if (desktopPointer_ && e.motion.which != SDL_TOUCH_MOUSEID) {
        // SDL's copy of a motion the desktop has just given itself, with its place on the
        // screen, is left out. Many desktops give plain motions only through their input
        // extension, which comes as SDL's motion alone: its place on the screen is the pointer's
        // now (never the window's place plus window pixels, which shift as a drag moves it).
        const bool copy =
            desktopMotionPending_ && e.motion.x == desktopMotionX_ && e.motion.y == desktopMotionY_;
        desktopMotionPending_ = false;
        if (copy) {
          return false;
        }
        SDL_GetGlobalMouseState(&out.screenX, &out.screenY);
        return true;
      }
      placeOnScreen(out);
      return true;
    case SDL_MOUSEWHEEL:
      out.type = RawEvent::Type::Wheel;
      out.y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      return out.y != 0;
    case SDL_TEXTINPUT:
      out.type = RawEvent::Type::Text;
      out.text = e.text.text;
      return true;
    case SDL_KEYDOWN: {
      out.type = RawEvent::Type::KeyDown;
      out.key = keyOf(e.key.keysym.sym);
      out.modifiers = modifiersOf(e.key.keysym.mod);
      // A key held with Ctrl (and not Alt, which some desktops add to make Ctrl+Alt a character
      // key) is a command: whatever text the desktop sends behind it is dropped, so Ctrl+V pastes
      // and never types a "v".
      const bool command = out.modifiers.ctrl && !out.modifiers.alt;
      if (out.key == Key::None) {
        if (command) {
          textOfKeyJustPressed();
        }
        return false;  // its text, if any, comes alone
      }
      if (out.key == Key::Letter) {
        out.letter = static_cast<char>('a' + (e.key.keysym.sym - SDLK_a));
      }
      out.repeat = e.key.repeat != 0;
      out.text = textOfKeyJustPressed();
      if (command) {
        out.text.clear();
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: out.type = RawEvent::Type::Minimised; return true;
        case SDL_WINDOWEVENT_RESTORED: out.type = RawEvent::Type::Restored; return true;
        case SDL_WINDOWEVENT_EXPOSED:
          // In full screen the margins around the frame are to be shown again too.
          fillPending_ = fullScreen_;
          out.type = RawEvent::Type::Exposed;
          return true;
        case SDL_WINDOWEVENT_SHOWN:
        // A new size brings a new surface, which holds nothing yet.
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.type = RawEvent::Type::Exposed; return true;
        default: return false;
      }
    default: return false;
  }
}

void SdlBackend::placeOnScreen(RawEvent& out) {
  if (screenPlacePending_) {
    screenPlacePending_ = false;
    out.screenX = screenX_;
    out.screenY = screenY_;
    return;
  }
  // Without the desktop's own place: the window's place now plus the event's window pixels (not
  // yet turned into game pixels).
  int x = 0;
  int y = 0;
  windowPosition(x, y);
  out.screenX = x + out.x;
  out.screenY = y + out.y;
}

void SdlBackend::toGamePixels(RawEvent& out) const {
  if (out.type == RawEvent::Type::MouseDown || out.type == RawEvent::Type::MouseUp ||
      out.type == RawEvent::Type::MouseMove) {
    // In full screen the frame stands in the middle of the screen, at a scale of its own.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const ScreenFill at = shownAt(width, height);
    out.x = gamePixel(out.x, at.scale, at.x);
    out.y = gamePixel(out.y, at.scale, at.y);
  }
}

bool SdlBackend::desktopMotion(const SDL_Event& e, RawEvent& out) {
  const DesktopPointer p = desktopPointerOf(e);
  switch (p.kind) {
    case DesktopPointer::Kind::Motion:
      screenPlacePending_ = false;
      desktopMotionPending_ = true;
      desktopMotionX_ = p.x;
      desktopMotionY_ = p.y;
      out.type = RawEvent::Type::MouseMove;
      out.x = p.x;
      out.y = p.y;
      out.screenX = p.screenX;
      out.screenY = p.screenY;
      return true;
    case DesktopPointer::Kind::Button:
      // SDL's own event of the same press or release follows at once and takes this place (a
      // wheel's turn, which SDL gives as no press, leaves it to the next pointer event's own).
      screenPlacePending_ = true;
      screenX_ = p.screenX;
      screenY_ = p.screenY;
      return false;
    case DesktopPointer::Kind::None: return false;
  }
  return false;
}

bool SdlBackend::waitEvent(RawEvent& event, int timeoutMs) {
  // The window is on the screen with its first frame: now the sound device may take its time.
  // A game that has nothing to be heard (its sound turned off) opens no device at all.
  if (windowShown_ && !audio_->opened() && audio_->wanted()) {
    audio_->open(std::make_unique<SdlAudio>());
  }
  const std::int64_t deadline = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
  for (;;) {
    SDL_Event e;
    int got = 0;
    if (deadline < 0) {
      got = SDL_WaitEvent(&e);
    } else {
      const std::int64_t left = std::max<std::int64_t>(deadline - nowMs(), 0);
      got = left == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(left));
    }
    if (got == 0) {
      return false;
    }
    event = RawEvent{};
    // Both give the pointer's place in window pixels (the screen's place is worked out from
    // them); the game gets its own pixels.
    if ((desktopPointer_ && desktopMotion(e, event)) || translate(&e, event)) {
      toGamePixels(event);
      return true;
    }
  }
}

}  // namespace kestrano::platform
