// The main window's keys, each on the path of the mouse it stands for.
#include "app/Keys.h"

#include <iterator>

#include "app/FullScreen.h"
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
    {Key::Escape, 0, false, closeMenus},       // a press beside the open menu
    {Key::F1, 0, false, aide},                 // the "Aide" row
    {Key::Letter, 'h', false, imgAideKey},     // the hint button
    {Key::Letter, 'p', false, pause},          // the "Pause" row
    {Key::Pause, 0, false, pause},             // the "Pause" row too
    {Key::Letter, 'n', true, jouer},           // the "Jouer" row
    {Key::Letter, 'q', true, quitter},         // the "Quitter" row
    {Key::Letter, 'w', true, quitter},         // the "Quitter" row too
    {Key::Letter, 'm', false, switchMusic},    // the music, off and on
    {Key::Letter, 's', false, switchEffects},  // the sound effects, off and on
    {Key::F11, 0, false, switchFullScreen},    // full screen, and the window again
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
