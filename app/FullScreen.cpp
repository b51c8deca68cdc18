// Full screen, asked for and kept.
#include "app/FullScreen.h"

#include "files/Settings.h"
#include "game/Game.h"
#include "game/Geometry.h"

namespace kestrano {
namespace {

// The colour around the game: the felt's where it meets the window's left edge, so the screen
// reads as the felt going on beyond the window.
platform::Pixel fillColour(Game& game) {
  const platform::Image& background = game.pictures.background;
  return background.row(geometry::kWindowHeight / 2 * background.scale())[0];
}

bool setFullScreen(Game& game, bool on) {
  const bool done = game.ws.backend().setFullScreen(on, fillColour(game));
  // The frame is shown again whole, in its new place.
  game.ws.invalidate();
  return done;
}

}  // namespace

void startFullScreen(Game& game, bool asked) {
  if (asked || game.state.soundSettings.fullScreen) {
    setFullScreen(game, true);
  }
}

void switchFullScreen(Game& game) {
  // A drag of the title strip under way ends here: the window that fills the screen has nowhere
  // to go, and the one that comes back stays where it was put.
  game.fdJong.dragging = false;
  const bool on = !game.ws.backend().fullScreen();
  if (!setFullScreen(game, on)) {
    return;
  }
  game.tell(keepSetting(game.state, &SoundSettings::fullScreen, on));
}

}  // namespace kestrano
