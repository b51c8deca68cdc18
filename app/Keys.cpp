// The main window's keys, each on the path of the mouse it stands for.
#include "app/Keys.h"

#include <iterator>

#include "app/FullScreen.h"
#include "app/HintButton.h"
#include "app/KeyFrame.h"
#include "app/MenuLook.h"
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
  bool repeats;  // held down, it acts again at each repeat (the arrows)
};

void escape(Game& game) {
  if (game.fdJong.pctMnuJeu.visible() || game.fdJong.pctMnuProp.visible()) {
    pressBesideMenus(game);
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
void left(Game& game) {
  moveKeyFrame(game, -1, 0);
}
void right(Game& game) {
  moveKeyFrame(game, 1, 0);
}
void up(Game& game) {
  moveKeyFrame(game, 0, -1);
}
void down(Game& game) {
  moveKeyFrame(game, 0, 1);
}

constexpr Binding kBindings[] = {
    {Key::Escape, 0, false, escape, false},           // a press beside the open menu
    {Key::F1, 0, false, aide, false},                 // the "Aide" row
    {Key::Letter, 'h', false, imgAideKey, false},     // the hint button
    {Key::Letter, 'p', false, pause, false},          // the "Pause" row
    {Key::Pause, 0, false, pause, false},             // the "Pause" row too
    {Key::Letter, 'n', true, jouer, false},           // the "Jouer" row
    {Key::Letter, 'q', true, quitter, false},         // the "Quitter" row
    {Key::Letter, 'w', true, quitter, false},         // the "Quitter" row too
    {Key::Letter, 'm', false, switchMusic, false},    // the music, off and on
    {Key::Letter, 's', false, switchEffects, false},  // the sound effects, off and on
    {Key::Left, 0, false, left, true},                // the keyboard's frame on the board
    {Key::Right, 0, false, right, true},
    {Key::Up, 0, false, up, true},
    {Key::Down, 0, false, down, true},
    {Key::Space, 0, false, clickUnderKeyFrame, false},  // a click on the framed cell
    {Key::Enter, 0, false, clickUnderKeyFrame, false},
    {Key::F11, 0, false, switchFullScreen, false},  // full screen, and the window again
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
      if (!key.repeat || b.repeats) {
        b.act(game);
        // After a command the keys ran (a removal, a hint, a dialog answered), the frame is
        // back where it was as soon as the tableau can be played again.
        keyFrameFollowsPlay(game);
      }
      return true;
    }
  }
  return false;
}

}  // namespace kestrano
