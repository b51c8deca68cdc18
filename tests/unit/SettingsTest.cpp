// The settings file: what its lines say, a damaged or unreadable file meaning sound on and left as
// it is, the round trip through a written file, and where the desktop keeps it.
#include "files/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/FileSizeLimit.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"
#include "support/WarningLines.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::entryCount;
using testing::linesOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

constexpr SoundSettings kAllOn{true, true};
constexpr SoundSettings kMusicOff{false, true};
constexpr SoundSettings kEffectsOff{true, false};
constexpr SoundSettings kAllOff{false, false};

TEST(Settings, ReadsEachSettingAndRefusesAFileWithAnyLineItDoesNotUnderstand) {
  struct Case {
    const char* text;
    std::optional<SoundSettings> read;
  };
  const Case cases[] = {
      {"", kAllOn},
      {"music=off\n", kMusicOff},
      {"effects=off\n", kEffectsOff},
      {"music=off\neffects=off\n", kAllOff},
      {"effects=off\r\nmusic=off\r\n", kAllOff},
      {"music=on\neffects=on\n", kAllOn},
      {"  music = off \t\n", kMusicOff},
      {"# a note\n\n   \nmusic=off", kMusicOff},
      {"music=off\nmusic=on\n", kAllOn},  // the last word stands
      {"music=maybe\n", std::nullopt},
      {"music=\n", std::nullopt},
      {"music\n", std::nullopt},
      {"Music=off\n", std::nullopt},
      {"music=OFF\n", std::nullopt},
      {"volume=off\n", std::nullopt},
      {"music=off\nrubbish\n", std::nullopt},
      {"\x89PNG\r\n\x1a\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseSettings(c.text), c.read);
  }
  // A stray byte after a value is damage too.
  EXPECT_EQ(parseSettings(std::string("music=off\0\n", 11)), std::nullopt);
}

TEST(Settings, WhatIsWrittenReadsBackAndSaysEachSettingOnALine) {
  for (const SoundSettings& s : {kAllOn, kMusicOff, kEffectsOff, kAllOff}) {
    const std::string text = formatSettings(s);
    SCOPED_TRACE(text);
    EXPECT_EQ(parseSettings(text), s);
    EXPECT_NE(text.find(s.music ? "\nmusic=on\n" : "\nmusic=off\n"), std::string::npos);
    EXPECT_NE(text.find(s.effects ? "\neffects=on\n" : "\neffects=off\n"), std::string::npos);
  }
}

// Full screen is off unless the file says "on": files of earlier versions never name it, and a
// value the game cannot read must not take the screen (nor throw away the sound's settings).
TEST(Settings, FullScreenIsReadOnlyFromAPlainOnAndItsValueNeverDamagesTheFile) {
  constexpr SoundSettings kFull{true, true, true};
  constexpr SoundSettings kFullMusicOff{false, true, true};
  struct Case {
    const char* text;
    SoundSettings read;
  };
  const Case cases[] = {
      {"fullscreen=on\n", kFull},
      {"music=off\nfullscreen=on\n", kFullMusicOff},
      {" fullscreen = on \r\n", kFull},
      {"fullscreen=off\n", kAllOn},
      {"fullscreen=on\nfullscreen=off\n", kAllOn},  // the last word stands
      // An earlier version's file.
      {"# Kestrano's settings, written by the game: M and S on its window change them.\n"
       "music=off\neffects=on\n",
       kMusicOff},
      // Damaged values: the window, the rest as written.
      {"music=off\nfullscreen=maybe\n", kMusicOff},
      {"fullscreen=\neffects=off\n", kEffectsOff},
      {"fullscreen=ON\n", kAllOn},
      {"fullscreen=1\n", kAllOn},
      // A value that only begins with "on" is no "on": nor is one with a note after it.
      {"fullscreen=only\n", kAllOn},
      {"fullscreen=on # F11\n", kAllOn},
      {"music=off\nfullscreen=on # F11\n", kMusicOff},
      {"fullscreen=on;\n", kAllOn},
      {"fullscreen=o n\n", kAllOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseSettings(c.text), std::optional<SoundSettings>(c.read));
  }
  // Written and read back, through a file as the game keeps it.
  ScratchFolder dir;
  const fs::path file = dir.path() / "kestrano" / "settings";
  for (const SoundSettings& s : {kFull, kFullMusicOff, kAllOff}) {
    ASSERT_TRUE(writeSettings(file.string(), s));
    EXPECT_EQ(readSettings(file.string()).settings, s);
    EXPECT_NE(readBytes(file).find(s.fullScreen ? "\nfullscreen=on\n" : "\nfullscreen=off\n"),
              std::string::npos);
  }
}

TEST(Settings, AMissingDamagedOrUnreadableFileMeansSoundOnAndIsLeftAsItIs) {
  ScratchFolder dir;
  const fs::path file = dir.path() / "settings";
  const SettingsRead missing = readSettings(file.string());
  EXPECT_EQ(missing.settings, kAllOn);
  EXPECT_EQ(linesOf(missing.warnings), "") << "a missing file is no fault";
  EXPECT_FALSE(fs::exists(file));

  const std::string damaged = "music=off\nvolume=11\n";
  writeBytes(file, damaged);
  const auto readsOn = [&] {
    const SettingsRead read = readSettings(file.string());
    EXPECT_EQ(read.settings, kAllOn);
    return linesOf(read.warnings);
  };
  EXPECT_NE(readsOn().find(file.string() + " est abîmé"), std::string::npos);
  EXPECT_EQ(readBytes(file), damaged);

  // Far larger than any settings file, even one that would read well: not read, and kept.
  const std::string huge = "music=off\n" + std::string(1 << 20, '\n');
  writeBytes(file, huge);
  EXPECT_NE(readsOn().find(file.string() + " ne peut pas être lu"), std::string::npos);
  EXPECT_EQ(readBytes(file), huge);

  fs::remove(file);
  fs::create_directory(file);  // a folder in the file's place
  EXPECT_NE(readsOn().find(file.string() + " ne peut pas être lu"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(file));
}

TEST(Settings, AWriteMakesTheFolderAndReplacesTheWholeFile) {
  ScratchFolder dir;
  const fs::path folder = dir.path() / "config" / "kestrano";
  const fs::path file = folder / "settings";
  ASSERT_TRUE(writeSettings(file.string(), kMusicOff));
  EXPECT_EQ(readSettings(file.string()).settings, kMusicOff);

  writeBytes(file, "music=off\nvolume=11\n");  // damaged: replaced by the next change
  ASSERT_TRUE(writeSettings(file.string(), kEffectsOff));
  EXPECT_EQ(readSettings(file.string()).settings, kEffectsOff);
  // Nothing else is left beside it, such as a half-written file.
  EXPECT_EQ(entryCount(folder), 1);
}

// A write that stops part-way, as on a full disk, leaves the old file whole: the new settings
// take its place only once they are written to their end.
TEST(Settings, AWriteThatStopsPartWaySaysWhyAndLeavesTheOldFileWhole) {
  ScratchFolder dir;
  const fs::path file = dir.path() / "settings";
  const std::string old = formatSettings(kAllOff);
  writeBytes(file, old);
  // Ten bytes: the new file stops in its first line.
  const auto run = testing::runWithFileSizeLimit(
      [&] {
        const Written written = writeSettings(file.string(), kAllOn);
        return (written ? "written\n" : "refused\n") + linesOf(written.warnings);
      },
      10);
  ASSERT_TRUE(run.finished) << run.errorOutput;
  EXPECT_EQ(run.result.rfind("refused\n", 0), 0u) << run.result;
  EXPECT_NE(run.result.find(file.string()), std::string::npos) << run.result;
  EXPECT_EQ(readBytes(file), old);
  EXPECT_EQ(entryCount(dir.path()), 1) << "no half-written file is left beside it";
}

TEST(Settings, AWriteThatCannotBeMadeSaysWhyAndLeavesTheOldFile) {
  ScratchFolder dir;
  const fs::path blocked = dir.path() / "config";
  writeBytes(blocked, "a plain file where the folder would go");
  const Written written = writeSettings((blocked / "kestrano" / "settings").string(), kAllOff);
  EXPECT_FALSE(written);
  EXPECT_NE(linesOf(written.warnings).find("kestrano/settings"), std::string::npos);
  EXPECT_EQ(readBytes(blocked), "a plain file where the folder would go");
}

TEST(Settings, TheFileLiesInTheDesktopsConfigurationFolder) {
  const testing::ScopedVariable home("HOME", "/home/anne");
  {
    const testing::ScopedVariable config("XDG_CONFIG_HOME", "/srv/anne/config");
    EXPECT_EQ(userSettingsFile(), "/srv/anne/config/kestrano/settings");
  }
  {
    const testing::ScopedVariable config("XDG_CONFIG_HOME", "relative/config");  // ignored
    EXPECT_EQ(userSettingsFile(), "/home/anne/.config/kestrano/settings");
  }
  const testing::ScopedVariable config("XDG_CONFIG_HOME", "");
  EXPECT_EQ(userSettingsFile(), "/home/anne/.config/kestrano/settings");
}

}  // namespace
}  // namespace kestrano
