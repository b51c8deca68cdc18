// A top-level window: the main window, or a modal dialog drawn as a layer centred inside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Elements.h"
#include "platform/Image.h"
#include "platform/WindowHost.h"

namespace kestrano::platform {

class WindowSystem;

// A top-level window: the main window at (0, 0) of the frame, or a modal dialog centred over it.
// Its surface is a persistent image under its elements: what is drawn on it stays until drawn
// over.
class Window {
 public:
  Window(WindowHost& host, std::string name, int width, int height);
  // The same with its surface given (the window takes the surface's size).
  Window(WindowHost& host, std::string name, Image surface);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return surface_.width(); }
  int height() const { return surface_.height(); }
  WindowHost& host() const { return host_; }

  const Image& surface() const { return surface_; }
  // The surface to draw on, for a drawing that changes `changed` of it (in its game pixels) and
  // nothing else: that rectangle is shown at the next refresh, or at the next pump.
  Image& drawIn(const Rect& changed);
  // Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of the surface, which is what
  // changes.
  void copyIn(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
  // Shows now what the drawings since the last showing changed.
  void refresh();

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
  // The window system shows the window, routes its input and composes it into the frame.
  friend class WindowSystem;
  void paint(Image& frame, const Rect& area) const;

  Image surface_;
  WindowHost& host_;
  std::string name_;
  Element root_;
  bool visible_ = false;
  bool enabled_ = true;
  std::uint64_t serial_ = 0;  // tells a window apart from a later one at the same address
};

}  // namespace kestrano::platform
