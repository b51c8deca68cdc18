// The main window's keys, each on the path of the mouse it stands for.
#include "app/Keys.h"

#include <iterator>

#include "app/HintButton.h"
#include "app/Menus.h"
#include "game/Game.h"
#include "sound/Sound.h"

namespace kestrano {
namespace {

using platform::Key;

struct Binding {
  Key key;
  char letter;  // for Key::Letter
  bool ctrl;
  void (*act)(Game&);
};

void closeMenus(Game& game) {
  if (game.fdJong.pctMnuJeu.visible() || game.fdJong.pctMnuProp.visible()) {
    menuAction(game, MenuActionKind::PressElsewhere);
  }
}

void aide(Game& game) {
  chooseMenuCommand(game, command::kAide);
}
void pause(Game& game) {
  chooseMenuCommand(game, command::kPause);
}
void jouer(Game& game) {
  chooseMenuCommand(game, command::kJouer);
}
void quitter(Game& game) {
  chooseMenuCommand(game, command::kQuitter);
}

constexpr Binding kBindings[] = {
    {Key::Escape, 0, false, closeMenus},    {Key::F1, 0, false, aide},
    {Key::Letter, 'h', false, imgAideKey},  {Key::Letter, 'p', false, pause},
    {Key::Pause, 0, false, pause},          {Key::Letter, 'n', true, jouer},
    {Key::Letter, 'q', true, quitter},      {Key::Letter, 'w', true, quitter},
    {Key::Letter, 'm', false, switchMusic}, {Key::Letter, 's', false, switchEffects},
};

}  // namespace

bool mainWindowKey(Game& game, const platform::KeyEvent& key) {
  // Shift (or Caps Lock) does not change a key; Alt and the logo key leave it to the desktop.
  if (key.modifiers.alt) {
    return false;
  }
  for (const Binding& b : kBindings) {
    if (b.key == key.key && b.ctrl == key.modifiers.ctrl &&
        (b.key != Key::Letter || b.letter == key.letter)) {
      if (!key.repeat) {
        b.act(game);
      }
      return true;
    }
  }
  return false;
}

}  // namespace kestrano
