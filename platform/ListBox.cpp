// The list box: its lines, the selection moved by the mouse and the keys, and its scroll bar.
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Elements.h"
#include "words/CodePage.h"

namespace kestrano::platform {
namespace {

constexpr Pixel kSelectedBack = rgb(0, 0, 128);
constexpr Pixel kSelectedInk = rgb(255, 255, 255);
constexpr Pixel kWhite = rgb(255, 255, 255);
// A thumb never gets so short that it cannot be taken, however long the list.
constexpr int kMinThumb = 8;

// a and b mixed, `part` of 256 of b.
Pixel mix(Pixel a, Pixel b, int part) {
  auto channel = [&](int shift) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    return ca + (cb - ca) * part / 256;
  };
  return rgb(channel(16), channel(8), channel(0));
}

// The bar's colours, made from the list's own so that it matches it: the list's background as the
// face of the buttons and the thumb, lit above and to the left, shaded below and to the right, on
// a track a shade darker than the list.
struct BarColours {
  Pixel face, track, light, shadow, dark;
};

BarColours barColours(Pixel ink, Pixel back) {
  return {back, mix(back, ink, 40), mix(back, kWhite, 160), mix(back, ink, 110), ink};
}

// A raised button face: light edges above and left, dark ones below and right.
void raised(Image& frame, const Rect& r, const Rect& clip, const BarColours& c) {
  frame.fill(intersect(clip, r), c.face);
  frame.fill(intersect(clip, {r.x, r.y, r.w, 1}), c.light);
  frame.fill(intersect(clip, {r.x, r.y, 1, r.h}), c.light);
  frame.fill(intersect(clip, {r.x + 1, r.y + r.h - 2, r.w - 2, 1}), c.shadow);
  frame.fill(intersect(clip, {r.x + r.w - 2, r.y + 1, 1, r.h - 2}), c.shadow);
  frame.fill(intersect(clip, {r.x, r.y + r.h - 1, r.w, 1}), c.dark);
  frame.fill(intersect(clip, {r.x + r.w - 1, r.y, 1, r.h}), c.dark);
}

// A small solid triangle in the middle of an arrow button, pointing up or down.
void arrow(Image& frame, const Rect& r, bool up, const Rect& clip, Pixel ink) {
  const int rows = std::max(std::min(r.w, r.h) / 4, 1);
  const int cx = r.x + r.w / 2;
  const int top = r.y + (r.h - rows) / 2;
  for (int i = 0; i < rows; ++i) {
    const int half = up ? i : rows - 1 - i;
    frame.fill(intersect(clip, {cx - half - 1, top + i, 2 * half + 2, 1}), ink);
  }
}

}  // namespace

ListBox::ListBox(Rect rect, Font font, Pixel foreground, Pixel background)
    : Element(rect), font(font), foreground(foreground), background(background) {
  onMouseDown = [this](const MouseEvent& e) { press(e); };
  onMouseMove = [this](const MouseEvent& e) {
    const std::optional<ScrollBar> bar = scrollBar();
    if (!thumbGrab_ || !bar) {
      return;
    }
    // The thumb's top goes where the pointer takes it, and the lines follow in proportion.
    const int span = bar->track.h - bar->thumb.h;
    if (span <= 0) {
      return;
    }
    thumbAlong_ = std::clamp(e.y - *thumbGrab_ - bar->track.y, 0, span);
    scrollTo((2 * *thumbAlong_ * maxTop() + span) / (2 * span));
    invalidate();
  };
  onMouseUp = [this](const MouseEvent&) {
    if (thumbGrab_) {
      // Let go, the thumb takes the place of the lines it brought.
      thumbGrab_.reset();
      thumbAlong_.reset();
      invalidate();
    }
  };
  onWheel = [this](int steps) { scrollTo(top_ - steps); };
}

void ListBox::press(const MouseEvent& e) {
  if (const std::optional<ScrollBar> bar = scrollBar(); bar && e.x >= bar->track.x) {
    if (e.button != kLeftButton) {
      return;
    }
    if (bar->lineUp.contains(e.x, e.y)) {
      scrollTo(top_ - 1);
    } else if (bar->lineDown.contains(e.x, e.y)) {
      scrollTo(top_ + 1);
    } else if (bar->thumb.contains(e.x, e.y)) {
      thumbGrab_ = e.y - bar->thumb.y;
      thumbAlong_ = bar->thumb.y - bar->track.y;
    } else if (e.y < bar->thumb.y) {
      scrollTo(top_ - visibleLines());
    } else {
      scrollTo(top_ + visibleLines());
    }
    return;
  }
  const int row = top_ + e.y / rowHeight();
  if (row < 0 || row >= static_cast<int>(items_.size())) {
    return;
  }
  select(row);
  if (e.clicks == 2 && e.button == kLeftButton && onDoubleClick) {
    onDoubleClick(row);
  }
}

void ListBox::addItem(const std::string& cp1252) {
  items_.push_back(cp1252);
  invalidate();
}

void ListBox::clear() {
  items_.clear();
  selected_ = -1;
  top_ = 0;
  thumbGrab_.reset();
  thumbAlong_.reset();
  invalidate();
}

void ListBox::select(int index) {
  selected_ = (index >= 0 && index < static_cast<int>(items_.size())) ? index : -1;
  scrollToSelected();
  invalidate();
}

int ListBox::rowHeight() const {
  TextRenderer* t = Element::text();
  return t != nullptr ? std::max(t->lineHeight(font), 1) : 20;
}

int ListBox::visibleLines() const {
  return std::max(rect().h / rowHeight(), 1);
}

int ListBox::maxTop() const {
  return std::max(static_cast<int>(items_.size()) - visibleLines(), 0);
}

int ListBox::linesWidth() const {
  return rect().w - (maxTop() > 0 ? kScrollBarWidth : 0);
}

std::optional<ListBox::ScrollBar> ListBox::scrollBar() const {
  const int most = maxTop();
  if (most == 0) {
    return std::nullopt;
  }
  const int x = rect().w - kScrollBarWidth;
  const int h = rect().h;
  const int button = std::min(kScrollBarWidth, h / 2);
  ScrollBar bar;
  bar.lineUp = {x, 0, kScrollBarWidth, button};
  bar.lineDown = {x, h - button, kScrollBarWidth, button};
  bar.track = {x, button, kScrollBarWidth, h - 2 * button};
  const int count = static_cast<int>(items_.size());
  const int thumb =
      std::min(std::max(bar.track.h * visibleLines() / count, kMinThumb), bar.track.h);
  // While dragged, the thumb stays under the pointer; otherwise it stands where the lines are.
  const int along = thumbAlong_ ? std::min(*thumbAlong_, bar.track.h - thumb)
                                : (bar.track.h - thumb) * top_ / most;
  bar.thumb = {x, bar.track.y + along, kScrollBarWidth, thumb};
  return bar;
}

void ListBox::scrollTo(int top) {
  top = std::clamp(top, 0, maxTop());
  if (top != top_) {
    top_ = top;
    invalidate();
  }
}

bool ListBox::takeKey(const KeyEvent& key) {
  if (items_.empty()) {
    return false;
  }
  const int last = static_cast<int>(items_.size()) - 1;
  const int page = visibleLines();
  // With nothing selected yet, a move selects the first line shown.
  const int from = selected_ >= 0 ? selected_ : top_;
  const int step = selected_ >= 0 ? 1 : 0;
  switch (key.key) {
    case Key::Up: select(std::clamp(from - step, 0, last)); return true;
    case Key::Down: select(std::clamp(from + step, 0, last)); return true;
    case Key::PageUp: select(std::clamp(from - step * page, 0, last)); return true;
    case Key::PageDown: select(std::clamp(from + step * page, 0, last)); return true;
    case Key::Home: select(0); return true;
    case Key::End: select(last); return true;
    default: return false;
  }
}

void ListBox::scrollToSelected() {
  if (selected_ < 0) {
    return;
  }
  if (selected_ < top_) {
    scrollTo(selected_);
  } else if (selected_ >= top_ + visibleLines()) {
    scrollTo(selected_ - visibleLines() + 1);
  }
}

void ListBox::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), background);
  if (const std::optional<ScrollBar> bar = scrollBar()) {
    paintScrollBar(frame, x, y, clip, *bar);
  }
  TextRenderer* t = Element::text();
  if (t == nullptr) {
    return;
  }
  const int h = rowHeight();
  const int w = linesWidth();
  const Rect lines = intersect(clip, {x, y, w, rect().h});
  for (int i = top_; i < static_cast<int>(items_.size()); ++i) {
    const int ry = y + (i - top_) * h;
    if (ry >= y + rect().h) {
      break;
    }
    Pixel colour = foreground;
    if (i == selected_) {
      frame.fill(intersect(lines, {x, ry, w, h}), kSelectedBack);
      colour = kSelectedInk;
    }
    drawOver(t->render(codepage::toUtf8(items_[i]), font, colour), frame, x + 2, ry, lines);
  }
}

void ListBox::paintScrollBar(Image& frame, int x, int y, const Rect& clip,
                             const ScrollBar& bar) const {
  const BarColours colours = barColours(foreground, background);
  auto at = [&](const Rect& r) { return Rect{x + r.x, y + r.y, r.w, r.h}; };
  frame.fill(intersect(clip, at(bar.track)), colours.track);
  raised(frame, at(bar.lineUp), clip, colours);
  arrow(frame, at(bar.lineUp), true, clip, colours.dark);
  raised(frame, at(bar.lineDown), clip, colours);
  arrow(frame, at(bar.lineDown), false, clip, colours.dark);
  raised(frame, at(bar.thumb), clip, colours);
}

}  // namespace kestrano::platform
