// Setting the tableau aside and bringing it back.
#include "app/Tableau.h"

#include "game/Game.h"
#include "rules/Rules.h"
#include "sound/Sound.h"

namespace kestrano {

void setTableauAside(Game& game) {
  game.fdJong.pctEcran.hide();
  game.fdJong.imgFocus.hide();  // it comes back with the tableau, after the key's command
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
