// The best-times list: its lines, its scrolling and its drawing.
#include "dialogs/ListeBest.h"

#include <algorithm>

#include "dialogs/BestTimeTexts.h"
#include "dialogs/Dialogs.h"
#include "game/Game.h"

namespace kestrano::dialogs {

ListeBest::ListeBest(Game& game)
    : game_(game),
      dialog_(game, DialogId::frmListeBest),
      pctListe_(dialog_.pictureArea({DialogId::frmListeBest, "pctListe"})),
      pctFdScroll_(dialog_.pictureArea({DialogId::frmListeBest, "pctFdScroll"})) {
  const GameState& state = game.state;
  const int count = std::clamp(state.layoutCount, 0, kTableauSlots);
  // One line per tableau of the catalogue, as the player reads it; the slots after it stay empty
  // and are never shown.
  listLines_.assign(kTableauSlots, std::string());
  for (int i = 0; i < count; ++i) {
    listLines_[i] = listLine(i, state.bestTimes[i], state.bestNames[i], game.language.texts);
  }
  lastTopLine_ = std::max(count - kListeVisibleLines, 0);
  printListe();

  pctFdScroll_.onMouseUp = [this](const platform::MouseEvent& e) { pctFdScrollMouseUp(e.y); };
  // A notch of the wheel moves the list by one line; away from the player scrolls up.
  const auto wheel = [this](int notches) { scroll(-notches); };
  pctListe_.onWheel = wheel;
  pctFdScroll_.onWheel = wheel;
  // The list's keys come before the buttons': Enter and Escape are left to the close box.
  platform::Window& w = dialog_.window();
  w.onKeyDown = [this, buttons = w.onKeyDown](const platform::KeyEvent& key) {
    return listKey(key) || buttons(key);
  };
}

bool ListeBest::listKey(const platform::KeyEvent& key) {
  if (key.modifiers.ctrl || key.modifiers.alt) {
    return false;
  }
  switch (key.key) {
    case platform::Key::Up: scroll(-1); return true;
    case platform::Key::Down: scroll(1); return true;
    case platform::Key::PageUp: scroll(-kListePageStep); return true;
    case platform::Key::PageDown: scroll(kListePageStep); return true;
    case platform::Key::Home: scroll(-topLine_); return true;
    case platform::Key::End: scroll(lastTopLine_ - topLine_); return true;
    default: return false;
  }
}

void ListeBest::pctFdScrollMouseUp(int y) {
  int step = 0;  // the plain middle of the strip moves nothing, but still redraws
  for (const ScrollButton& b : kListeScrollButtons) {
    if (y >= b.top && y <= b.bottom) {
      step = b.step;
    }
  }
  scroll(step);
}

void ListeBest::scroll(int lines) {
  topLine_ = std::clamp(topLine_ + lines, 0, lastTopLine_);
  printListe();
}

void ListeBest::printListe() {
  const platform::Rect whole{0, 0, pctListe_.rect().w, pctListe_.rect().h};
  platform::Image& image = pctListe_.drawIn(whole);
  image.fill(whole, kTextBack);
  platform::TextRenderer& text = game_.ws.text();
  const platform::Font font = boldFont(kBestListFontPixels);
  for (int k = 0; k < kListeVisibleLines; ++k) {
    const std::size_t i = static_cast<std::size_t>(topLine_ + k);
    if (i >= listLines_.size() || listLines_[i].empty()) {
      continue;
    }
    const platform::Image line = text.render(listLines_[i], font, kTextInk);
    platform::drawOver(line, image, 0, k * kListeLineHeight, whole);
  }
}

void showListeBest(Game& game) {
  ListeBest liste(game);
  liste.showModal();
}

}  // namespace kestrano::dialogs
