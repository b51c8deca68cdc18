// The clock bar, the best-time marker, the hint symbols and the tableau number.
#include "app/StatusStrip.h"

#include <algorithm>
#include <string>

#include "game/Game.h"
#include "game/Geometry.h"

namespace kestrano {

using namespace geometry;

namespace {

constexpr int kTableauNumberDigits = 3;

}  // namespace

void showClockBar(Game& game, int width) {
  // A negative width, possible while a removal holds the lock, becomes zero.
  game.fdJong.imgTime.setSize(std::max(width, 0), kClockBarHeight);
}

void showBestMarker(Game& game) {
  const GameState& s = game.state;
  // The marker stands the best time's worth left of where a full allowance would end. Example:
  // timeAllowed 300 and best 120 give kGrooveLeft + 180, clamped to kGrooveRight.
  const int x = std::min(kGrooveLeft + s.timeAllowed - s.bestTimes[s.currentTableau], kGrooveRight);
  game.fdJong.lBest.setLine(x, kBestMarkerTop, x, kBestMarkerBottom - 1);
}

void showHints(Game& game) {
  platform::ImageElement& aide = game.fdJong.imgAide;
  if (game.state.hintsLeft >= 1) {
    aide.setSize(kHintSymbolWidth * game.state.hintsLeft, kImgAide.h);
    aide.show();
  } else {
    aide.hide();
  }
}

void showTableauNumber(Game& game, int n) {
  // Pads and keeps the last three characters: 7 gives "0007", then "007"; 1234 gives "234".
  std::string digits = "000" + std::to_string(n);
  digits = digits.substr(digits.size() - kTableauNumberDigits);
  platform::Window& window = game.fdJong.window;
  for (int i = 0; i < kTableauNumberDigits; ++i) {
    const int d = digits[static_cast<std::size_t>(i)] - '0';
    // The digit's value picks its cell in the strip, one kDigitWidth per digit.
    window.copyIn(game.pictures.sheet, kDigitWidth * d, kDigitStripTop, kDigitWidth, kDigitHeight,
                  kTableauDigitLefts[i], kTableauDigitTop);
  }
  // One refresh after all three digits are copied.
  window.refresh();
}

}  // namespace kestrano
