// The few things our window system asks of the real desktop (or of the simulated one in tests):
// time, input, putting a frame on the screen, the window's place and state, the pointer, sound
// output and handing a document to the desktop's default program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Image.h"

namespace kestrano::platform {

enum class Cursor { Arrow, FourWayArrow, Hourglass, Hand };

// Mouse buttons as the game numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// Keys that produce a character besides printable text, the keys that move in a list or a text
// box, the keys the main window answers (a letter, F1, F11, Pause, Space), and any other.
enum class Key {
  None,
  Enter,
  Space,  // also types its blank
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Delete,
  F1,
  F11,
  Pause,
  Letter,
  Other
};

// The modifier keys held with a key.
struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;  // Alt, or the desktop's logo key
};

struct RawEvent {
  enum class Type {
    MouseDown,  // button, x, y in main-window pixels, screenX, screenY on the screen, clicks
    MouseUp,
    MouseMove,
    Wheel,  // y: positive away from the player
    Text,   // text: UTF-8 typed text (one or more characters)
    // key, letter, modifiers, repeat; text: what the same key types, if anything (the desktop
    // sends the two apart, the backend gives them as one)
    KeyDown,
    Minimised,
    Restored,
    Exposed,  // the frame must be shown again
    Quit,     // the desktop closes the program
  };
  Type type = Type::Exposed;
  int button = 0;
  int x = 0;
  int y = 0;
  Key key = Key::None;
  std::string text;
  // Where the pointer is on the screen, in the same pixels as the window's place. A drag of the
  // window follows these: window pixels shift under the pointer as soon as the window moves.
  int screenX = 0;
  int screenY = 0;
  char letter = 0;  // a Key::Letter: 'a' to 'z', as the keyboard's layout names the key
  Modifiers modifiers;
  bool repeat = false;  // the key is held down and repeats
  // A press's place in a run of quick presses of one button at one place: 2 for a double-click.
  int clicks = 1;
};

// Plays sound files; every call returns at once. A file that cannot be played stays silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void playEffect(const std::string& path) = 0;  // once, from the start
  virtual void stopEffect() = 0;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic milliseconds; midnight and clock changes do not touch it.
  virtual std::int64_t nowMs() = 0;
  // Blocks for ms milliseconds; no event is handled meanwhile.
  virtual void sleepMs(int ms) = 0;
  // Waits for the next input event for at most timeoutMs (negative: without limit; 0: only
  // what is already queued). Returns false when none came.
  virtual bool waitEvent(RawEvent& event, int timeoutMs) = 0;

  // Puts the composed 800 x 600 frame on the screen; `changed` bounds what differs, in game
  // pixels. A frame at a scale below the window's has each of its pixels widened to a square.
  virtual void present(const Image& frame, const Rect& changed) = 0;
  // The scale the window system composes its frames at, and draws its pictures and texts at:
  // asked once, when the window system starts.
  virtual int frameScale() const { return 1; }
  // The window's own pixels, to compose the frame straight into rather than into a frame of the
  // window system's own that present() then copies: a picture of width x height game pixels at
  // `scale`, or nullptr when the window has no such pixels (the window system then keeps its own
  // frame). `lost` is set when what was composed there before is gone (the window's pixels were
  // made anew): the whole frame is then composed again. The picture stays valid until the next
  // call, and is the frame present() is handed.
  virtual Image* windowPixels(int /*width*/, int /*height*/, int /*scale*/, bool& /*lost*/) {
    return nullptr;
  }
  virtual void showWindow() = 0;
  virtual void moveWindowBy(int dx, int dy) = 0;
  // The window's top-left corner on the screen, and a move of it there (its size is kept).
  virtual void windowPosition(int& x, int& y) = 0;
  virtual void moveWindowTo(int x, int y) = 0;
  // Full screen: the window fills its screen and shows the frame at the largest whole scale that
  // fits, centred, the rest of the screen all `fill` (see screenFill); pointer events keep coming
  // in game pixels. Off again: the window comes back at its place and size. False when the desktop
  // has no full screen to give.
  virtual bool setFullScreen(bool /*on*/, Pixel /*fill*/) { return false; }
  virtual bool fullScreen() const { return false; }
  // The window's drag strip, in game pixels: where the desktop drags the window itself when it
  // lets no program move its own window (a Wayland compositor). Empty: nowhere. `takesPress`, when
  // given, is asked at each press: the strip drags only while it would take one (not during a
  // deal, nor under a dialog), as the game's own drag does.
  virtual void setDragStrip(const Rect& /*strip*/, std::function<bool()> /*takesPress*/ = {}) {}
  virtual void minimiseWindow() = 0;
  virtual bool windowMinimised() = 0;
  virtual void setCursor(Cursor cursor) = 0;

  virtual AudioOutput& audio() = 0;
  // Hands a file to the desktop's default program for it, without waiting. Nothing happens
  // when the file or the opener is missing.
  virtual void openDocument(const std::string& path) = 0;
  // The desktop's clipboard as UTF-8 text: what it holds (empty when it holds no text), and
  // putting text on it for the other programs.
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(const std::string& utf8) = 0;
  // A window system layered over this backend announces each modal window it shows (the
  // simulated desktop of the tests reacts to it).
  virtual void modalShown(const std::string& /*windowName*/) {}
};

}  // namespace kestrano::platform
