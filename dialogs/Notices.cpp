// The two notices that close by themselves: frmFini (the loaded party has nothing left to solve)
// and frmBest (a new best time, drawn in digits from the picture sheet). Each closes at the 7th
// one-second tick after it was made, or at once on a click anywhere on its face or on any key
// that gives a character.
#include <algorithm>

#include "dialogs/BestTimeTexts.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/Dialogs.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "sound/Sound.h"

namespace kestrano::dialogs {
namespace {

constexpr int kCountdownIntervalMs = 1000;
constexpr int kCountdownStart = 6;  // TicksLeft at load: the notice hides when it goes below 0

class Notice {
 public:
  Notice(Game& game, DialogId which)
      : dialog(game, which, OpeningSound::Deferred),
        timer1(game.ws, kCountdownIntervalMs, [this] { timer1Timer(); }) {
    platform::Window& w = dialog.window();
    auto& face = w.add<platform::ClickArea>(platform::Rect{0, 0, w.width(), w.height()});
    face.onClick = [this] { dialog.hide(); };
    dialog.endOnTypedCharacter();
    timer1.start();
  }

  DialogWindow dialog;

 private:
  void timer1Timer() {
    --ticksLeft_;
    if (ticksLeft_ < 0) {
      dialog.hide();
    }
  }

  int ticksLeft_ = kCountdownStart;
  platform::Timer timer1;
};

// Copies the digits of the time from the sheet's digit strip into the notice's three places.
void drawBestTime(platform::Window& notice, const platform::Image& sheet, std::int32_t seconds) {
  const std::array<int, 3> digits = bestNoticeDigits(seconds);
  const Box places[] = {kBestMinutes, kBestSecondsTens, kBestSecondsUnits};
  for (std::size_t i = 0; i < digits.size(); ++i) {
    notice.copyIn(sheet, geometry::kDigitWidth * digits[i], geometry::kDigitStripTop,
                  geometry::kDigitWidth, geometry::kDigitHeight, places[i].x, places[i].y);
  }
}

}  // namespace

void showFini(Game& game) {
  Notice notice(game, DialogId::frmFini);
  playEffect(game, assets::kEffectDialog);
  notice.dialog.showModal();
}

void showBest(Game& game) {
  Notice notice(game, DialogId::frmBest);
  platform::Window& w = notice.dialog.window();
  // The face goes on the screen first, then the sound, then the digits over the face. They are
  // drawn into the window's own surface, so they stay through any later repaint.
  w.onActivate = [&game, &w] {
    w.refresh();
    playEffect(game, assets::kEffectDialog);
    const int tableau = std::clamp(game.state.currentTableau, 0, kTableauSlots - 1);
    drawBestTime(w, game.pictures.sheet, game.state.bestTimes[tableau]);
    w.refresh();
  };
  notice.dialog.showModal();
}

}  // namespace kestrano::dialogs
