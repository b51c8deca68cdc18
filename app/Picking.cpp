// Picking tiles and the end of a tableau.
#include "app/Picking.h"

#include <cmath>

#include "app/MenuLook.h"
#include "app/Play.h"
#include "app/Saving.h"
#include "board/Removal.h"
#include "board/Victory.h"
#include "dialogs/Dialogs.h"
#include "files/BestTimes.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "rules/Progression.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

using namespace geometry;

namespace {

void showMarkOn(Game& game, int col, int row) {
  game.fdJong.imgMark.move(cellAreaX(col), cellAreaY(row));
  game.fdJong.imgMark.show();
}

void dropSelection(Game& game) {
  playEffect(game, assets::kEffectPick);
  resetPicks(game.state);
  game.fdJong.imgMark.hide();
}

void endOfTableau(Game& game) {
  GameState& s = game.state;
  MainWindow& w = game.fdJong;
  w.window.setEnabled(false);
  w.minuterie.stop();
  w.pctEcran.hide();
  w.imgFocus.hide();

  s.partySolved[s.currentTableau] = true;
  s.solvedSinceSave[s.currentTableau] = true;

  // The record is decided against every record known, another copy's on the disk included, and
  // reaches the disk at once: a crash, a power cut or a killed game later in the run must not
  // take it away. The quit writes the file again all the same.
  const BestTimeResult best = recordBestTime(s, s.currentTableau, s.timeAllowed - s.timeLeft);
  if (best.record) {
    const auto notWritten = bestTimesNotWritten(game, best.written);
    dialogs::showBest(game);
    // The notice of the record is not the last word when the record could not be kept on disk.
    if (notWritten) {
      dialogs::showEchec(game, dialogs::UnsavedFile::BestTimes, *notWritten);
    }
  }

  if (allTableauxSolved(s)) {
    s.inputLock = false;
    s.currentTableau = 0;
    s.gameRunning = running::kNoTableau;
    jeuMenuFollowsState(game);
    showVictory(game);
    offerToSaveParty(game);
    w.window.setEnabled(true);
    return;
  }
  dealAndResume(game, kNextTableau);
}

}  // namespace

PickedCell cellAt(float x, float y) {
  const float col = std::floor((x + static_cast<float>(kPctEcran.x)) / kCellWidth);
  const float row = std::floor((y + static_cast<float>(kPctEcran.y)) / kCellHeight);
  return {static_cast<int>(col), static_cast<int>(row)};
}

void pctEcranMouseDown(Game& game, int button, float x, float y) {
  GameState& s = game.state;
  pressBesideMenus(game);
  if (s.inputLock || s.gameRunning == running::kNoTableau) {
    return;
  }
  s.pairPicked = false;

  if (button == platform::kRightButton) {
    if (s.firstCol > 0) {
      dropSelection(game);
    }
    return;
  }

  const auto [c, r] = cellAt(x, y);
  if (!isFieldCell(c, r)) {
    return;  // the margin around the field
  }
  const std::int32_t code = s.board(c, r);
  if (!isTile(code)) {
    return;  // an empty cell or an obstacle
  }
  if (s.firstCol == kNone) {
    playEffect(game, assets::kEffectPick);
    s.firstCol = c;
    s.firstRow = r;
    showMarkOn(game, c, r);
  } else if (c == s.firstCol && r == s.firstRow) {
    dropSelection(game);
  } else if (code == s.board(s.firstCol, s.firstRow)) {
    playEffect(game, assets::kEffectPick);
    s.secondCol = c;
    s.secondRow = r;
    s.pairPicked = true;
  } else {
    playEffect(game, assets::kEffectRefused);
  }
}

void pctEcranMouseUp(Game& game) {
  GameState& s = game.state;
  const bool pairPending = !s.inputLock && s.pairPicked;
  if (!pairPending && s.gameRunning == running::kPlaying) {
    return;
  }
  if (s.gameRunning == running::kNoTableau) {
    return;
  }
  if (s.gameRunning == running::kPlaying) {
    tryRemovePair(game);
  }
  if (!boardCleared(s.board)) {
    s.inputLock = false;
    return;
  }
  endOfTableau(game);
}

}  // namespace kestrano
