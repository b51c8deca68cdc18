// The title-strip drag. The window is placed from where the pointer is on the screen, never moved
// by window pixels: those shift under the pointer as soon as the window moves, and motions still
// queued then would move it again (the window would jitter or run away from the pointer).
#include "app/WindowDrag.h"

#include "game/Game.h"

namespace kestrano {

void wireWindowDrag(Game& game) {
  MainWindow& w = game.fdJong;
  platform::Backend& backend = game.ws.backend();
  platform::WindowSystem& ws = game.ws;
  // A desktop that drags the window itself (a Wayland compositor) does it from the strip, and only
  // while a press there would reach it, as the game's own drag.
  backend.setDragStrip(w.imgMove.rect(), [&ws, &w] { return ws.reaches(w.imgMove); });
  w.imgMove.onMouseDown = [&w, &backend](const platform::MouseEvent& e) {
    // A window that fills the screen has nowhere to go.
    if (backend.fullScreen()) {
      return;
    }
    w.grabX = e.x;
    w.grabY = e.y;
    w.dragging = true;
    // Measured on the screen, the grab point holds whatever size a game pixel has there, and the
    // exact screen pixel grabbed inside it.
    int windowX = 0;
    int windowY = 0;
    backend.windowPosition(windowX, windowY);
    w.grabOnScreenX = e.screenX - windowX;
    w.grabOnScreenY = e.screenY - windowY;
  };
  w.imgMove.onMouseMove = [&w, &backend](const platform::MouseEvent& e) {
    // A move with no button held is the pointer passing by: a release that never came (the
    // window was disabled meanwhile) does not leave the window stuck to the pointer.
    if (!w.dragging || e.button == 0) {
      return;
    }
    // The window goes where the grab point is under the pointer.
    backend.moveWindowTo(e.screenX - w.grabOnScreenX, e.screenY - w.grabOnScreenY);
  };
  w.imgMove.onMouseUp = [&w](const platform::MouseEvent&) { w.dragging = false; };
}

}  // namespace kestrano
