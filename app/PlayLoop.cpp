// The play loop's wiring.
#include "app/PlayLoop.h"

#include "app/Clock.h"
#include "app/Commands.h"
#include "app/HintButton.h"
#include "app/KeyFrame.h"
#include "app/Keys.h"
#include "app/MenuLook.h"
#include "app/Menus.h"
#include "app/Picking.h"
#include "app/WindowDrag.h"
#include "game/Game.h"

namespace kestrano {

using platform::MouseEvent;

// Every handler captures a raw pointer to `game`, so `game` must outlive the main window and its
// clock.
void wirePlayLoop(Game& game) {
  MainWindow& w = game.fdJong;
  Game* g = &game;

  w.mnuJeu.onMouseDown = [g](const MouseEvent&) { openMenu(*g, menus::Menu::Jeu); };
  w.mnuPropos.onMouseDown = [g](const MouseEvent&) { openMenu(*g, menus::Menu::Propos); };
  w.mnuResize.onMouseDown = [g](const MouseEvent&) { minimiseButton(*g); };
  w.mnuFermer.onClick = [g] { closeButton(*g); };
  wireWindowDrag(game);
  w.window.onMouseDown = [g](const MouseEvent&) { pressBesideMenus(*g); };
  w.window.onResize = [g](bool minimised) { formResize(*g, minimised); };
  w.window.onCloseRequest = [g] { closeFromOutside(*g); };
  w.window.onKeyDown = [g](const platform::KeyEvent& key) { return mainWindowKey(*g, key); };
  for (int row = 0; row < menus::kMenuRowCount; ++row) {
    // Each row's lambda keeps its own index for highlighting, but a click uses the command already
    // highlighted in the state, not the row clicked.
    w.ssMnuJeu[row]->onMouseMove = [g, row](const MouseEvent&) { highlightMenuItem(*g, row); };
    w.ssMnuJeu[row]->onClick = [g] { ssMnuJeuClick(*g); };
  }

  w.pctEcran.onMouseDown = [g](const MouseEvent& e) {
    // Only a press that is not made by a key calls mouseOnBoard; a key-made press goes straight to
    // picking.
    if (!e.byKey) {
      mouseOnBoard(*g);
    }
    pctEcranMouseDown(*g, e.button, static_cast<float>(e.x), static_cast<float>(e.y));
  };
  w.pctEcran.onMouseUp = [g](const MouseEvent&) {
    pctEcranMouseUp(*g);
    // Runs after the release handler, whose work may end the hint's animation and lift the input
    // lock that deferred a menu command.
    runCommandAfterAnimation(*g);
  };
  w.imgAide.onMouseDown = [g](const MouseEvent&) { imgAideMouseDown(*g); };
  w.imgAide.onMouseUp = [g](const MouseEvent&) {
    imgAideMouseUp(*g);
    runCommandAfterAnimation(*g);
  };

  // Each tick of the clock goes to minuterieTimer.
  w.minuterie.setOnTick([g] { minuterieTimer(*g); });
}

}  // namespace kestrano
