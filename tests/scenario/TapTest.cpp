// A tap on the playing area (a touchpad's, or a click the desktop delivers at once): the press
// and the release arrive in the same instant, and the press plays a sound, which lets pending
// events run. The release must still come after the press has done its work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/AssetNames.h"
#include "sound/Sound.h"
#include "support/HeadlessGame.h"

namespace kestrano {
namespace {

TEST(Tap, TheReleaseSeesWhatThePressSetAfterPlayingItsSound) {
  testing::HeadlessGame h;
  h.start();
  platform::PictureArea& screen = h.game.fdJong.pctEcran;
  screen.show();
  std::vector<std::string> seen;
  screen.onMouseDown = [&](const platform::MouseEvent&) {
    playEffect(h.game, assets::kEffectPick);
    h.game.state.pairPicked = true;
    seen.push_back("press done");
  };
  screen.onMouseUp = [&](const platform::MouseEvent&) {
    seen.push_back(h.game.state.pairPicked ? "release: pair picked" : "release: no pair");
    h.game.state.pairPicked = false;
  };
  h.game.fdJong.window.onMouseDown = [&](const platform::MouseEvent&) {
    seen.push_back("press on the background");
  };
  const platform::Rect r = screen.frameRect();
  h.backend.clickAt(r.x + 100, r.y + 100);
  h.backend.clickAt(r.x + r.w + 5, r.y + 100);  // just beside the playing area, same instant
  h.ws.doEvents();
  EXPECT_EQ(seen, (std::vector<std::string>{"press done", "release: pair picked",
                                            "press on the background"}));
  EXPECT_EQ(h.backend.headlessAudio().log.back(),
            "effect " + h.game.state.appFolder + assets::kEffectPick);
}

}  // namespace
}  // namespace kestrano
