// The command line: the scale in both spellings, silence for one run, the usage text, and every
// refusal with its message and exit code.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/MoFile.h"

namespace kestrano {
namespace {

// No catalogue: the messages as the sources write them.
const Translations kFrench;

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
      {{"--scale", "0"}, 0, 2, "--scale prend un nombre entier de 1 à 8, pas « 0 »"},
      {{"--scale", "9"}, 0, 2, "pas « 9 »"},
      {{"--scale", "x"}, 0, 2, "pas « x »"},
      {{"--scale", "-2"}, 0, 2, "pas « -2 »"},
      {{"--scale", "+2"}, 0, 2, "pas « +2 »"},
      {{"--scale", "2.0"}, 0, 2, "pas « 2.0 »"},
      {{"--scale", " 2"}, 0, 2, "pas «  2 »"},
      {{"--scale", "99999999999999999999"}, 0, 2, "pas « 99999999999999999999 »"},
      {{"--scale="}, 0, 2, "pas «  »"},
      {{"--scale"}, 0, 2, "--scale attend un nombre entier de 1 à 8"},
      {{"--scalex=2"}, 0, 2, "argument inconnu « --scalex=2 »"},
      {{"--fullscreen=on"}, 0, 2, "argument inconnu « --fullscreen=on »"},
      {{"2"}, 0, 2, "argument inconnu « 2 »"},
      {{"--scale", "2", "--frobnicate"}, 0, 2, "argument inconnu « --frobnicate »"},
      {{"--help"}, 0, 0, "--scale N"},
      {{"-h"}, 0, 0, "Usage : kestrano"},
      {{"--scale", "2", "--help"}, 0, 0, "Usage : kestrano"},
      {{"--version"}, 0, 0, "\nUn jeu de patience"},
      {{"--scale", "2", "--version", "--bogus"}, 0, 0, "\nUn jeu de patience"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) {
      shown += "[" + a + "] ";
    }
    SCOPED_TRACE(shown);
    const CommandLine line = parseCommandLine(c.arguments, kFrench);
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
    const CommandLine line = parseCommandLine(c.arguments, kFrench);
    EXPECT_FALSE(line.exitCode.has_value());
    EXPECT_EQ(line.mute, c.mute);
    EXPECT_EQ(line.scale, c.scale);
  }
  for (const char* bad : {"--mute=yes", "--muted", "-m"}) {
    const CommandLine line = parseCommandLine({bad}, kFrench);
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
    const CommandLine line = parseCommandLine(c.arguments, kFrench);
    EXPECT_FALSE(line.exitCode.has_value());
    EXPECT_EQ(line.fullScreen, c.fullScreen);
    EXPECT_EQ(line.mute, c.mute);
    EXPECT_EQ(line.scale, c.scale);
  }
  for (const char* bad : {"--fullscreen=yes", "--full-screen", "-f"}) {
    const CommandLine line = parseCommandLine({bad}, kFrench);
    EXPECT_EQ(line.exitCode, kExitBadCommandLine) << bad;
    EXPECT_FALSE(line.fullScreen) << bad;
  }
}

TEST(CommandLine, RefusalsPointToTheUsageAndTheUsageNamesEveryOption) {
  for (const char* bad : {"--scale=0", "--wide"}) {
    const std::string refusal = parseCommandLine({bad}, kFrench).message;
    EXPECT_EQ(refusal.rfind("Kestrano : ", 0), 0u) << refusal;
    EXPECT_NE(refusal.find("kestrano --help"), std::string::npos) << refusal;
  }
  const std::string usage = parseCommandLine({"--help"}, kFrench).message;
  for (const char* option :
       {"--scale N", "--fullscreen", "--mute", "--lang CODE", "--help", "--version"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

// The language for one run: either spelling, the last one given, beside the other options. A
// language the game does not have is still taken (the choice falls back later); only a missing
// code is refused. The language is read ahead of the rest, so that a refusal of the same line is
// said in it: the last --lang with a value, whatever mistake stands before or after it.
TEST(CommandLine, LangNamesTheLanguageOfTheRun) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<std::string> language;
    int exitCode;                      // -1: the game goes on
    std::optional<std::string> asked;  // read ahead of the rest
  };
  const Case cases[] = {
      {{}, std::nullopt, -1, std::nullopt},
      {{"--lang", "en"}, "en", -1, "en"},
      {{"--lang=en"}, "en", -1, "en"},
      {{"--lang=en_GB.UTF-8"}, "en_GB.UTF-8", -1, "en_GB.UTF-8"},
      {{"--lang", "xx"}, "xx", -1, "xx"},
      {{"--lang", "en", "--lang=fr"}, "fr", -1, "fr"},
      {{"--mute", "--lang", "en", "--scale", "2"}, "en", -1, "en"},
      {{"--lang"}, std::nullopt, kExitBadCommandLine, std::nullopt},
      {{"--lang="}, std::nullopt, kExitBadCommandLine, std::nullopt},
      {{"--language=en"}, std::nullopt, kExitBadCommandLine, std::nullopt},
      {{"--bogus", "--lang", "en"}, std::nullopt, kExitBadCommandLine, "en"},
      {{"--lang=en", "--scale", "0"}, std::nullopt, kExitBadCommandLine, "en"},
      {{"--lang", "en", "--lang"}, std::nullopt, kExitBadCommandLine, "en"},
      // "--lang" is the value --scale refuses, and "en" then a word of its own.
      {{"--scale", "--lang", "en"}, std::nullopt, kExitBadCommandLine, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    const CommandLine line = parseCommandLine(c.arguments, kFrench);
    EXPECT_EQ(languageAsked(c.arguments), c.asked);
    if (c.exitCode < 0) {
      EXPECT_FALSE(line.exitCode.has_value()) << line.message;
      EXPECT_EQ(line.language, c.language);
    } else {
      EXPECT_EQ(line.exitCode, c.exitCode);
      EXPECT_EQ(line.message.rfind("Kestrano : ", 0), 0u) << line.message;
    }
  }
  EXPECT_EQ(parseCommandLine({"--mute", "--lang", "en", "--scale", "2"}, kFrench).scale, 2);
  EXPECT_NE(parseCommandLine({"--help"}, kFrench).message.find("--lang CODE"), std::string::npos);
}

// The messages are the catalogue's: a translated text is used with its slots filled, and a text
// the catalogue lacks stays French.
TEST(CommandLine, MessagesComeFromTheCatalogue) {
  const auto tr = Translations::fromMo(
      testing::moBytes({{"Kestrano : argument inconnu « {argument} ».", "Unknown: {argument}!"}}));
  ASSERT_TRUE(tr.has_value());
  EXPECT_EQ(parseCommandLine({"--wide"}, *tr).message,
            "Unknown: --wide!\nEssayez « kestrano --help ».\n");
}

// The usage in each language the game ships, as a terminal of 80 columns shows it: every line
// within 79 columns, so that none wraps; and the German one says that M and S are remembered, and
// what applies without each option, without reading as "without option 2".
TEST(CommandLine, TheUsageOfEveryLanguageFitsAndSaysWhatIsRemembered) {
  struct Case {
    const char* language;
    std::vector<std::string> says;
    std::vector<std::string> never;
  };
  const Case cases[] = {
      {"fr", {"et sont retenus)", "sans lui, 2 si"}, {}},
      {"en", {}, {}},
      {"de",
       {"(M und S schalten sie im Spiel aus und ein; das wird gemerkt)", "ohne --scale gilt N = 2,",
        "ohne --lang die des Desktops"},
       {"ohne die Option", "und sie bleiben"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    std::optional<Translations> texts = Translations();
    if (std::string_view(c.language) != "fr") {
      texts =
          Translations::readMo(std::string(KESTRANO_GAME_DIR) + "/locale/" + c.language + ".mo");
    }
    ASSERT_TRUE(texts.has_value());
    const std::string usage = parseCommandLine({"--help"}, *texts).message;
    std::size_t widest = 0;
    for (std::size_t start = 0; start < usage.size();) {
      const std::size_t end = usage.find('\n', start);
      const std::string_view line(usage.data() + start, end - start);
      // Columns are characters: every byte of UTF-8 but the continuation bytes.
      const auto columns = static_cast<std::size_t>(
          std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
      EXPECT_LE(columns, 79u) << line;
      widest = std::max(widest, columns);
      start = end + 1;
    }
    EXPECT_GT(widest, 60u) << "the usage was read";
    for (const std::string& words : c.says) {
      EXPECT_NE(usage.find(words), std::string::npos) << words << "\n" << usage;
    }
    for (const std::string& words : c.never) {
      EXPECT_EQ(usage.find(words), std::string::npos) << words << "\n" << usage;
    }
  }
}

}  // namespace
}  // namespace kestrano
