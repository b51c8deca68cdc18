// The victory animation, watched frame by frame and sound by sound on the simulated desktop:
// the blank tiles, the 88 random flips, the letters settling, the three effects, the music, and
// the wait during which events are still handled.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Deal.h"
#include "board/Victory.h"
#include "game/AssetNames.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "platform/headless/HeadlessBackend.h"
#include "sound/Sound.h"

namespace kestrano {
namespace {

using namespace geometry;

// A simulated desktop that writes every frame and every sound into one timed log.
class ObservedBackend : public platform::HeadlessBackend {
 public:
  class TimedAudio : public platform::AudioOutput {
   public:
    explicit TimedAudio(ObservedBackend& b) : b_(b) {}
    void playEffect(const std::string& path) override { b_.note("effect " + path); }
    void stopEffect() override { b_.note("stop effect"); }
    void playMusic(const std::string& path, bool loop) override {
      b_.note((loop ? "music loop " : "music once ") + path);
    }
    void stopMusic() override { b_.note("stop music"); }

   private:
    ObservedBackend& b_;
  };

  void present(const platform::Image& frame, const platform::Rect& changed) override {
    HeadlessBackend::present(frame, changed);
    if (describeFrame) note("frame " + describeFrame(frame));
  }
  platform::AudioOutput& audio() override { return audio_; }
  void note(const std::string& what) { log.push_back(std::to_string(nowMs()) + " " + what); }

  std::function<std::string(const platform::Image&)> describeFrame;
  std::vector<std::string> log;

 private:
  TimedAudio audio_{*this};
};

constexpr std::uint64_t kSeed = 20240611;

class VictoryTest : public ::testing::Test {
 protected:
  VictoryTest()
      : ws(backend, std::string(KESTRANO_GAME_DIR) + "/fonts/"),
        sound(backend),
        random(kSeed),
        game(ws, sound, random, KESTRANO_GAME_DIR) {
    ws.showMain();
    backend.describeFrame = [this](const platform::Image& f) { return letters(f); };
  }

  int letterX(int k) const { return kVictoryLetterLeft + kCellWidth * k; }
  bool shows(const platform::Image& frame, int k, const platform::Image& source, int sx,
             int sy) const {
    return platform::samePixels(frame, kPctEcran.x + letterX(k), kPctEcran.y + kVictoryLetterTop,
                                source, sx, sy, kCellWidth, kCellHeight);
  }
  // U upright, D upside down, B blank tile, - background, ? anything else.
  char letter(const platform::Image& frame, int k) const {
    const platform::Image& sheet = game.pictures.sheet;
    if (shows(frame, k, sheet, letterX(k), kCellHeight * kVictoryUprightRow)) return 'U';
    if (shows(frame, k, sheet, letterX(k), kCellHeight * kVictoryUpsideDownRow)) return 'D';
    if (shows(frame, k, sheet, 0, 0)) return 'B';
    if (shows(frame, k, game.pictures.background, kPctEcran.x + letterX(k),
              kPctEcran.y + kVictoryLetterTop)) {
      return '-';
    }
    return '?';
  }
  std::string letters(const platform::Image& frame) const {
    std::string s;
    for (int k = 0; k < kVictoryLetterCount; ++k) s += letter(frame, k);
    return s;
  }
  // A letter that reads the same both ways up shows as upright in either case.
  bool symmetric(int k) const {
    const int x = letterX(k);
    return platform::samePixels(game.pictures.sheet, x, kCellHeight * kVictoryUprightRow,
                                game.pictures.sheet, x, kCellHeight * kVictoryUpsideDownRow,
                                kCellWidth, kCellHeight);
  }

  ObservedBackend backend;
  platform::WindowSystem ws;
  platform::SoundControl sound;
  Random random;
  Game game;
};

TEST_F(VictoryTest, LettersFlipAtRandomThenSettleUprightWithTheirSoundsAndPauses) {
  // The word sits on the sheet where the letters are taken from: its places in the area and
  // on the sheet have the same x.
  ASSERT_EQ(letterX(0), kCellWidth * kVictoryFirstColumn);
  int asymmetric = 0;
  for (int k = 0; k < kVictoryLetterCount; ++k) asymmetric += symmetric(k) ? 0 : 1;
  ASSERT_GT(asymmetric, 4);

  Random predicted(kSeed);
  const std::string folder = game.state.appFolder;
  const std::string effect = "effect " + folder + assets::kEffectVictory;
  auto at = [](int ms, const std::string& what) { return std::to_string(ms) + " " + what; };

  std::vector<std::string> expected = {at(0, "stop music"),
                                       at(0, "frame --------"),
                                       at(0, "music loop " + folder + "ks32b04.dat"),
                                       at(0, "frame BBBBBBBB"),
                                       at(0, "stop effect"),
                                       at(0, effect)};
  std::string word = "BBBBBBBB";
  int t = 0;
  int upsideDown = 0;
  for (int pass = 0; pass < kVictoryPasses; ++pass) {
    for (int k = 0; k < kVictoryLetterCount; ++k) {
      const bool down = static_cast<int>(2.0 * predicted.next()) == 1;
      upsideDown += down ? 1 : 0;
      word[static_cast<std::size_t>(k)] = down && !symmetric(k) ? 'D' : 'U';
      expected.push_back(at(t, "frame " + word));
      t += 50;
    }
  }
  ASSERT_GT(upsideDown, 0);
  ASSERT_LT(upsideDown, 88);
  expected.push_back(at(t, "stop effect"));
  expected.push_back(at(t, effect));
  for (int k = 0; k < kVictoryLetterCount; ++k) {
    word[static_cast<std::size_t>(k)] = 'U';
    expected.push_back(at(t, "frame " + word));
    t += 250;
  }
  expected.push_back(at(t, "stop effect"));
  expected.push_back(at(t, effect));

  showVictory(game);
  EXPECT_EQ(backend.log, expected);
  // Just over six seconds of waiting after the last effect.
  EXPECT_EQ(backend.nowMs(), 4400 + 2000 + 6001);
  EXPECT_EQ(backend.totalSleptMs, 4400 + 2000);
}

TEST_F(VictoryTest, EventsAreHandledThroughTheWaitAndTheAreaGoesAtTheEnd) {
  std::vector<std::int64_t> presses;
  game.fdJong.pctEcran.onMouseDown = [&](const platform::MouseEvent&) {
    presses.push_back(backend.nowMs());
  };
  int ticks = 0;
  platform::Timer clock(ws, 1000, [&] { ++ticks; });
  clock.start();
  backend.pressAt(300, 300, platform::kLeftButton, 6400 + 2500);
  backend.pressAt(300, 300, platform::kLeftButton, 6400 + 5900);
  showVictory(game);
  EXPECT_EQ(presses, (std::vector<std::int64_t>{8900, 12300}));
  EXPECT_GE(ticks, 6);  // one a second through the wait
  EXPECT_FALSE(game.fdJong.pctEcran.visible());

  // The word stays in the area's picture, every letter upright, and nothing else is drawn.
  platform::Image expected(kPctEcran.w, kPctEcran.h);
  platform::copyRect(game.pictures.background, kPctEcran.x, kPctEcran.y, kPctEcran.w, kPctEcran.h,
                     expected, 0, 0);
  for (int k = 0; k < kVictoryLetterCount; ++k) {
    platform::copyRect(game.pictures.sheet, letterX(k), kCellHeight * kVictoryUprightRow,
                       kCellWidth, kCellHeight, expected, letterX(k), kVictoryLetterTop);
  }
  EXPECT_EQ(game.fdJong.pctEcran.image().pixels(), expected.pixels());
  ws.doEvents();
  EXPECT_TRUE(platform::samePixels(backend.lastFrame(), kPctEcran.x, kPctEcran.y,
                                   game.pictures.background, kPctEcran.x, kPctEcran.y, kPctEcran.w,
                                   kPctEcran.h));
}

}  // namespace
}  // namespace kestrano
