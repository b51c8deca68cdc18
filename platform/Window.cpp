// A window's surface, its showing and its painting into the frame.
#include "platform/Window.h"

#include <utility>

#include "platform/Elements.h"
#include "platform/WindowHost.h"

namespace kestrano::platform {

Window::Window(WindowHost& host, std::string name, int width, int height)
    : Window(host, std::move(name), Image::atScale(width, height, host.scale())) {}

Window::Window(WindowHost& host, std::string name, Image surface)
    : surface_(std::move(surface)),
      host_(host),
      name_(std::move(name)),
      root_({0, 0, surface_.width(), surface_.height()}) {
  // The root is attached first; registration returns the serial that tells this window from a
  // later one at the same address.
  root_.attach(this, &host_);
  serial_ = host_.windowMade(*this);
}

Window::~Window() {
  host_.windowGone(*this);
}

Image& Window::drawIn(const Rect& changed) {
  // Only the part of `changed` that lies on the surface is invalidated, shifted into frame
  // coordinates; the surface is returned even when nothing is marked.
  const Rect inside = intersect(changed, {0, 0, surface_.width(), surface_.height()});
  if (!inside.empty()) {
    host_.invalidate({left() + inside.x, top() + inside.y, inside.w, inside.h});
  }
  return surface_;
}

void Window::copyIn(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
  // drawIn marks the destination before copyRect writes into the surface it returns.
  copyRect(src, sx, sy, w, h, drawIn({dx, dy, w, h}), dx, dy);
}

void Window::refresh() {
  host_.refresh();
}

int Window::left() const {
  return host_.placeOf(*this).x;
}

int Window::top() const {
  return host_.placeOf(*this).y;
}

void Window::hide() {
  if (visible_) {
    visible_ = false;
    // Its whole place is invalidated so that the next composition leaves it out.
    host_.invalidate(host_.placeOf(*this));
  }
}

void Window::paint(Image& frame, const Rect& area) const {
  const int x = left();
  const int y = top();
  // Only the part of `area` that the window covers is copied from the surface; the children then
  // paint over it from the window's origin.
  const Rect clip = intersect(area, {x, y, surface_.width(), surface_.height()});
  if (clip.empty()) {
    return;
  }
  copyRect(surface_, clip.x - x, clip.y - y, clip.w, clip.h, frame, clip.x, clip.y);
  for (const auto& c : root_.children()) {
    c->paint(frame, x, y, clip);
  }
}

}  // namespace kestrano::platform
