// SDL2 backend: the window and its frame, the pointer shapes, the clipboard. Input is read in
// SdlInput.cpp, sound played in SdlAudio.cpp.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ImageFile.h"
#include "platform/WindowScale.h"
#include "platform/sdl/DesktopPointer.h"
#include "platform/sdl/SurfaceImage.h"
#include "platform/sdl/VideoDriver.h"
#include "system/DocumentOpener.h"

namespace kestrano::platform {
namespace {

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

// The usable area of the display the window opens on (the first: the window is centred there);
// nothing when the desktop does not tell.
std::optional<Rect> usableArea() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return std::nullopt;
  }
  return Rect{usable.x, usable.y, usable.w, usable.h};
}

}  // namespace

SdlBackend::SdlBackend(const Options& options) {
  open(options);
}

bool SdlBackend::open(const Options& options) {
  openWarnings_.clear();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Video brings the events with it. The game's timers are its own (see Timer.h): SDL's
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
  // The frame is composed in memory: the plain window surface is all it needs, no GL context.
  // A Wayland compositor takes no plain surface from SDL, which then shows it through a texture.
  if (!sameDriverName(driver, kWaylandDriver)) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  endOnHangUpUnlessIgnored();
  desktopPointer_ = enableDesktopPointerEvents();
  const std::optional<Rect> usable = usableArea();
  if (!usable) {
    scale_ = options.scale > 0 ? options.scale : kMinScale;
  } else if (options.scale <= 0) {
    scale_ = chosenScale(usable->w, usable->h, options.width, options.height);
  } else {
    scale_ = options.scale;  // the player's own choice, kept even when it is larger than the screen
  }
  frameWidth_ = options.width;
  frameHeight_ = options.height;
  const int width = options.width * scale_;
  const int height = options.height * scale_;
  const bool fits = !usable || (width <= usable->w && height <= usable->h);
  if (!fits) {
    // Centred, it would hide its title strip, and with it the way to move or close it.
    // TRANSLATORS: on the terminal: the window chosen by --scale does not fit on the screen.
    openWarnings_.push_back({translatable("Kestrano : la fenêtre à l'échelle {scale} ({width} x "
                                          "{height}) est plus grande que l'écran ({screenWidth} "
                                          "x {screenHeight}) ; elle s'ouvre dans le coin en haut "
                                          "à gauche de l'écran, sa barre de titre sur l'écran."),
                             {{"scale", std::to_string(scale_)},
                              {"width", std::to_string(width)},
                              {"height", std::to_string(height)},
                              {"screenWidth", std::to_string(usable->w)},
                              {"screenHeight", std::to_string(usable->h)}}});
  }
  const WindowPlace place = fits ? WindowPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}
                                 : windowPlace(*usable, width, height);
  window_ = SDL_CreateWindow(options.caption.c_str(), place.x, place.y, width, height,
                             SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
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
    fillPending_ = fullScreen_;
    surfaceFrame_ = Image();
    framedSurface_ = nullptr;
  }
  return SDL_GetWindowSurface(window_);
}

Image* SdlBackend::windowPixels(int width, int height, int scale, bool& lost) {
  SDL_Surface* surface = window_ != nullptr ? windowSurface() : nullptr;
  // In full screen the frame is composed apart and shown in the middle of the screen.
  if (surface == nullptr || scale != scale_ || fullScreen_ ||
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
  // pictures' edges stay sharp). Only the changed part is copied, and in full screen the margins
  // around the frame when the screen has to be shown again whole.
  SDL_Surface* surface = window_ != nullptr ? windowSurface() : nullptr;
  if (surface == nullptr) {
    return;
  }
  const Rect whole{0, 0, frame.width(), frame.height()};
  const ScreenFill at = shownAt(surface->w, surface->h);
  if (fullScreen_ && fillPending_) {
    fillPending_ = false;
    SDL_FillRect(
        surface, nullptr,
        SDL_MapRGB(surface->format, (fill_ >> 16) & 0xFF, (fill_ >> 8) & 0xFF, fill_ & 0xFF));
    showPart(surface, frame, whole, at);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  showPart(surface, frame, intersect(changed, whole), at);
}

ScreenFill SdlBackend::shownAt(int width, int height) const {
  if (!fullScreen_) {
    return {scale_, 0, 0};
  }
  return screenFill(width, height, frameWidth_, frameHeight_, composedScale(scale_));
}

void SdlBackend::showPart(SDL_Surface* surface, const Image& frame, const Rect& part,
                          const ScreenFill& at) {
  const Rect area = intersect(
      {at.x + part.x * at.scale, at.y + part.y * at.scale, part.w * at.scale, part.h * at.scale},
      {0, 0, surface->w, surface->h});
  if (part.empty() || area.empty()) {
    return;
  }
  // Each of the surface's pixels shows the frame's pixel under it.
  const int k = frame.scale();
  const auto frameColumn = [&](int x) { return (x - at.x) * k / at.scale; };
  const auto frameRow = [&](int y) { return (y - at.y) * k / at.scale; };
  const Pixel* source = frame.row(frameRow(area.y)) + frameColumn(area.x);
  int sourcePitch = frame.pixelWidth() * static_cast<int>(sizeof(Pixel));
  if (at.scale != k) {
    columns_.resize(static_cast<std::size_t>(area.w));
    for (int x = 0; x < area.w; ++x) {
      columns_[static_cast<std::size_t>(x)] = frameColumn(area.x + x);
    }
    widened_.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y) {
      Pixel* out = widened_.data() + static_cast<std::ptrdiff_t>(y) * area.w;
      const int row = frameRow(area.y + y);
      if (y > 0 && row == frameRow(area.y + y - 1)) {
        std::memcpy(out, out - area.w, static_cast<std::size_t>(area.w) * sizeof(Pixel));
        continue;
      }
      const Pixel* in = frame.row(row);
      for (int x = 0; x < area.w; ++x) {
        out[x] = in[columns_[static_cast<std::size_t>(x)]];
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

bool SdlBackend::setFullScreen(bool on, Pixel fill) {
  if (window_ == nullptr) {
    return false;
  }
  fill_ = fill;
  if (on == fullScreen_) {
    return true;
  }
  if (on) {
    windowPosition(windowedX_, windowedY_);
  }
  // The desktop's own full screen: the screen keeps its mode, the window takes all of it.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return false;
  }
  fullScreen_ = on;
  fillPending_ = on;
  // The surface of the other size is made at the next asking; what was composed in it is gone.
  surfaceStale_ = true;
  if (!on) {
    // Its size and place as before, whatever the window manager keeps of them.
    SDL_SetWindowSize(window_, frameWidth_ * scale_, frameHeight_ * scale_);
    moveWindowTo(windowedX_, windowedY_);
  }
  return true;
}

void SdlBackend::setDragStrip(const Rect& strip, std::function<bool()> takesPress) {
  dragStrip_ = strip;
  stripTakesPress_ = std::move(takesPress);
  // An X11 window manager lets the game move its window, and the game's own drag keeps the grab
  // point under the pointer to the screen pixel. A Wayland compositor lets no program place its
  // window: it drags the window itself from where SDL's hit test says.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (window_ != nullptr && driver != nullptr && sameDriverName(driver, kWaylandDriver)) {
    desktopDrags_ =
        SDL_SetWindowHitTest(
            window_,
            [](SDL_Window*, const SDL_Point* at, void* backend) {
              return static_cast<const SdlBackend*>(backend)->desktopDragsAt(at->x, at->y)
                         ? SDL_HITTEST_DRAGGABLE
                         : SDL_HITTEST_NORMAL;
            },
            this) == 0;
  }
}

bool SdlBackend::desktopDragsAt(int x, int y) const {
  // In full screen the window stays where it is, as the game's own drag does there.
  if (!desktopDrags_ || fullScreen_) {
    return false;
  }
  // Asked as the compositor hands the press over, inside the pump: a deal or a dialog under way
  // then keeps the window where it is.
  return dragStrip_.contains(gamePixel(x, scale_), gamePixel(y, scale_)) &&
         (!stripTakesPress_ || stripTakesPress_());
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
  system::openWithDefaultProgram(path);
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
