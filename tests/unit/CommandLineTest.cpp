// The command line: the scale in both spellings, silence for one run, the usage text, and every
// refusal with its message and exit code.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestrano {
namespace {

TEST(CommandLine, ReadsTheScaleOrRefusesWithAMessage) {
  struct Case {
    std::vector<std::string> arguments;
    int scale;         // when the game goes on
    int exitCode;      // -1: the game goes on
    const char* says;  // part of the message; "" when there is none
  };
  const Case cases[] = {
      {{}, 0, -1, ""},
      {{"--scale", "2"}, 2, -1, ""},
      {{"--scale=3"}, 3, -1, ""},
      {{"--scale", "1"}, 1, -1, ""},
      {{"--scale", "8"}, 8, -1, ""},
      {{"--scale", "2", "--scale=4"}, 4, -1, ""},
      {{"--scale", "0"}, 0, 2, "--scale takes a whole number from 1 to 8, not \"0\""},
      {{"--scale", "9"}, 0, 2, "not \"9\""},
      {{"--scale", "x"}, 0, 2, "not \"x\""},
      {{"--scale", "-2"}, 0, 2, "not \"-2\""},
      {{"--scale", "+2"}, 0, 2, "not \"+2\""},
      {{"--scale", "2.0"}, 0, 2, "not \"2.0\""},
      {{"--scale", " 2"}, 0, 2, "not \" 2\""},
      {{"--scale", "99999999999999999999"}, 0, 2, "not \"99999999999999999999\""},
      {{"--scale="}, 0, 2, "not \"\""},
      {{"--scale"}, 0, 2, "--scale needs a whole number from 1 to 8"},
      {{"--scalex=2"}, 0, 2, "unknown argument \"--scalex=2\""},
      {{"--fullscreen=on"}, 0, 2, "unknown argument \"--fullscreen=on\""},
      {{"2"}, 0, 2, "unknown argument \"2\""},
      {{"--scale", "2", "--frobnicate"}, 0, 2, "unknown argument \"--frobnicate\""},
      {{"--help"}, 0, 0, "--scale N"},
      {{"-h"}, 0, 0, "Usage: kestrano"},
      {{"--scale", "2", "--help"}, 0, 0, "Usage: kestrano"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) {
      shown += "[" + a + "] ";
    }
    SCOPED_TRACE(shown);
    const CommandLine line = parseCommandLine(c.arguments);
    if (c.exitCode < 0) {
      EXPECT_FALSE(line.exitCode.has_value());
      EXPECT_EQ(line.scale, c.scale);
      EXPECT_EQ(line.message, "");
    } else {
      ASSERT_TRUE(line.exitCode.has_value());
      EXPECT_EQ(*line.exitCode, c.exitCode);
      EXPECT_NE(line.message.find(c.says), std::string::npos) << line.message;
      EXPECT_EQ(line.message.back(), '\n');
    }
  }
}

TEST(CommandLine, MuteStartsSilentBesideTheScale) {
  struct Case {
    std::vector<std::string> arguments;
    bool mute;
    int scale;
  };
  const Case cases[] = {
      {{}, false, 0},
      {{"--mute"}, true, 0},
      {{"--mute", "--mute"}, true, 0},
      {{"--scale", "2", "--mute"}, true, 2},
      {{"--mute", "--scale=3"}, true, 3},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_FALSE(line.exitCode.has_value());
    EXPECT_EQ(line.mute, c.mute);
    EXPECT_EQ(line.scale, c.scale);
  }
  for (const char* bad : {"--mute=yes", "--muted", "-m"}) {
    const CommandLine line = parseCommandLine({bad});
    EXPECT_EQ(line.exitCode, kExitBadCommandLine) << bad;
    EXPECT_FALSE(line.mute) << bad;
  }
}

TEST(CommandLine, FullScreenBesideTheOtherOptions) {
  struct Case {
    std::vector<std::string> arguments;
    bool fullScreen, mute;
    int scale;
  };
  const Case cases[] = {
      {{}, false, false, 0},
      {{"--fullscreen"}, true, false, 0},
      {{"--scale", "2", "--fullscreen", "--mute"}, true, true, 2},
      {{"--fullscreen", "--fullscreen"}, true, false, 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_FALSE(line.exitCode.has_value());
    EXPECT_EQ(line.fullScreen, c.fullScreen);
    EXPECT_EQ(line.mute, c.mute);
    EXPECT_EQ(line.scale, c.scale);
  }
  for (const char* bad : {"--fullscreen=yes", "--full-screen", "-f"}) {
    const CommandLine line = parseCommandLine({bad});
    EXPECT_EQ(line.exitCode, kExitBadCommandLine) << bad;
    EXPECT_FALSE(line.fullScreen) << bad;
  }
}

TEST(CommandLine, RefusalsPointToTheUsageAndTheUsageNamesEveryOption) {
  for (const char* bad : {"--scale=0", "--wide"}) {
    const std::string refusal = parseCommandLine({bad}).message;
    EXPECT_EQ(refusal.rfind("Kestrano: ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("kestrano --help"), std::string::npos) << refusal;
  }
  const std::string usage = parseCommandLine({"--help"}).message;
  for (const char* option : {"--scale N", "--fullscreen", "--mute", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

// The language for one run: either spelling, the last one given, beside the other options. A
// language the game does not have is still taken (the choice falls back later); only a missing
// code is refused.
TEST(CommandLine, LangNamesTheLanguageOfTheRun) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> language;
    int exitCode;  // -1: the game goes on
  };
  const Case cases[] = {
      {{}, std::nullopt, -1},
      {{"--lang", "en"}, "en", -1},
      {{"--lang=en"}, "en", -1},
      {{"--lang=en_GB.UTF-8"}, "en_GB.UTF-8", -1},
      {{"--lang", "xx"}, "xx", -1},
      {{"--lang", "en", "--lang=fr"}, "fr", -1},
      {{"--mute", "--lang", "en", "--scale", "2"}, "en", -1},
      {{"--lang"}, std::nullopt, kExitBadCommandLine},
      {{"--lang="}, std::nullopt, kExitBadCommandLine},
      {{"--language=en"}, std::nullopt, kExitBadCommandLine},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    const CommandLine line = parseCommandLine(c.arguments);
    if (c.exitCode < 0) {
      EXPECT_FALSE(line.exitCode.has_value()) << line.message;
      EXPECT_EQ(line.language, c.language);
    } else {
      EXPECT_EQ(line.exitCode, c.exitCode);
      EXPECT_EQ(line.message.rfind("Kestrano: ", 0), 0u) << line.message;
    }
  }
  EXPECT_EQ(parseCommandLine({"--mute", "--lang", "en", "--scale", "2"}).scale, 2);
  EXPECT_NE(parseCommandLine({"--help"}).message.find("--lang CODE"), std::string::npos);
}

}  // namespace
}  // namespace kestrano
