// The keyboard's frame on the board.
#include "app/KeyFrame.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Geometry.h"
#include "rules/Board.h"

namespace kestrano {

using namespace geometry;

namespace {

// The tableau takes the player's clicks now: dealt and in play, no removal or hint under way,
// and a click would reach the board (the window taking input, the board on show, no dialog over
// it).
bool boardPlayable(Game& game) {
  const GameState& s = game.state;
  return s.gameRunning == running::kPlaying && !s.inputLock &&
         game.ws.reaches(game.fdJong.pctEcran);
}

void showKeyFrame(Game& game) {
  MainWindow& w = game.fdJong;
  w.imgFocus.move(cellAreaX(w.focusCol) + kFocusInset, cellAreaY(w.focusRow) + kFocusInset);
  w.imgFocus.show();
}

}  // namespace

void moveKeyFrame(Game& game, int dc, int dr) {
  if (!boardPlayable(game)) {
    return;
  }
  MainWindow& w = game.fdJong;
  const GameState& s = game.state;
  if (w.focusCol < 1) {
    const bool picked = isFieldCell(s.firstCol, s.firstRow);
    w.focusCol = picked ? s.firstCol : 1;
    w.focusRow = picked ? s.firstRow : 1;
  } else if (w.imgFocus.visible()) {
    w.focusCol = std::clamp(w.focusCol + dc, 1, kFieldColumns);
    w.focusRow = std::clamp(w.focusRow + dr, 1, kFieldRows);
  }
  w.focusWanted = true;
  showKeyFrame(game);
}

void clickUnderKeyFrame(Game& game) {
  MainWindow& w = game.fdJong;
  if (!w.imgFocus.visible() || !boardPlayable(game)) {
    return;
  }
  game.ws.clickByKey(w.pctEcran, cellAreaX(w.focusCol) + kCellWidth / 2,
                     cellAreaY(w.focusRow) + kCellHeight / 2);
}

void keyFrameFollowsPlay(Game& game) {
  const MainWindow& w = game.fdJong;
  if (w.focusWanted && w.focusCol >= 1 && !w.imgFocus.visible() && boardPlayable(game)) {
    showKeyFrame(game);
  }
}

void mouseOnBoard(Game& game) {
  game.fdJong.focusWanted = false;
  game.fdJong.imgFocus.hide();
}

void forgetKeyFrame(Game& game) {
  MainWindow& w = game.fdJong;
  w.focusWanted = false;
  w.focusCol = kNone;
  w.focusRow = kNone;
  w.imgFocus.hide();
}

}  // namespace kestrano
