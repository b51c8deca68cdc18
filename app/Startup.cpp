// The start-up sequence.
#include "app/Startup.h"

#include "files/BestTimes.h"
#include "game/Game.h"
#include "rules/Catalogue.h"
#include "rules/Progression.h"
#include "sound/Sound.h"

namespace kestrano {

void formLoad(Game& game, const ScoresPaths& scores) {
  GameState& s = game.state;
  // The program's folder (with its one trailing separator) was set when the game was built, and
  // the random generator was seeded from the clock by the program before it.
  s.bestTimesFile = kBestTimesFileName;
  loadCatalogue(s);
  game.tell(prepareScoresFolder(s, scores));
  clearPartySolved(s);
  game.tell(readBestTimes(s));
  s.gameRunning = running::kNoTableau;
  s.menuCommand = command::kNone;
  s.currentTableau = 0;
  s.hintsLeft = kStartHints;
  s.playerName.clear();
  game.fdJong.createBallPool();
  game.fdJong.lstFl.setFolder(s.dataFolder);
  game.fdJong.lstFl.refresh();
  playMusic(game);
}

}  // namespace kestrano
