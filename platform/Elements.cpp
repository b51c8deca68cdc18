// The elements of a window: how each draws itself and takes the keyboard.
#include "platform/Elements.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/WindowSystem.h"
#include "rules/CodePage.h"

namespace kestrano::platform {

void Element::move(int x, int y) {
  if (x != rect_.x || y != rect_.y) {
    invalidate();  // where it was
    rect_.x = x;
    rect_.y = y;
    invalidate();
  }
}

void Element::setSize(int w, int h) {
  if (w != rect_.w || h != rect_.h) {
    invalidate();
    rect_.w = w;
    rect_.h = h;
    invalidate();
  }
}

void Element::setVisible(bool visible) {
  if (visible != visible_) {
    visible_ = visible;
    invalidate();
  }
}

Rect Element::frameRect() const {
  Rect r = rect_;
  for (const Element* p = parent_; p != nullptr; p = p->parent_) {
    r.x += p->rect_.x;
    r.y += p->rect_.y;
  }
  if (window_ != nullptr) {
    r.x += window_->left();
    r.y += window_->top();
  }
  return r;
}

bool Element::takeTypedText(const std::string& utf8) {
  return takeText(codepage::fromUtf8(utf8));
}

void Element::invalidate() const {
  if (window_ != nullptr) {
    window_->system().invalidate(frameRect());
  }
}

TextRenderer* Element::text() const {
  return window_ != nullptr ? &window_->system().text() : nullptr;
}

void Element::adopt(std::unique_ptr<Element> child) {
  child->parent_ = this;
  child->attach(window_);
  children_.push_back(std::move(child));
  invalidate();
}

void Element::attach(Window* window) {
  window_ = window;
  for (auto& c : children_) {
    c->attach(window);
  }
}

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
    image_ =
        Image::atScale(rect().w, rect().h, window() != nullptr ? window()->system().scale() : 1);
  }
  return image_;
}

Image& PictureArea::image() {
  return const_cast<Image&>(std::as_const(*this).image());
}

namespace {

// What a game pixel of a picture drawn finer shows, in one word: its k x k pixels mixed, so that a
// change of any of them changes the word (but for one chance in four billion). Kept in place of
// the finer pixels themselves, it tells what a drawing changed with a sixteenth of their memory
// at 2x (the playing area's would be 6 MB), to the game pixel, which is what goes to the screen.
void signRow(const Image& image, int gameRow, std::vector<std::uint64_t>& mixed,
             std::vector<Pixel>& signs) {
  const int k = image.scale();
  const int width = image.width();
  mixed.assign(static_cast<std::size_t>(width), 0x9E3779B97F4A7C15ull);
  for (int dy = 0; dy < k; ++dy) {
    const Pixel* row = image.row(gameRow * k + dy);
    for (int x = 0; x < width; ++x) {
      std::uint64_t h = mixed[static_cast<std::size_t>(x)];
      for (int dx = 0; dx < k; ++dx) {
        h = (h ^ row[x * k + dx]) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
      }
      mixed[static_cast<std::size_t>(x)] = h;
    }
  }
  signs.resize(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    const std::uint64_t h = mixed[static_cast<std::size_t>(x)];
    signs[static_cast<std::size_t>(x)] = static_cast<Pixel>(h ^ (h >> 32));
  }
}

// The signature of a whole game row of a picture drawn finer, its k rows of finer pixels (which lie
// one after the other) read two pixels at a time and mixed in eight lanes at once: a row the
// drawing left alone is told by it at about the cost of reading it, without a word for each of
// its game pixels.
std::uint64_t signWholeRow(const Image& image, int gameRow) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  constexpr std::size_t kLanes = 8;
  const int k = image.scale();
  const auto* bytes = reinterpret_cast<const unsigned char*>(image.row(gameRow * k));
  const std::size_t count = static_cast<std::size_t>(image.pixelWidth()) * k * sizeof(Pixel);
  std::uint64_t lanes[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::size_t i = 0;
  for (; i + kLanes * 8 <= count; i += kLanes * 8) {
    for (std::size_t l = 0; l < kLanes; ++l) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i + l * 8, 8);
      lanes[l] = std::rotl((lanes[l] ^ word) * kOdd, 29);
    }
  }
  for (; i < count; ++i) {
    lanes[0] = std::rotl((lanes[0] ^ bytes[i]) * kOdd, 29);
  }
  std::uint64_t h = count;
  for (const std::uint64_t lane : lanes) {
    h = (h ^ lane ^ (lane >> 31)) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
  }
  return h;
}

}  // namespace

void PictureArea::refresh() {
  if (window() == nullptr) {
    return;
  }
  const Image& image = this->image();
  const int k = image.scale();
  const int width = image.width();
  // What the last refresh found, a word a game pixel: the pixel itself at the game's own size, its
  // signature in a picture drawn finer. At first the image is black, and so is what was shown.
  if (shown_.width() != width || shown_.height() != image.height() || shownScale_ != k) {
    Pixel black = rgb(0, 0, 0);
    rowSigns_.clear();
    if (k > 1) {
      const Image blank = Image::atScale(width, 1, k);
      signRow(blank, 0, mixed_, signs_);
      black = signs_[0];
      rowSigns_.assign(static_cast<std::size_t>(image.height()), signWholeRow(blank, 0));
    }
    shown_ = Image(width, image.height(), black);
    shownScale_ = k;
  }
  // Only the rows and columns that differ from the last refresh go to the screen: dealing a tile
  // changes one cell of the playing area, and the rest need not be composed and shown again.
  int top = image.height();
  int bottom = -1;
  int left = width;
  int right = -1;
  for (int y = 0; y < image.height(); ++y) {
    const Pixel* now = image.row(y);
    if (k > 1) {
      const std::uint64_t whole = signWholeRow(image, y);
      if (whole == rowSigns_[static_cast<std::size_t>(y)]) {
        continue;
      }
      rowSigns_[static_cast<std::size_t>(y)] = whole;
      signRow(image, y, mixed_, signs_);
      now = signs_.data();
    }
    Pixel* before = shown_.row(y);
    if (std::equal(now, now + width, before)) {
      continue;
    }
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < width; ++x) {
      if (now[x] != before[x]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    std::copy(now, now + width, before);
  }
  if (bottom >= 0) {
    const Rect at = frameRect();
    window()->system().invalidate({at.x + left, at.y + top, right - left + 1, bottom - top + 1});
  }
  window()->system().presentNow(true);
}

void PictureArea::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  const Image& image = this->image();
  const Rect r = intersect(clip, {x, y, image.width(), image.height()});
  copyRect(image, r.x - x, r.y - y, r.w, r.h, frame, r.x, r.y);
}

void ImageElement::setPicture(const Image* picture) {
  picture_ = picture;
  invalidate();
}

void ImageElement::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  if (picture_ == nullptr) {
    return;
  }
  if (fit_ == Fit::Stretch) {
    drawStretched(*picture_, frame, x, y, rect().w, rect().h, clip);
  } else {
    drawOver(*picture_, frame, x, y, clip);
  }
}

LineElement::LineElement(int x1, int y1, int x2, int y2, Pixel colour)
    : Element({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}),
      colour(colour) {}

void LineElement::setLine(int x1, int y1, int x2, int y2) {
  move(std::min(x1, x2), std::min(y1, y2));
  setSize(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void LineElement::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), colour);
}

void OutlineRect::paintSelf(Image& frame, int x, int y, const Rect& clip) const {
  const int w = rect().w;
  const int h = rect().h;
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
  frame.fill(intersect(clip, {x, y, rect().w, rect().h}), background);
  if (TextRenderer* t = text()) {
    drawOver(t->render(caption, font, foreground, rect().w), frame, x, y, clip);
  }
}

}  // namespace kestrano::platform
