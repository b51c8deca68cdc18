// Sound asked for before the sound device opens: once it opens, the player hears what the game
// last asked for and did not stop, and from then on every request goes straight through; a device
// is wanted only when something is to be heard.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/LateAudio.h"
#include "platform/headless/HeadlessBackend.h"

namespace kestrano::platform {
namespace {

using Calls = std::vector<std::string>;

// One scenario: the calls made on the output before any device exists, and the exact log the
// headless device must hold right after it is opened.
struct Case {
  const char* what;
  std::function<void(AudioOutput&)> beforeOpening;
  // Empty when nothing should sound; each string is the headless device's spelling of one call,
  // "music loop" for a looping play and "music once" for one that is not.
  Calls heardOnOpening;
};

TEST(LateAudio, OnOpeningPlaysWhatWasLastAskedForAndNotStopped) {
  const Case cases[] = {
      {"nothing asked", [](AudioOutput&) {}, {}},
      {"the start-up music",
       [](AudioOutput& a) { a.playMusic("/g/ks32b04.dat", true); },
       {"music loop /g/ks32b04.dat"}},
      {"a second music replaces the first",
       [](AudioOutput& a) {
         a.playMusic("/g/ks32b04.dat", true);
         // The later request wins whole, its loop flag included, so the log shows only "music
         // once" for the second file.
         a.playMusic("/g/ks32b05.dat", false);
       },
       {"music once /g/ks32b05.dat"}},
      {"stopped music stays silent",
       [](AudioOutput& a) {
         a.playMusic("/g/ks32b04.dat", true);
         a.stopMusic();
       },
       {}},
      {"music stopped, then asked for again",
       [](AudioOutput& a) {
         a.playMusic("/g/ks32b04.dat", true);
         a.stopMusic();
         a.playMusic("/g/ks32b06.dat", true);
       },
       {"music loop /g/ks32b06.dat"}},
      {"an effect",
       [](AudioOutput& a) { a.playEffect("/g/ks32b07.dat"); },
       {"effect /g/ks32b07.dat"}},
      {"an ended effect stays silent",
       [](AudioOutput& a) {
         a.playEffect("/g/ks32b07.dat");
         a.stopEffect();
       },
       {}},
      {"music and an effect together",
       [](AudioOutput& a) {
         // Though the effect is asked for first, the log lists the music first: opening plays the
         // kept music before the kept effect.
         a.playEffect("/g/ks32b08.dat");
         a.playMusic("/g/ks32b04.dat", true);
       },
       {"music loop /g/ks32b04.dat", "effect /g/ks32b08.dat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateAudio late;
    c.beforeOpening(late);
    // Requests alone never open a device; only open does.
    EXPECT_FALSE(late.opened());
    // A device is wanted exactly when opening it would be heard.
    EXPECT_EQ(late.wanted(), !c.heardOnOpening.empty());
    // The reference is taken before the pointer is moved into open, because the log is read
    // through it afterwards.
    auto device = std::make_unique<HeadlessAudio>();
    HeadlessAudio& heard = *device;
    late.open(std::move(device));
    EXPECT_TRUE(late.opened());
    EXPECT_EQ(heard.log, c.heardOnOpening);
  }
}

TEST(LateAudio, OnceOpenEveryRequestGoesStraightToTheDeviceInOrder) {
  LateAudio late;
  late.playMusic("/g/ks32b04.dat", true);
  auto device = std::make_unique<HeadlessAudio>();
  HeadlessAudio& heard = *device;
  late.open(std::move(device));
  // Stops are passed on even with nothing of their kind playing: the log holds "stop effect" where
  // no effect was ever asked for.
  late.stopMusic();
  late.stopEffect();
  late.playEffect("/g/ks32b09.dat");
  late.playMusic("/g/ks32b05.dat", false);
  late.stopEffect();
  EXPECT_EQ(heard.log,
            (Calls{"music loop /g/ks32b04.dat", "stop music", "stop effect",
                   "effect /g/ks32b09.dat", "music once /g/ks32b05.dat", "stop effect"}));
}

TEST(LateAudio, ASecondOpeningKeepsTheFirstDevice) {
  LateAudio late;
  auto first = std::make_unique<HeadlessAudio>();
  HeadlessAudio& firstHeard = *first;
  late.open(std::move(first));
  // This second device is never heard from; the effect that follows reaches the first one.
  late.open(std::make_unique<HeadlessAudio>());
  late.playEffect("/g/ks32b07.dat");
  EXPECT_EQ(firstHeard.log, Calls{"effect /g/ks32b07.dat"});
}

}  // namespace
}  // namespace kestrano::platform
