// Setting the tableau aside and bringing it back.
#include "app/Tableau.h"

#include "game/Game.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

void setTableauAside(Game& game) {
  game.fdJong.pctEcran.hide();
  game.fdJong.imgFocus.hide();  // back with the next key once the tableau is
  game.fdJong.minuterie.stop();
  playMusic(game);
}

void bringTableauBack(Game& game) {
  game.fdJong.pctEcran.show();
  game.fdJong.minuterie.start();
}

void forgetSelection(Game& game) {
  resetPicks(game.state);
  game.fdJong.imgMark.hide();
}

}  // namespace kestrano
