// Silence that is remembered: M and S on the main window turn the music and the sound effects off
// and on and write the choice at once; the next run reads it; a damaged settings file means sound
// on and stays until the player changes a setting; --mute starts silent without touching the file
// and opens no sound device.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Settings.h"
#include "game/AssetNames.h"
#include "scenario/PlayScreen.h"
#include "sound/Sound.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::handleQueued;
using testing::readBytes;
using testing::writeBytes;

using testing::kTwoBlockedPairsAndAFreeOne;

class SilenceTest : public ::testing::Test {
 protected:
  const std::vector<std::string>& heard() { return h.backend.headlessAudio().log; }
  // Whether the output was asked to play music (or, with effects, anything) since entry `since`.
  bool heardSince(std::size_t since, bool effectsCount = true) {
    return std::any_of(heard().begin() + static_cast<std::ptrdiff_t>(since), heard().end(),
                       [effectsCount](const std::string& line) {
                         return line.starts_with("music ") ||
                                (effectsCount && line.starts_with("effect "));
                       });
  }
  std::string music(int tableau) {
    return "music loop " + h.game.state.appFolder + musicFileFor(tableau);
  }
  void press(char letter) {
    h.backend.letterKey(letter);
    handleQueued(h);
  }
  SoundSettings written() {
    return parseSettings(readBytes(h.settingsFile)).value_or(SoundSettings{true, true});
  }
  // A tile picked, which sounds, then dropped again.
  void pickAndDrop() {
    testing::clickCell(h, {1, 1});
    testing::runFor(h, 200);
    testing::clickCell(h, {1, 1});
    testing::runFor(h, 200);
  }
  int effectsHeard() {
    return static_cast<int>(std::count_if(heard().begin(), heard().end(), [](const auto& line) {
      return line.starts_with("effect ");
    }));
  }
  testing::HeadlessGame h;
};

TEST_F(SilenceTest, MAndSTurnTheMusicAndTheEffectsOffAndOnAndWriteTheChoice) {
  h.startPlaying();
  ASSERT_EQ(heard().back(), music(0));
  EXPECT_FALSE(fs::exists(h.settingsFile)) << "nothing is written before a change";

  press('m');
  EXPECT_EQ(heard().back(), "stop music");
  EXPECT_EQ(written(), (SoundSettings{false, true}));
  press('m');
  EXPECT_EQ(heard().back(), music(0));
  EXPECT_EQ(written(), (SoundSettings{true, true}));

  testing::playLayouts(h, {kTwoBlockedPairsAndAFreeOne});
  press('s');
  EXPECT_EQ(written(), (SoundSettings{true, false}));
  const int before = effectsHeard();
  pickAndDrop();
  EXPECT_EQ(effectsHeard(), before);
  press('s');
  EXPECT_EQ(written(), (SoundSettings{true, true}));
  pickAndDrop();
  EXPECT_EQ(effectsHeard(), before + 2);

  // The next run hears what this one chose.
  press('m');
  testing::HeadlessGame next;
  next.settingsFile = h.settingsFile;
  next.startPlaying();
  handleQueued(next);
  EXPECT_FALSE(next.sound.musicOn());
  EXPECT_TRUE(next.sound.effectsOn());
  EXPECT_EQ(next.backend.headlessAudio().log, std::vector<std::string>{});
  EXPECT_FALSE(next.backend.soundDeviceOpened());
}

// A key held down repeats on the desktop: only its press switches, and the file is written once.
TEST(Silence, AHeldMOrSSwitchesOnceAndWritesTheFileOnce) {
  struct Case {
    char letter;
    SoundSettings afterPress;
  };
  for (const Case c : {Case{'m', {false, true}}, Case{'s', {true, false}}}) {
    SCOPED_TRACE(c.letter);
    testing::HeadlessGame h;
    h.startPlaying();
    handleQueued(h);
    // The press, then what the desktop sends while the key stays down: the same key, repeating.
    h.backend.letterKey(c.letter);
    platform::RawEvent again;
    again.type = platform::RawEvent::Type::KeyDown;
    again.key = platform::Key::Letter;
    again.letter = c.letter;
    again.text = std::string(1, c.letter);
    again.repeat = true;
    handleQueued(h);
    ASSERT_EQ(parseSettings(readBytes(h.settingsFile)), c.afterPress);
    // The same settings in other words: a file written again would lose the note.
    const std::string written = formatSettings(c.afterPress) + "# as the player left them\n";
    writeBytes(h.settingsFile, written);
    const std::size_t heardBefore = h.backend.headlessAudio().log.size();
    for (int i = 0; i < 3; ++i) h.backend.now(again);
    handleQueued(h);
    EXPECT_EQ(h.sound.musicOn(), c.afterPress.music);
    EXPECT_EQ(h.sound.effectsOn(), c.afterPress.effects);
    EXPECT_EQ(h.backend.headlessAudio().log.size(), heardBefore) << "nothing started or stopped";
    EXPECT_EQ(readBytes(h.settingsFile), written) << "the file is not written again";
  }
}

TEST_F(SilenceTest, MusicTurnedOnIsTheMusicTheGamePlaysAtThatMoment) {
  h.startPlaying();
  press('m');
  testing::playLayouts(h, {kTwoBlockedPairsAndAFreeOne});
  std::size_t mark = heard().size();
  press('m');  // a tableau is in play: the game plays no music now
  EXPECT_FALSE(heardSince(mark));

  // Given up, the party leaves its music playing, unheard until the music is on again.
  press('m');
  mark = heard().size();
  testing::answerWith(h, {dialogs::DialogId::frmAbandon, "imgOui"});
  testing::chooseMenuRow(h, 2);
  handleQueued(h);
  ASSERT_EQ(h.game.state.gameRunning, running::kNoTableau);
  EXPECT_FALSE(heardSince(mark, false));
  press('m');
  EXPECT_EQ(heard().back(), music(0));
}

TEST_F(SilenceTest, TheFileIsHeardAtStartAndADamagedOneMeansSoundOnUntilAChange) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: none
    bool musicHeard;
  };
  const Case cases[] = {
      {"no file", nullptr, true},
      {"music off", "music=off\n", false},
      {"everything off", "music=off\neffects=off\n", false},
      {"damaged", "music=off\nvolume=11\n", true},
      {"a picture in its place", "\x89PNG\r\n\x1a\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::HeadlessGame g;
    if (c.file != nullptr) {
      fs::create_directories(fs::path(g.settingsFile).parent_path());
      writeBytes(g.settingsFile, c.file);
    }
    g.startPlaying();
    handleQueued(g);
    const auto& log = g.backend.headlessAudio().log;
    const std::string idle = "music loop " + g.game.state.appFolder + musicFileFor(0);
    EXPECT_EQ(std::find(log.begin(), log.end(), idle) != log.end(), c.musicHeard);
    EXPECT_EQ(g.backend.soundDeviceOpened(), c.musicHeard) << "only a sound opens the device";
    testing::playLayouts(g, {kTwoBlockedPairsAndAFreeOne});
    EXPECT_EQ(fs::exists(g.settingsFile), c.file != nullptr);
    if (c.file != nullptr) {
      EXPECT_EQ(readBytes(g.settingsFile), c.file) << "read, never rewritten";
    }
  }

  // A change replaces the damaged file with the settings in force and the one changed.
  fs::create_directories(fs::path(h.settingsFile).parent_path());
  writeBytes(h.settingsFile, "music=off\nvolume=11\n");
  h.startPlaying();
  press('s');
  EXPECT_EQ(parseSettings(readBytes(h.settingsFile)), (SoundSettings{true, false}));
}

TEST(Silence, MuteIsSilentOpensNoSoundDeviceAndLeavesTheFile) {
  struct Case {
    const char* file;
    SoundSettings afterM;  // the file's other setting kept, not the silence of --mute
  };
  for (const Case c : {Case{"music=off\n", {true, true}}, Case{"effects=off\n", {true, false}}}) {
    SCOPED_TRACE(c.file);
    testing::HeadlessGame h;
    fs::create_directories(fs::path(h.settingsFile).parent_path());
    writeBytes(h.settingsFile, c.file);
    h.mute = true;
    h.startPlaying();
    handleQueued(h);
    // A tableau dealt, a tile picked and dropped, a hint, the pause: nothing is heard.
    testing::playLayouts(h, {kTwoBlockedPairsAndAFreeOne});
    testing::clickCell(h, {1, 1});
    testing::runFor(h, 200);
    h.backend.pressAt(geometry::kImgAide.x + 5, geometry::kImgAide.y + 5);
    h.backend.releaseAt(geometry::kImgAide.x + 5, geometry::kImgAide.y + 5);
    handleQueued(h);
    ASSERT_EQ(h.game.state.hintsLeft, 2);
    testing::answerWith(h, {dialogs::DialogId::frmPause, "imgOui"});
    testing::chooseMenuRow(h, 1);
    handleQueued(h);
    ASSERT_EQ(h.backend.shownDialogs, std::vector<std::string>{"frmPause"});
    const auto& log = h.backend.headlessAudio().log;
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                              return line.starts_with("music ") || line.starts_with("effect ");
                            }),
              0);
    EXPECT_FALSE(h.backend.soundDeviceOpened());
    EXPECT_EQ(readBytes(h.settingsFile), c.file);

    // M still turns the music on, and the device opens for it.
    testing::answerWith(h, {dialogs::DialogId::frmAbandon, "imgOui"});
    testing::chooseMenuRow(h, 2);
    handleQueued(h);
    h.backend.letterKey('m');
    handleQueued(h);
    handleQueued(h);
    EXPECT_EQ(log.back(), "music loop " + h.game.state.appFolder + musicFileFor(0));
    EXPECT_TRUE(h.backend.soundDeviceOpened());
    EXPECT_EQ(parseSettings(readBytes(h.settingsFile)), c.afterM);
  }
}

}  // namespace
}  // namespace kestrano
