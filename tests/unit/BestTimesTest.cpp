// The scores folder and the best-times file: exact bytes, damaged files and awkward folders.
#include "party/BestTimes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

const std::string kDefaultLine = "\"00900................\"\r\n";

GameState catalogueState() {
  GameState state;
  state.layoutCount = 400;
  state.bestTimesFile = kBestTimesFileName;
  return state;
}

std::string repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    out += line;
  }
  return out;
}

TEST(BestTimes, FirstStartMakesBothFoldersAndTheDefaultFile) {
  ScratchFolder scratch;
  const fs::path home = scratch.path() / "data";  // the data folder itself does not exist yet
  const fs::path before = fs::current_path();
  GameState state = catalogueState();
  prepareScoresFolder(state, {home.string()});

  EXPECT_EQ(fs::current_path(), before);
  const fs::path scores = home / "qxrscore" / "qxks32b";
  EXPECT_EQ(state.dataFolder, scores.string() + "/");
  const std::string bytes = readBytes(scores / "ksbestTime.dat");
  EXPECT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes, repeat(kDefaultLine, 400));
  EXPECT_EQ(fs::directory_iterator(scores)->path().filename(), "ksbestTime.dat")
      << "no temporary file may be left beside the records";
}

TEST(BestTimes, LinesAreTwentyFiveBytesExactly) {
  struct Case {
    int time;
    std::string name;
    std::string line;
  };
  const Case cases[] = {
      {57, "ANNE", "\"00057ANNE            \"\r\n"},
      {900, kNoHolder, kDefaultLine},
      {123456, "ANNE", "\"23456ANNE            \"\r\n"},  // only the last five digits
      {0, "ABCDEFGHIJKLMNOP", "\"00000ABCDEFGHIJKLMNOP\"\r\n"},
      {12, "ABCDEFGHIJKLMNOPQR", "\"00012ABCDEFGHIJKLMNOP\"\r\n"},
      {8, "DUPONT, JEAN", "\"00008DUPONT, JEAN    \"\r\n"},
      {99, "\xC9LODIE", "\"00099\xC9LODIE          \"\r\n"},  // ÉLODIE in the code page
      {5, "O\"NEIL", "\"00005O'NEIL          \"\r\n"},        // a quote would break the line
  };
  for (const auto& c : cases) {
    GameState state = catalogueState();
    state.layoutCount = 1;
    state.bestTimes[0] = c.time;
    state.bestNames[0] = c.name;
    EXPECT_EQ(formatBestTimes(state), c.line) << c.name;
  }
}

TEST(BestTimes, RecordsSurviveWritingAndReading) {
  ScratchFolder scratch;
  GameState state = catalogueState();
  state.dataFolder = scratch.folder();
  state.bestTimes[7] = 43;
  state.bestNames[7] = "ANNE            ";
  state.bestTimes[8] = 60;
  state.bestTimes[100] = 599;
  state.bestNames[100] = "DUPONT, JEAN    ";
  state.bestTimes[399] = 1;
  state.bestNames[399] = "\xC9LODIE \xC0 NO\xCBL   ";  // ÉLODIE À NOËL
  ASSERT_TRUE(writeBestTimes(state));

  const std::string bytes = readBytes(scratch.path() / "ksbestTime.dat");
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes.substr(7 * 25, 25), "\"00043ANNE            \"\r\n");
  EXPECT_EQ(bytes.substr(8 * 25, 25), "\"00060................\"\r\n");

  GameState read = catalogueState();
  read.dataFolder = scratch.folder();
  read.bestTimes.fill(0);
  readBestTimes(read);
  for (int t = 0; t < 400; ++t) {
    EXPECT_EQ(read.bestTimes[t], state.bestTimes[t]) << t;
    EXPECT_EQ(read.bestNames[t], state.bestNames[t]) << t;
  }
}

TEST(BestTimes, DamagedFilesAreReadAsFarAsTheyGo) {
  struct Case {
    const char* what;
    std::string bytes;
    int linesRead;
    int slot;
    int time;
    std::string name;
  };
  const std::string anne = "\"00043ANNE            \"\r\n";
  const Case cases[] = {
      {"ten lines", repeat(anne, 10), 10, 9, 43, "ANNE            "},
      {"after ten lines", repeat(anne, 10), 10, 10, 900, kNoHolder},
      {"more than 401 lines", repeat(anne, 450), 401, 400, 43, "ANNE            "},
      {"a time that is not a number", "\"0x043ANNE            \"\r\n" + anne, 2, 0, 0,
       "ANNE            "},
      {"no digit at all", "\"abcdeANNE            \"\r\n" + anne, 2, 0, 900, "ANNE            "},
      {"next line after a damaged one", "\"abcdeANNE            \"\r\n" + anne, 2, 1, 43,
       "ANNE            "},
      {"a truncated last line", anne + "\"00051PA", 2, 1, 51, "00051PA         "},
      {"a short line", "\"12\"\r\n", 1, 0, 12, "12              "},
      {"an empty line", "\r\n" + anne, 2, 0, 900, "                "},
      {"lines ending in LF alone", "\"00043ANNE            \"\n\"00044PAUL            \"\n", 2, 1,
       44, "PAUL            "},
      {"a time with a fraction", "\"042.6ANNE            \"\r\n", 1, 0, 43, "ANNE            "},
      {"a line without quotes", "  00031ZOE             \r\n", 1, 0, 31,
       "00031ZOE"
       "        "},
      {"an empty file", "", 0, 0, 900, kNoHolder},
  };
  for (const auto& c : cases) {
    GameState state = catalogueState();
    EXPECT_EQ(readBestTimesFrom(c.bytes, state), c.linesRead) << c.what;
    EXPECT_EQ(state.bestTimes[c.slot], c.time) << c.what;
    EXPECT_EQ(state.bestNames[c.slot], c.name) << c.what;
  }
}

TEST(BestTimes, AMissingFileLeavesTheDefaults) {
  ScratchFolder scratch;
  GameState state = catalogueState();
  state.dataFolder = scratch.folder();
  readBestTimes(state);
  EXPECT_EQ(state.bestTimes[0], kNoRecordTime);
  EXPECT_EQ(state.bestNames[399], kNoHolder);
}

TEST(BestTimes, AnExistingFileIsKeptAndRead) {
  ScratchFolder scratch;
  const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
  fs::create_directories(scores);
  const std::string stored = repeat(kDefaultLine, 7) + "\"00043ANNE            \"\r\n";
  writeBytes(scores / "ksbestTime.dat", stored);

  GameState state = catalogueState();
  prepareScoresFolder(state, {scratch.path().string()});
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat"), stored);
  readBestTimes(state);
  EXPECT_EQ(state.bestTimes[7], 43);
  EXPECT_EQ(state.bestNames[7], "ANNE            ");
  EXPECT_EQ(state.bestTimes[8], kNoRecordTime);
}

TEST(BestTimes, AFileInTheWayOfAFolderLeavesTheDataFolderEmpty) {
  for (const char* blocked : {"qxrscore", "qxrscore/qxks32b"}) {
    ScratchFolder scratch;
    fs::create_directories((scratch.path() / blocked).parent_path());
    writeBytes(scratch.path() / blocked, "not a folder");
    const fs::path before = fs::current_path();

    GameState state = catalogueState();
    state.dataFolder = "stale/";
    prepareScoresFolder(state, {scratch.path().string()});
    EXPECT_EQ(state.dataFolder, "") << blocked;
    EXPECT_EQ(fs::current_path(), before) << blocked;
    EXPECT_EQ(readBytes(scratch.path() / blocked), "not a folder") << blocked;
    // Records stay possible for the whole run.
    EXPECT_EQ(state.bestTimes[0], kNoRecordTime) << blocked;
    EXPECT_EQ(state.bestNames[0], kNoHolder) << blocked;
  }
}

TEST(BestTimes, NoDataFolderAtAllLeavesTheDataFolderEmpty) {
  GameState state = catalogueState();
  prepareScoresFolder(state, {""});
  EXPECT_EQ(state.dataFolder, "");
}

TEST(BestTimes, AReadOnlyScoresFolderKeepsTheGameGoingAndTheOldFile) {
  ScratchFolder scratch;
  GameState state = catalogueState();
  prepareScoresFolder(state, {scratch.path().string()});
  ASSERT_FALSE(state.dataFolder.empty());
  const fs::path scores = state.dataFolder;
  const std::string before = readBytes(scores / "ksbestTime.dat");
  ::chmod(scores.c_str(), 0555);
  if (!testing::readOnlyFolderStopsWrites(scores)) {
    GTEST_SKIP() << "permission bits do not stop this user's writes (superuser)";
  }

  state.bestTimes[3] = 12;
  state.bestNames[3] = "ANNE            ";
  EXPECT_FALSE(writeBestTimes(state));
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat"), before);

  // Start-up with a read-only folder and no file: the game falls back to the current folder.
  ScratchFolder other;
  fs::create_directories(other.path() / "qxrscore" / "qxks32b");
  ::chmod((other.path() / "qxrscore" / "qxks32b").c_str(), 0555);
  GameState fresh = catalogueState();
  prepareScoresFolder(fresh, {other.path().string()});
  EXPECT_EQ(fresh.dataFolder, "");
}

TEST(BestTimes, UserDataFolderFollowsTheDesktopConvention) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

  ::setenv("HOME", "/home/anne", 1);
  ::setenv("XDG_DATA_HOME", "/srv/anne/data", 1);
  EXPECT_EQ(userScoresPaths().dataHome, "/srv/anne/data");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
  EXPECT_EQ(userScoresPaths().dataHome, "/home/anne/.local/share");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(userScoresPaths().dataHome, "/home/anne/.local/share");

  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace kestrano
