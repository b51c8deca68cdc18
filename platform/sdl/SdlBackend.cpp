// SDL2 backend: window, frame, input, pointer and sound.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/DocumentOpener.h"
#include "platform/ImageFile.h"
#include "platform/WindowScale.h"
#include "platform/sdl/DesktopPointer.h"
#include "platform/sdl/LateLibraries.h"
#include "platform/sdl/SurfaceImage.h"
#include "platform/sdl/VideoDriver.h"

namespace kestrano::platform {
namespace {

// The sound mixer's library, by the name the system's loader knows it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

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

// A hang-up (the terminal or session closing) ends the game as the desktop's termination request
// does: SDL turns that one into a quit event. Raising a signal is safe inside a handler.
void endOnHangUp(int) {
  raise(SIGTERM);
}

// Only in place of the default: a game started to ignore hang-ups (nohup) keeps ignoring them.
void endOnHangUpUnlessIgnored() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
    struct sigaction action {};
    action.sa_handler = endOnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
  }
}

// Whether the frame can be composed straight into `surface`, width x height pixels: its pixels
// must be our own words (alpha, or an unused byte, then red, green and blue), in rows of whole
// words, reached without locking.
bool composable(const SDL_Surface& surface, int width, int height) {
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
         !SDL_MUSTLOCK(&surface) && surface.w == width && surface.h == height &&
         surface.pitch % static_cast<int>(sizeof(Pixel)) == 0 &&
         reinterpret_cast<std::uintptr_t>(surface.pixels) % alignof(Pixel) == 0;
}

// The scale at which a width x height frame fits the usable area of the display the window opens
// on (the first: the window is centred there).
int displayScale(int width, int height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return kMinScale;
  }
  return chosenScale(usable.w, usable.h, width, height);
}

}  // namespace

// The mixer's functions, taken from the library when the sound device opens (see LateLibrary):
// the codecs it brings are loaded only then, after the window is on the screen.
struct SdlAudio::Mixer {
  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV) loadWav = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;

  // False when the library or one of its functions is missing: the game then runs silent.
  bool bind(const LateLibrary& library) {
    return library.bind(init, "Mix_Init") && library.bind(quit, "Mix_Quit") &&
           library.bind(openAudio, "Mix_OpenAudio") && library.bind(closeAudio, "Mix_CloseAudio") &&
           library.bind(allocateChannels, "Mix_AllocateChannels") &&
           library.bind(loadWav, "Mix_LoadWAV") && library.bind(freeChunk, "Mix_FreeChunk") &&
           library.bind(playChannel, "Mix_PlayChannel") &&
           library.bind(haltChannel, "Mix_HaltChannel") && library.bind(loadMusic, "Mix_LoadMUS") &&
           library.bind(freeMusic, "Mix_FreeMusic") && library.bind(playMusic, "Mix_PlayMusic") &&
           library.bind(haltMusic, "Mix_HaltMusic");
  }
};

SdlAudio::SdlAudio() {
  const LateLibrary library(kMixerLibrary);
  auto mixer = std::make_unique<Mixer>();
  if (!mixer->bind(library)) {
    return;  // no mixer: the game runs silent
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;  // no sound device: the game runs silent
  }
  mix_ = std::move(mixer);
  mix_->init(0);
  // The music is 22,050 Hz: mixing at its own rate spares what plays all the time a resampling
  // pass. The short effects (44,100 Hz) are converted once, when they are loaded.
  if (mix_->openAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    open_ = true;
    mix_->allocateChannels(4);
  }
}

SdlAudio::~SdlAudio() {
  if (mix_ == nullptr) {
    return;
  }
  if (open_) {
    mix_->haltMusic();
    mix_->haltChannel(-1);
    if (music_ != nullptr) {
      mix_->freeMusic(music_);
    }
    for (auto& [path, chunk] : effects_) {
      if (chunk != nullptr) {
        mix_->freeChunk(chunk);
      }
    }
    mix_->closeAudio();
  }
  mix_->quit();
}

void SdlAudio::playEffect(const std::string& path) {
  if (!open_) {
    return;
  }
  auto it = effects_.find(path);
  if (it == effects_.end()) {
    it = effects_.emplace(path, mix_->loadWav(path.c_str())).first;  // nullptr: stays silent
  }
  if (it->second != nullptr) {
    mix_->playChannel(0, it->second, 0);
  }
}

void SdlAudio::stopEffect() {
  if (open_) {
    mix_->haltChannel(0);
  }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
  if (!open_) {
    return;
  }
  stopMusic();
  music_ = mix_->loadMusic(path.c_str());
  if (music_ != nullptr) {
    mix_->playMusic(music_, loop ? -1 : 0);
  }
}

void SdlAudio::stopMusic() {
  if (!open_) {
    return;
  }
  mix_->haltMusic();
  if (music_ != nullptr) {
    mix_->freeMusic(music_);
    music_ = nullptr;
  }
}

SdlBackend::SdlBackend(const Options& options) {
  open(options);
}

bool SdlBackend::open(const Options& options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The frame is composed in memory: the plain window surface is all it needs, no GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Video brings the events with it. The game's timers are its own (see WindowSystem): SDL's
  // timer thread is not started.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return false;
  }
  // No display reached: SDL's in-memory stand-in is not taken for one (see VideoDriver.h).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver == nullptr ||
      !videoDriverAccepted(driver, requested != nullptr ? requested : std::string_view{})) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  endOnHangUpUnlessIgnored();
  desktopPointer_ = enableDesktopPointerEvents();
  scale_ = options.scale > 0 ? options.scale : displayScale(options.width, options.height);
  window_ = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, options.width * scale_,
                             options.height * scale_, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    return false;
  }
  SDL_AddEventWatch(&SdlBackend::watchSurface, this);
  // The window's own frame buffer is made before the window is shown: the first frame then goes
  // straight to it.
  SDL_GetWindowSurface(window_);
  // The pointer shapes are made when first shown (see setCursor): the window at rest needs none.
  handPointerPath_ = options.handPointerPath;
  handHotX_ = options.handHotX;
  handHotY_ = options.handHotY;
  SDL_StartTextInput();
  return true;
}

void SdlBackend::setIcon(const Image& icon) {
  if (window_ == nullptr) {
    return;
  }
  if (SDL_Surface* s = surfaceFromImage(icon)) {
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
  }
}

void SdlBackend::setCaption(const std::string& caption) {
  if (window_ != nullptr) {
    SDL_SetWindowTitle(window_, caption.c_str());
  }
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  for (auto& [kind, c] : cursors_) {
    if (c != nullptr) {
      SDL_FreeCursor(c);
    }
  }
  if (window_ != nullptr) {
    SDL_DelEventWatch(&SdlBackend::watchSurface, this);
    surfaceFrame_ = Image();
    SDL_DestroyWindow(window_);
  }
  SDL_Quit();
}

std::int64_t SdlBackend::nowMs() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

void SdlBackend::sleepMs(int ms) {
  if (ms > 0) {
    SDL_Delay(static_cast<Uint32>(ms));
  }
}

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
    out.x = gamePixel(out.x, scale_);
    out.y = gamePixel(out.y, scale_);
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

int SdlBackend::frameScale() const {
  return composedScale(scale_);
}

int SdlBackend::watchSurface(void* backend, SDL_Event* event) {
  auto* self = static_cast<SdlBackend*>(backend);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(self->window_)) {
    self->surfaceStale_ = true;
  }
  return 0;
}

SDL_Surface* SdlBackend::windowSurface() {
  if (surfaceStale_) {
    surfaceStale_ = false;
    surfaceFrame_ = Image();
    framedSurface_ = nullptr;
  }
  return SDL_GetWindowSurface(window_);
}

Image* SdlBackend::windowPixels(int width, int height, int scale, bool& lost) {
  SDL_Surface* surface = window_ != nullptr ? windowSurface() : nullptr;
  if (surface == nullptr || scale != scale_ ||
      !composable(*surface, width * scale, height * scale)) {
    surfaceFrame_ = Image();
    framedSurface_ = nullptr;
    return nullptr;
  }
  if (surface != framedSurface_ || surface->pixels != surfaceFrame_.row(0) ||
      surfaceFrame_.width() != width || surfaceFrame_.height() != height) {
    surfaceFrame_ =
        Image::onPixels(static_cast<Pixel*>(surface->pixels),
                        surface->pitch / static_cast<int>(sizeof(Pixel)), width, height, scale);
    framedSurface_ = surface;
    lost = true;
  }
  return &surfaceFrame_;
}

void SdlBackend::present(const Image& frame, const Rect& changed) {
  if (&frame == &surfaceFrame_) {
    // Composed straight into the window's surface: the changed part only has to be shown, unless
    // SDL has given up that surface since (the whole frame is then composed into the new one).
    if (!surfaceStale_ && framedSurface_ != nullptr) {
      const Rect area =
          windowRect(intersect(changed, {0, 0, frame.width(), frame.height()}), scale_);
      const SDL_Rect sdlArea{area.x, area.y, area.w, area.h};
      if (area.w > 0 && area.h > 0) {
        SDL_UpdateWindowSurfaceRects(window_, &sdlArea, 1);
      }
    }
    return;
  }
  // The frame is composed apart: it has to be copied into the window's own surface, each of its
  // pixels widened to a square where the frame's scale is below the window's (no smoothing: the
  // pictures' edges stay sharp). Only the changed part is copied.
  SDL_Surface* surface = window_ != nullptr ? windowSurface() : nullptr;
  const int k = frame.scale();
  if (surface == nullptr || scale_ % k != 0) {
    return;
  }
  const int widen = scale_ / k;
  const Rect r = intersect(changed, {0, 0, std::min(frame.width(), surface->w / scale_),
                                     std::min(frame.height(), surface->h / scale_)});
  if (r.empty()) {
    return;
  }
  const Rect area = windowRect(r, scale_);
  const Rect pixels = windowRect(r, k);  // the changed part in the frame's own pixels
  const Pixel* source = frame.row(pixels.y) + pixels.x;
  int sourcePitch = frame.pixelWidth() * static_cast<int>(sizeof(Pixel));
  if (widen > 1) {
    widened_.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < pixels.h; ++y) {
      Pixel* first = widened_.data() + static_cast<std::ptrdiff_t>(y) * widen * area.w;
      widenRow(frame.row(pixels.y + y) + pixels.x, pixels.w, widen, first);
      for (int copy = 1; copy < widen; ++copy) {
        std::memcpy(first + static_cast<std::ptrdiff_t>(copy) * area.w, first,
                    static_cast<std::size_t>(area.w) * sizeof(Pixel));
      }
    }
    source = widened_.data();
    sourcePitch = area.w * static_cast<int>(sizeof(Pixel));
  }
  SDL_LockSurface(surface);
  SDL_ConvertPixels(
      area.w, area.h, SDL_PIXELFORMAT_ARGB8888, source, sourcePitch, surface->format->format,
      static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(area.y) * surface->pitch +
          area.x * surface->format->BytesPerPixel,
      surface->pitch);
  SDL_UnlockSurface(surface);
  const SDL_Rect sdlArea{area.x, area.y, area.w, area.h};
  SDL_UpdateWindowSurfaceRects(window_, &sdlArea, 1);
}

void SdlBackend::showWindow() {
  if (window_ != nullptr) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    // The requests leave at once, not with the first frame after them.
    SDL_PumpEvents();
    windowShown_ = true;
  }
}

void SdlBackend::moveWindowBy(int dx, int dy) {
  if (window_ != nullptr) {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_SetWindowPosition(window_, x + dx, y + dy);
  }
}

void SdlBackend::windowPosition(int& x, int& y) {
  x = 0;
  y = 0;
  if (window_ != nullptr) {
    SDL_GetWindowPosition(window_, &x, &y);
  }
}

void SdlBackend::moveWindowTo(int x, int y) {
  if (window_ != nullptr) {
    SDL_SetWindowPosition(window_, x, y);
  }
}

void SdlBackend::minimiseWindow() {
  if (window_ != nullptr) {
    SDL_MinimizeWindow(window_);
  }
}

bool SdlBackend::windowMinimised() {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
}

SDL_Cursor* SdlBackend::makeCursor(Cursor cursor) {
  switch (cursor) {
    case Cursor::Arrow: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    case Cursor::FourWayArrow: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    case Cursor::Hourglass: return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    case Cursor::Hand: break;
  }
  // The hand is one of the game's pictures: it grows with the window, like the tiles it points at,
  // drawn finer as they are.
  SDL_Cursor* hand = nullptr;
  if (auto picture = loadPicture(handPointerPath_, frameScale())) {
    if (SDL_Surface* s = surfaceFromImage(scaledImage(*picture, scale_ / picture->scale()))) {
      hand = SDL_CreateColorCursor(s, handHotX_ * scale_, handHotY_ * scale_);
      SDL_FreeSurface(s);
    }
  }
  return hand != nullptr ? hand : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

void SdlBackend::setCursor(Cursor cursor) {
  if (window_ == nullptr) {
    return;
  }
  auto it = cursors_.find(cursor);
  if (it == cursors_.end()) {
    it = cursors_.emplace(cursor, makeCursor(cursor)).first;  // nullptr: the shape stays as it is
  }
  if (it->second != nullptr) {
    SDL_SetCursor(it->second);
  }
}

void SdlBackend::openDocument(const std::string& path) {
  openWithDefaultProgram(path);
}

std::string SdlBackend::clipboardText() {
  if (window_ == nullptr) {
    return {};
  }
  // SDL hands over a copy of its own making (an empty one when the clipboard holds no text).
  char* text = SDL_GetClipboardText();
  if (text == nullptr) {
    return {};
  }
  std::string utf8(text);
  SDL_free(text);
  return utf8;
}

void SdlBackend::setClipboardText(const std::string& utf8) {
  if (window_ != nullptr) {
    SDL_SetClipboardText(utf8.c_str());
  }
}

}  // namespace kestrano::platform
