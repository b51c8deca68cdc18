// The elements a window is made of: pictures, picture areas drawn on by the game, lines,
// outlines, labels and invisible click areas, each drawn over its parent and clipped to it, and
// the mouse and key events they take. Places and sizes are the game's own pixels; pictures and
// texts are drawn at the frame's scale (see Image).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace kestrano::platform {

class Window;
class WindowHost;

struct MouseEvent {
  int button = 0;  // 1 left, 2 right, 4 middle
  int x = 0;       // in the element's own pixels
  int y = 0;
  int screenX = 0;  // where the pointer is on the screen (see RawEvent)
  int screenY = 0;
  int clicks = 1;  // of a press: 2 for a double-click
  // A key stands for the press or release (see WindowSystem::clickByKey), not the mouse.
  bool byKey = false;
};

// A key pressed, as a window's own keys read it.
struct KeyEvent {
  Key key = Key::None;
  char letter = 0;  // a Key::Letter: 'a' to 'z'
  Modifiers modifiers;
  bool repeat = false;  // the key is held down and repeats
};

// One thing drawn in a window or inside a picture area. Children are drawn over their parent,
// clipped to it, later ones over earlier ones.
class Element {
 public:
  explicit Element(Rect rect) : rect_(rect) {}
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const Rect& rect() const { return rect_; }
  void move(int x, int y);
  void setSize(int w, int h);
  bool visible() const { return visible_; }
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
  Element* parent() const { return parent_; }
  Window* window() const { return window_; }
  // The window system that shows the element's window; none before the element is in a window.
  WindowHost* host() const { return host_; }

  // Where the element lies in main-window pixels.
  Rect frameRect() const;

  Cursor cursor = Cursor::Arrow;
  std::string tooltip;  // UTF-8
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void()> onClick;  // a press and a release of the left button over the element
  std::function<void(int)> onWheel;

  // Whether a press on the element is the element's (rather than passing to what lies below).
  virtual bool catchesMouse() const {
    return onMouseDown || onMouseUp || onMouseMove || onClick || onWheel;
  }
  virtual void paint(Image& frame, int ox, int oy, const Rect& clip) const;
  // Text typed while the element has the keyboard (text boxes); false if not taken.
  virtual bool takeText(const std::string& /*cp1252*/) { return false; }
  // The same text as the desktop gives it (typed or pasted), in UTF-8; by default turned into the
  // code page (a character it cannot hold becomes '?') and given to takeText.
  virtual bool takeTypedText(const std::string& utf8);
  // A key pressed while the element has the keyboard; false if not taken, and the window then
  // has it.
  virtual bool takeKey(const KeyEvent& /*key*/) { return false; }
  virtual bool wantsKeyboard() const { return false; }
  // The element gets the keyboard (true) or loses it (false).
  virtual void focusChanged(bool /*focused*/) {}

  void invalidate() const;

 protected:
  virtual void paintSelf(Image& /*frame*/, int /*x*/, int /*y*/, const Rect& /*clip*/) const {}
  TextRenderer* text() const;

 private:
  friend class Window;  // which gives its root element itself and its window system
  void adopt(std::unique_ptr<Element> child);
  void attach(Window* window, WindowHost* host);

  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
  Element* parent_ = nullptr;
  Window* window_ = nullptr;
  WindowHost* host_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
};

// A picture area with a persistent image of its own (the playing area, the drop-down menus). Its
// image is made, black, when first asked for: an area the window at rest does not show takes no
// memory before it is drawn on. Every drawing on it names the rectangle it changes, and only those
// rectangles are composed again and shown: dealing a tile changes one cell of the playing area.
class PictureArea : public Element {
 public:
  explicit PictureArea(Rect rect) : Element(rect) {}
  const Image& image() const;
  // The image to draw on, for a drawing that changes `changed` of it (in its game pixels) and
  // nothing else: that rectangle is shown at the next refresh, or at the next pump.
  Image& drawIn(const Rect& changed);
  // Copies the w x h rectangle at (sx, sy) of src to (dx, dy) of the image, which is what changes.
  void copyIn(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
  // Shows now what the drawings since the last showing changed.
  void refresh();
  bool catchesMouse() const override { return true; }

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  mutable Image image_;
};

// An image element: a picture stretched to the element's size, or shown at its natural size and
// cut at the element's width and height.
class ImageElement : public Element {
 public:
  enum class Fit { Stretch, Clip };
  ImageElement(Rect rect, const Image* picture, Fit fit)
      : Element(rect), picture_(picture), fit_(fit) {}
  void setPicture(const Image* picture);
  const Image& picture() const { return *picture_; }

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;

 private:
  const Image* picture_;
  Fit fit_;
};

// A straight line from (x1, y1) to (x2, y2) of the parent; the game uses vertical ones.
class LineElement : public Element {
 public:
  LineElement(int x1, int y1, int x2, int y2, Pixel colour);
  void setLine(int x1, int y1, int x2, int y2);
  Pixel colour;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

// An outline rectangle of a given border width, transparent inside.
class OutlineRect : public Element {
 public:
  OutlineRect(Rect rect, Pixel colour, int border)
      : Element(rect), colour(colour), border(border) {}
  Pixel colour;
  int border;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

// An invisible rectangle that takes the mouse.
class ClickArea : public Element {
 public:
  explicit ClickArea(Rect rect) : Element(rect) {}
  bool catchesMouse() const override { return true; }
};

// A line of static text on a plain background (a warning label).
class Label : public Element {
 public:
  Label(Rect rect, std::string utf8Caption, Font font, Pixel foreground, Pixel background);
  std::string caption;  // UTF-8
  Font font;
  Pixel foreground, background;

 protected:
  void paintSelf(Image& frame, int x, int y, const Rect& clip) const override;
};

}  // namespace kestrano::platform
