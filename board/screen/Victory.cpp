// The victory animation, step by step.
#include "board/screen/Victory.h"

#include "board/screen/Deal.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "platform/Pacer.h"
#include "sound/Sound.h"

namespace kestrano {

using namespace geometry;

namespace {

// Letter k of the word: its place in the playing area and its two pictures on the sheet.
int letterLeft(int k) {
  return kVictoryLetterLeft + kCellWidth * k;
}
int letterSheetX(int k) {
  return kCellWidth * (kVictoryFirstColumn + k);
}
int uprightSheetY() {
  return kCellHeight * kVictoryUprightRow;
}
int upsideDownSheetY() {
  return kCellHeight * kVictoryUpsideDownRow;
}

void drawLetter(Game& game, int k, int sheetY) {
  game.fdJong.pctEcran.copyIn(game.pictures.sheet, letterSheetX(k), sheetY, kCellWidth, kCellHeight,
                              letterLeft(k), kVictoryLetterTop);
}

}  // namespace

void showVictory(Game& game) {
  platform::PictureArea& area = game.fdJong.pctEcran;
  clearPlayArea(game);
  area.show();
  playMusic(game);

  for (int k = 0; k < kVictoryLetterCount; ++k) {
    area.copyIn(game.pictures.sheet, sheetX(kBlankTile), sheetY(kBlankTile), kCellWidth,
                kCellHeight, letterLeft(k), kVictoryLetterTop);
  }
  area.refresh();
  // The flips and the settling letters keep their pace from here, whatever the drawing and the
  // sound calls between them take.
  platform::Pacer pace(game.ws);
  playEffect(game, assets::kEffectVictory);

  for (int pass = 0; pass < kVictoryPasses; ++pass) {
    for (int k = 0; k < kVictoryLetterCount; ++k) {
      const int face = static_cast<int>(2.0 * game.random.next());  // 0 upright, 1 upside down
      drawLetter(game, k, face == 0 ? uprightSheetY() : upsideDownSheetY());
      area.refresh();
      pace.pause(kVictoryFlipPauseMs);
    }
  }
  playEffect(game, assets::kEffectVictory);

  for (int k = 0; k < kVictoryLetterCount; ++k) {
    drawLetter(game, k, uprightSheetY());
    area.refresh();
    pace.pause(kVictorySettlePauseMs);
  }
  playEffect(game, assets::kEffectVictory);

  // On the monotonic clock, so a change of date or time of day changes nothing.
  game.ws.runUntil(game.ws.nowMs() + kVictoryWaitMs);
  area.hide();
}

}  // namespace kestrano
