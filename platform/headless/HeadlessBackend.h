// The simulated desktop the tests run the game on: time is virtual (sleeping advances it and
// costs nothing), input comes from a script, every frame is kept for pixel checks, and every
// sound and document request is recorded.
//
// A script says what the player does and when: at a given time ("at 2000 ms, press here"), or
// when a dialog is shown ("when frmQuit is shown, click Oui").
//
// The window lies at (windowX, windowY) of a screen, each game pixel shown as scale x scale
// screen pixels; a pointer event has a place in the window (in game pixels) and one on the screen,
// and the script gives either (see Place). A backend made at a scale has the frames composed at
// that scale too (up to the pictures' largest).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/LateAudio.h"

namespace kestrano::platform {

// Thrown when the program waits for input without limit and the script has nothing left: in a
// real desktop it would sit idle for ever.
struct HeadlessIdle {
  std::int64_t atMs = 0;
};

class HeadlessAudio : public AudioOutput {
 public:
  void playEffect(const std::string& path) override { log.push_back("effect " + path); }
  void stopEffect() override { log.push_back("stop effect"); }
  void playMusic(const std::string& path, bool loop) override {
    log.push_back(std::string(loop ? "music loop " : "music once ") + path);
  }
  void stopMusic() override { log.push_back("stop music"); }
  std::vector<std::string> log;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;
  // A window at `scale` from the start: the window system built on it composes at its frame
  // scale (see composedScale).
  explicit HeadlessBackend(int windowScale) : scale(windowScale) {}

  std::int64_t nowMs() override { return now_; }
  void sleepMs(int ms) override;
  bool waitEvent(RawEvent& event, int timeoutMs) override;
  void present(const Image& frame, const Rect& changed) override;
  int frameScale() const override;
  void showWindow() override { shown = true; }
  void moveWindowBy(int dx, int dy) override {
    windowX += dx;
    windowY += dy;
  }
  void windowPosition(int& x, int& y) override {
    x = windowX;
    y = windowY;
  }
  void moveWindowTo(int x, int y) override {
    windowX = x;
    windowY = y;
  }
  // Full screen keeps the window's place to come back to, as a desktop does; the simulated
  // screen's pointer events stay in game pixels.
  bool setFullScreen(bool on, Pixel fill) override {
    fullScreenOn = on;
    fullScreenFill = fill;
    return true;
  }
  bool fullScreen() const override { return fullScreenOn; }
  void setDragStrip(const Rect& strip, std::function<bool()> takesPress = {}) override {
    dragStrip = strip;
    dragStripTakesPress = std::move(takesPress);
  }
  // Whether a desktop that drags the window itself would drag it from the strip now.
  bool stripDragsNow() const {
    return !dragStrip.empty() && (!dragStripTakesPress || dragStripTakesPress());
  }
  void minimiseWindow() override;
  bool windowMinimised() override { return minimised; }
  void setCursor(Cursor c) override { cursor = c; }
  AudioOutput& audio() override { return sound_; }
  void openDocument(const std::string& path) override { opened.push_back(path); }
  std::string clipboardText() override { return clipboard; }
  void setClipboardText(const std::string& utf8) override { clipboard = utf8; }
  void modalShown(const std::string& windowName) override;

  // How a scripted pointer event is placed when it is delivered.
  enum class Place {
    Window,   // x, y given; on the screen where the window lies then
    Screen,   // screenX, screenY given; x, y relative to where the window lies then
    AsGiven,  // both given, for window pixels that still refer to a former place of the window
  };

  // The script. Times are on the virtual clock; an event due while the game sleeps is delivered
  // at the next pump, as on a real desktop.
  void at(std::int64_t timeMs, RawEvent event, Place place = Place::Window);
  void now(RawEvent event) { at(now_, std::move(event)); }
  void pressAt(int x, int y, int button = kLeftButton, std::int64_t timeMs = -1);
  void releaseAt(int x, int y, int button = kLeftButton, std::int64_t timeMs = -1);
  void clickAt(int x, int y, int button = kLeftButton, std::int64_t timeMs = -1);
  // Two clicks of the left button at (x, y) in quick succession: the second press is a
  // double-click.
  void doubleClickAt(int x, int y, std::int64_t timeMs = -1);
  // The pointer moves to (screenX, screenY) of the screen (or is pressed or released there).
  void moveOnScreen(int screenX, int screenY, std::int64_t timeMs = -1);
  void pressOnScreen(int screenX, int screenY, int button = kLeftButton, std::int64_t timeMs = -1);
  void releaseOnScreen(int screenX, int screenY, int button = kLeftButton,
                       std::int64_t timeMs = -1);
  void type(const std::string& utf8, std::int64_t timeMs = -1);
  void key(Key k, std::int64_t timeMs = -1);
  // A key that types nothing pressed with the modifiers held (Shift with an arrow).
  void key(Key k, Modifiers held, std::int64_t timeMs = -1);
  // A letter key pressed with the modifiers held; it types the letter (a capital with Shift) when
  // neither Ctrl nor Alt is held, as on the desktop.
  void letterKey(char letter, Modifiers held = {}, std::int64_t timeMs = -1);
  // The pointer moves to (x, y) and the wheel turns by `notches` (positive: away from the player).
  void wheelAt(int x, int y, int notches, std::int64_t timeMs = -1);
  // Runs `action` each time the named dialog is shown (actions usually queue input).
  void whenShown(const std::string& windowName, std::function<void()> action);
  // Advances the clock without sleeping the game (for tests of the pump itself).
  void advance(std::int64_t ms) { now_ += ms; }
  bool scriptEmpty() const { return queue_.empty(); }

  // The last frame as the window system composed it, at its frame scale.
  const Image& lastFrame() const { return frame_; }
  int presents = 0;
  // What putting a frame on the screen costs on the virtual clock, as drawing and presenting
  // cost a real desktop (a busy one more): 0 by default.
  int presentCostMs = 0;
  // Runs after every frame is shown, with the clock past its cost.
  std::function<void()> onPresent;
  Rect lastChanged;  // what the last present said had changed
  bool shown = false;
  bool minimised = false;
  int windowX = 0, windowY = 0;
  int scale = 1;
  bool fullScreenOn = false;
  Pixel fullScreenFill = 0;
  Rect dragStrip;
  std::function<bool()> dragStripTakesPress;
  Cursor cursor = Cursor::Arrow;
  std::vector<std::string> opened;
  // The simulated desktop's clipboard (UTF-8), which the script may fill and read.
  std::string clipboard;
  std::vector<std::string> shownDialogs;
  std::int64_t totalSleptMs = 0;
  // Every request the game made of the sound output, in order.
  HeadlessAudio& headlessAudio() { return audio_; }
  // Whether the simulated sound device was opened: as on the desktop, at the first wait for
  // events once the window shows and a sound is to be heard.
  bool soundDeviceOpened() const { return device_.opened(); }

 private:
  struct Scheduled {
    std::int64_t atMs;
    RawEvent event;
    Place place;
  };
  void placeEvent(RawEvent& event, Place how) const;
  std::int64_t now_ = 0;
  std::deque<Scheduled> queue_;  // kept in time order
  std::multimap<std::string, std::function<void()>> onShown_;
  // Hands each request to the log and to the device that opens late.
  class Sound : public AudioOutput {
   public:
    Sound(AudioOutput& log, AudioOutput& device) : log_(log), device_(device) {}
    void playEffect(const std::string& path) override {
      log_.playEffect(path);
      device_.playEffect(path);
    }
    void stopEffect() override {
      log_.stopEffect();
      device_.stopEffect();
    }
    void playMusic(const std::string& path, bool loop) override {
      log_.playMusic(path, loop);
      device_.playMusic(path, loop);
    }
    void stopMusic() override {
      log_.stopMusic();
      device_.stopMusic();
    }

   private:
    AudioOutput& log_;
    AudioOutput& device_;
  };
  Image frame_;
  HeadlessAudio audio_;
  LateAudio device_;
  Sound sound_{audio_, device_};
};

}  // namespace kestrano::platform
