// The effect and music helpers drive the sound control step by step: the same music is not
// restarted, a stopped one is, and an effect always replays. Silence keeps the control's members
// and lets nothing through to the sound output.
#include <gtest/gtest.h>

#include "sound/Sound.h"
#include "support/HeadlessGame.h"

namespace kestrano {
namespace {

using Calls = std::vector<std::string>;

class SoundTest : public ::testing::Test {
 protected:
  std::string path(const char* name) { return h.game.state.appFolder + name; }
  testing::HeadlessGame h;
};

TEST_F(SoundTest, AnEffectEndsThePreviousOneAndSetsItsFileOnlyWhenItChanges) {
  playEffect(h.game, "ks32b07.dat");
  playEffect(h.game, "ks32b07.dat");
  playEffect(h.game, "ks32b10.dat");
  const std::string pick = path("ks32b07.dat");
  const std::string refused = path("ks32b10.dat");
  EXPECT_EQ(h.sound.calls(), (Calls{"put 1 7", "get 5", "put 5 " + pick, "put 1 6",  //
                                    "put 1 7", "get 5", "put 1 6",                   //
                                    "put 1 7", "get 5", "put 5 " + refused, "put 1 6"}));
  EXPECT_EQ(h.backend.headlessAudio().log,
            (Calls{"stop effect", "effect " + pick, "stop effect", "effect " + pick, "stop effect",
                   "effect " + refused}));
}

TEST_F(SoundTest, MusicFollowsTheTableauNumberAndIsNotRestartedForTheSameFile) {
  struct Case {
    int tableau;
    const char* file;
  };
  for (const Case c :
       {Case{0, "ks32b04.dat"}, Case{1, "ks32b03.dat"}, Case{2, "ks32b05.dat"},
        Case{3, "ks32b04.dat"}, Case{399, "ks32b04.dat"}, Case{100, "ks32b03.dat"}}) {
    EXPECT_STREQ(musicFileFor(c.tableau), c.file) << c.tableau;
  }

  h.game.state.currentTableau = 0;
  playMusic(h.game);
  h.game.state.currentTableau = 3;  // same remainder: the music goes on
  playMusic(h.game);
  const std::string idle = path("ks32b04.dat");
  EXPECT_EQ(h.sound.calls(),
            (Calls{"get 4", "put 1 5", "put 4 " + idle, "put 8 true", "put 1 4",  //
                   "get 4"}));
  h.sound.clearCalls();
  stopMusic(h.game);
  playMusic(h.game);  // after a stop the same piece starts again
  EXPECT_EQ(h.sound.calls(), (Calls{"put 1 5", "put 4 ", "get 4", "put 1 5", "put 4 " + idle,
                                    "put 8 true", "put 1 4"}));
  EXPECT_EQ(h.backend.headlessAudio().log, (Calls{"stop music", "music loop " + idle, "stop music",
                                                  "stop music", "music loop " + idle}));
}

TEST_F(SoundTest, EachHelperLetsPendingEventsRunOnce) {
  int presses = 0;
  auto& area = h.game.fdJong.window.add<platform::ClickArea>(platform::Rect{0, 0, 10, 10});
  area.onMouseDown = [&](const platform::MouseEvent&) { ++presses; };
  h.ws.showMain();
  h.backend.pressAt(1, 1);
  playEffect(h.game, "ks32b09.dat");
  EXPECT_EQ(presses, 1);
  h.backend.pressAt(1, 1);
  stopMusic(h.game);
  EXPECT_EQ(presses, 2);
}

TEST_F(SoundTest, SilenceLetsNothingThroughAndMusicHeardAgainIsTheMusicStartedAndNotStopped) {
  const auto& heard = h.backend.headlessAudio().log;
  const std::string idle = path("ks32b04.dat");
  const std::string pick = path("ks32b07.dat");
  h.sound.setMusicOn(false);
  h.sound.setEffectsOn(false);
  const Calls silenced = heard;
  playMusic(h.game);
  playEffect(h.game, "ks32b07.dat");
  EXPECT_EQ(heard, silenced);
  // The control still answers with what the game asked for.
  EXPECT_EQ(h.sound.getMusicFile(), idle);
  EXPECT_EQ(h.sound.getEffectFile(), pick);

  h.sound.setEffectsOn(true);  // an effect already over is not heard late
  EXPECT_EQ(heard, silenced);
  h.sound.setMusicOn(true);
  EXPECT_EQ(heard.back(), "music loop " + idle);
  h.sound.setMusicOn(false);
  EXPECT_EQ(heard.back(), "stop music");

  const std::size_t before = heard.size();
  stopMusic(h.game);  // the game stops its music while it is silenced
  h.sound.setMusicOn(true);
  EXPECT_EQ(heard.size(), before) << "no music is started: the game plays none now";
  playEffect(h.game, "ks32b07.dat");
  EXPECT_EQ(heard.back(), "effect " + pick);
}

}  // namespace
}  // namespace kestrano
