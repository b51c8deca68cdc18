// The elements of a window: how each draws itself and takes the keyboard.
#include "platform/Elements.h"

#include <algorithm>
#include <utility>

#include "platform/WindowHost.h"
#include "words/CodePage.h"

namespace kestrano::platform {

// Invalidates both the old and the new place so that both get redrawn; it does nothing when the
// place is unchanged.
void Element::move(int x, int y) {
  if (x != rect_.x || y != rect_.y) {
    invalidate();  // where it was
    rect_.x = x;
    rect_.y = y;
    invalidate();
  }
}

// Invalidates before and after, so a shrinking element also clears the area it no longer covers.
void Element::setSize(int w, int h) {
  if (w != rect_.w || h != rect_.h) {
    invalidate();
    rect_.w = w;
    rect_.h = h;
    invalidate();
  }
}

// Invalidates on hiding too, so whatever the element covered is drawn again.
void Element::setVisible(bool visible) {
  if (visible != visible_) {
    visible_ = visible;
    invalidate();
  }
}

// Adds the offsets of every ancestor and then the window's place on the host. For example, an
// element at (5, 5) in a parent at (10, 20), in a window placed at (100, 0), lies at (115, 25).
Rect Element::frameRect() const {
  Rect r = rect_;
  for (const Element* p = parent_; p != nullptr; p = p->parent_) {
    r.x += p->rect_.x;
    r.y += p->rect_.y;
  }
  if (window_ != nullptr) {
    const Rect place = host_->placeOf(*window_);
    r.x += place.x;
    r.y += place.y;
  }
  return r;
}

bool Element::takeTypedText(const std::string& utf8) {
  return takeText(codepage::fromUtf8(utf8));
}

// Does nothing until the element is attached to a host.
void Element::invalidate() const {
  if (host_ != nullptr) {
    host_->invalidate(frameRect());
  }
}

TextRenderer* Element::text() const {
  return host_ != nullptr ? &host_->text() : nullptr;
}

// The child takes this element's window and host, passed down through its own subtree by attach,
// before it is stored; then this element is redrawn.
void Element::adopt(std::unique_ptr<Element> child) {
  child->parent_ = this;
  child->attach(window_, host_);
  children_.push_back(std::move(child));
  invalidate();
}

// Recurses, so that children added before the element joined a window also get the window and the
// host.
void Element::attach(Window* window, WindowHost* host) {
  window_ = window;
  host_ = host;
  for (auto& c : children_) {
    c->attach(window, host);
  }
}

// ox and oy are the parent's origin in the frame. The clip is narrowed to this element's rectangle
// before the children are painted, so they are clipped to it. A hidden element hides its whole
// subtree.
void Element::paint(Image& frame, int ox, int oy, const Rect& clip) const {
  if (!visible_) {
    return;
  }
  const int x = ox + rect_.x;
  const int y = oy + rect_.y;
  const Rect mine = intersect(clip, {x, y, rect_.w, rect_.h});
  if (mine.empty()) {
    return;
  }
  paintSelf(frame, x, y, mine);
  for (const auto& c : children_) {
    c->paint(frame, x, y, mine);
  }
}

const Image& PictureArea::image() const {
  if (image_.empty()) {
    // Created on first request at the host's scale, or at scale 1 when there is no host yet;
    // image_ is mutable so that this const accessor can create it.
    image_ = Image::atScale(rect().w, rect().h, host() != nullptr ? host()->scale() : 1);
  }
  return image_;
}

Image& PictureArea::drawIn(const Rect& changed) {
  // Goes through image() so that the picture is created first if needed.
  Image& image = const_cast<Image&>(std::as_const(*this).image());
  // Only the part of the change inside the picture is reported. It is moved into main-window
  // pixels through frameRect before it is invalidated.
  const Rect inside = intersect(changed, {0, 0, image.width(), image.height()});
  if (host() != nullptr && !inside.empty()) {
    const Rect at = frameRect();
    host()->invalidate({at.x + inside.x, at.y + inside.y, inside.w, inside.h});
  }
  return image;
}

void PictureArea::copyIn(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
  // drawIn reports the destination rectangle and returns the image that copyRect then writes into.
  copyRect(src, sx, sy, w, h, drawIn({dx, dy, w, h}), dx, dy);
}

void PictureArea::refresh() {
  if (host() != nullptr) {
    host()->refresh();
  }
}

void PictureArea::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  const Image& image = this->image();
  // r is in frame pixels; r.x - x and r.y - y are the same place in the area's own image.
  const Rect r = intersect(clip, {x, y, image.width(), image.height()});
  copyRect(image, r.x - x, r.y - y, r.w, r.h, frame, r.x, r.y);
}

void ImageElement::setPicture(const Image* picture) {
  picture_ = picture;
  invalidate();
}

void ImageElement::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  // With no picture nothing is drawn and the parent shows through.
  if (picture_ == nullptr) {
    return;
  }
  if (fit_ == Fit::Stretch) {
    drawStretched(*picture_, frame, x, y, rect().w, rect().h, clip);
  } else {
    drawOver(*picture_, frame, x, y, clip);
  }
}

// The rectangle that bounds both ends, inclusive: (3, 10) to (3, 4) gives {3, 4, 1, 7}.
LineElement::LineElement(int x1, int y1, int x2, int y2, Pixel colour)
    : Element({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}),
      colour(colour) {}

void LineElement::setLine(int x1, int y1, int x2, int y2) {
  move(std::min(x1, x2), std::min(y1, y2));
  setSize(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void LineElement::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  // Fills the whole bounding rectangle, which is the line itself only when it is vertical or
  // horizontal.
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), colour);
}

void OutlineRect::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  const int w = rect().w;
  const int h = rect().h;
  // Four bands `border` thick: top, bottom, left and right. The corners are filled twice, which
  // gives the same colour.
  frame.fill(intersect(clip, {x, y, w, border}), colour);
  frame.fill(intersect(clip, {x, y + h - border, w, border}), colour);
  frame.fill(intersect(clip, {x, y, border, h}), colour);
  frame.fill(intersect(clip, {x + w - border, y, border, h}), colour);
}

Label::Label(Rect rect, std::string utf8Caption, Font font, Pixel foreground, Pixel background)
    : Element(rect),
      caption(std::move(utf8Caption)),
      font(font),
      foreground(foreground),
      background(background) {}

void Label::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  // The background is filled first, then the caption is rendered at most the label's width and
  // blended over it.
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), background);
  if (TextRenderer* t = text()) {
    drawOver(t->render(caption, font, foreground, rect().w), frame, x, y, clip);
  }
}

}  // namespace kestrano::platform
