// The real desktop through SDL2: one borderless window, the frame composed straight into the
// window's surface (or, where the surface's pixels will not do, composed apart and copied into it;
// widened to the window's scale above the pictures' largest scale), input events with their
// places turned back into game pixels (SdlInput.cpp), the pointer shapes, and sound through
// SDL2_mixer (SdlAudio.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/LateAudio.h"
#include "platform/WindowScale.h"
#include "words/Warning.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_Cursor;

namespace kestrano::platform {

class SdlBackend : public Backend {
 public:
  struct Options {
    std::string caption = "Kestrano";
    int width = 800;
    int height = 600;
    std::string handPointerPath;  // 32 x 32 picture, hot spot at handHotX, handHotY
    int handHotX = 0;
    int handHotY = 0;
    // Window pixels per game pixel, from kMinScale to kMaxScale; 0: chosen from the usable area
    // of the display (see chosenScale).
    int scale = 0;
  };

  // Opens nothing yet: open() does. Until then only the game's own objects may be built on it
  // (windows, elements, timers), from any one thread.
  SdlBackend() = default;
  // The same, then open(options).
  explicit SdlBackend(const Options& options);
  // Opens the window (hidden until showWindow); false when no video device exists. The sound
  // device opens at the first wait for events once the window is on the screen and a sound is to
  // be heard; sound asked for before then starts at that moment.
  bool open(const Options& options);
  // What open() has for the player to know, said by the program: a window larger than the
  // screen, opened in its top left corner.
  const Warnings& openWarnings() const { return openWarnings_; }
  ~SdlBackend() override;
  bool ok() const { return window_ != nullptr; }
  // The window's icon on the desktop (a 32 x 32 picture), given once it is decoded.
  void setIcon(const Image& icon);
  // The window's caption in the task bar (UTF-8), when it is not the one it was opened with.
  void setCaption(const std::string& caption);
  int scale() const { return scale_; }
  // The window itself, for checks of what reaches the screen.
  SDL_Window* sdlWindow() const { return window_; }

  std::int64_t nowMs() override;
  void sleepMs(int ms) override;
  bool waitEvent(RawEvent& event, int timeoutMs) override;
  void present(const Image& frame, const Rect& changed) override;
  int frameScale() const override;
  Image* windowPixels(int width, int height, int scale, bool& lost) override;
  void showWindow() override;
  void moveWindowBy(int dx, int dy) override;
  void windowPosition(int& x, int& y) override;
  void moveWindowTo(int x, int y) override;
  bool setFullScreen(bool on, Pixel fill) override;
  bool fullScreen() const override { return fullScreen_; }
  void setDragStrip(const Rect& strip, std::function<bool()> takesPress = {}) override;
  // Whether the desktop drags the window when it is pressed at (x, y), in window pixels: on the
  // drag strip while it takes a press, and only when the desktop is asked to drag it (on a Wayland
  // compositor, which lets no program move its own window; elsewhere the game drags it, see
  // WindowDrag.h).
  bool desktopDragsAt(int x, int y) const;
  void minimiseWindow() override;
  bool windowMinimised() override;
  void setCursor(Cursor cursor) override;
  AudioOutput& audio() override { return *audio_; }
  bool soundDeviceOpened() const { return audio_->opened(); }
  void openDocument(const std::string& path) override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& utf8) override;

 private:
  bool translate(const void* sdlEvent, RawEvent& out);
  void placeOnScreen(RawEvent& out);
  // A pointer event's place in the window, in window pixels, turned into the game's pixels.
  void toGamePixels(RawEvent& out) const;
  // A motion straight from the desktop's own event; a button's place is kept for SDL's event.
  bool desktopMotion(const SDL_Event& e, RawEvent& out);
  // Told of every event as SDL queues it: a change of the window's size, after which SDL makes
  // the window's surface anew at the next asking.
  static int watchSurface(void* backend, SDL_Event* event);
  // The window's surface, the picture standing on the old one dropped when SDL has made it anew.
  SDL_Surface* windowSurface();
  // The scale and place the frame is shown at in the window now: the window's own scale, or in
  // full screen as screenFill gives them for a window of width x height pixels.
  ScreenFill shownAt(int width, int height) const;
  // Shows the game pixels `part` of the frame in the surface, each widened (or, on a screen too
  // small for the frame's scale, sampled) to the square `at` gives it.
  void showPart(SDL_Surface* surface, const Image& frame, const Rect& part, const ScreenFill& at);
  SDL_Window* window_ = nullptr;
  int scale_ = 1;
  Warnings openWarnings_;
  int frameWidth_ = 800;
  int frameHeight_ = 600;
  // Full screen: the colour around the frame, whether all of the screen is to be shown again (a
  // new surface, an exposure), and where the window stood before, to bring it back there.
  bool fullScreen_ = false;
  Pixel fill_ = 0;
  bool fillPending_ = false;
  int windowedX_ = 0;
  int windowedY_ = 0;
  // The drag strip in game pixels, and whether the desktop is asked to drag it (see
  // desktopDragsAt).
  Rect dragStrip_{};
  std::function<bool()> stripTakesPress_;
  bool desktopDrags_ = false;
  // The window's surface as a picture to compose in (see windowPixels), the surface it stands on
  // (none when it is empty), and whether SDL has since given up that surface.
  Image surfaceFrame_;
  SDL_Surface* framedSurface_ = nullptr;
  bool surfaceStale_ = false;
  // The changed part of the frame widened to the window's scale, before it goes to the window.
  std::vector<Pixel> widened_;
  std::vector<int> columns_;  // the frame's pixel column each of the surface's columns shows
  // Whether the desktop's own pointer events come (see DesktopPointer.h), and the place on the
  // screen of the press or release SDL is about to give.
  bool desktopPointer_ = false;
  bool screenPlacePending_ = false;
  int screenX_ = 0;
  int screenY_ = 0;
  // The window pixels of the desktop's last motion, whose copy from SDL is still to come.
  bool desktopMotionPending_ = false;
  int desktopMotionX_ = 0;
  int desktopMotionY_ = 0;
  // The pointer shapes made so far, each when first shown.
  SDL_Cursor* makeCursor(Cursor cursor);
  std::map<Cursor, SDL_Cursor*> cursors_;
  std::string handPointerPath_;
  int handHotX_ = 0;
  int handHotY_ = 0;
  bool windowShown_ = false;
  std::unique_ptr<LateAudio> audio_ = std::make_unique<LateAudio>();
};

}  // namespace kestrano::platform
