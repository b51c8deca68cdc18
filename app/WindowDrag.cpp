// The title-strip drag. The window is placed from where the pointer is on the screen, never moved
// by window pixels: those shift under the pointer as soon as the window moves, and motions still
// queued then would move it again (the window would jitter or run away from the pointer).
#include "app/WindowDrag.h"

#include "game/Game.h"

namespace kestrano {

void wireWindowDrag(Game& game) {
  MainWindow& w = game.fdJong;
  platform::Backend& backend = game.ws.backend();
  w.imgMove.onMouseDown = [&w](const platform::MouseEvent& e) {
    w.grabX = e.x;
    w.grabY = e.y;
    w.dragging = true;
  };
  w.imgMove.onMouseMove = [&w, &backend](const platform::MouseEvent& e) {
    // A move with no button held is the pointer passing by: a release that never came (the
    // window was disabled meanwhile) does not leave the window stuck to the pointer.
    if (!w.dragging || e.button == 0) {
      return;
    }
    // The grab point lies at imgMove's place plus (grabX, grabY) in the window; the window goes
    // where that point is under the pointer.
    const platform::Rect strip = w.imgMove.frameRect();
    backend.moveWindowTo(e.screenX - strip.x - w.grabX, e.screenY - strip.y - w.grabY);
  };
  w.imgMove.onMouseUp = [&w](const platform::MouseEvent&) { w.dragging = false; };
}

}  // namespace kestrano
