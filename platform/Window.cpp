// A window's place over the main window, its showing and its painting; what it leaves behind in
// the window system when it goes.
#include "platform/Window.h"

#include <utility>
#include <vector>

#include "platform/Elements.h"
#include "platform/WindowSystem.h"

namespace kestrano::platform {

Window::Window(WindowSystem& system, std::string name, int width, int height)
    : Window(system, std::move(name), Image::atScale(width, height, system.scale())) {}

Window::Window(WindowSystem& system, std::string name, Image surface)
    : surface(std::move(surface)),
      system_(system),
      name_(std::move(name)),
      root_({0, 0, this->surface.width(), this->surface.height()}) {
  root_.attach(this);
  serial_ = system_.nextSerial_++;
  system_.windows_.push_back(this);
}

Window::~Window() {
  auto& ws = system_;
  std::erase(ws.windows_, this);
  std::erase(ws.modal_, this);
  std::erase(ws.activated_, this);
  if (ws.main_ == this) {
    ws.main_ = nullptr;
  }
  // Forget every pointer into this window's elements.
  auto owned = [this](const Element* e) { return e != nullptr && e->window() == this; };
  if (owned(ws.captured_)) ws.captured_ = nullptr;
  if (owned(ws.hovered_)) {
    ws.hovered_ = nullptr;
    ws.hideTooltip();
  }
  if (owned(ws.focused_)) ws.setFocus(nullptr);
  ws.invalidate();
}

int Window::left() const {
  const Window* m = system_.main();
  if (m == nullptr || m == this) {
    return 0;
  }
  return (m->width() - width()) / 2;
}

int Window::top() const {
  const Window* m = system_.main();
  if (m == nullptr || m == this) {
    return 0;
  }
  return (m->height() - height()) / 2;
}

void Window::hide() {
  if (visible_) {
    visible_ = false;
    system_.invalidate({left(), top(), width(), height()});
  }
}

void Window::refresh() {
  system_.invalidate();
  system_.presentNow();
}

void Window::paint(Image& frame, const Rect& area) const {
  const int x = left();
  const int y = top();
  const Rect clip = intersect(area, {x, y, surface.width(), surface.height()});
  if (clip.empty()) {
    return;
  }
  copyRect(surface, clip.x - x, clip.y - y, clip.w, clip.h, frame, clip.x, clip.y);
  for (const auto& c : root_.children()) {
    c->paint(frame, x, y, clip);
  }
}

}  // namespace kestrano::platform
