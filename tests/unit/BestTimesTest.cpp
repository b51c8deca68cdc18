// The scores folder and the best-times file: exact bytes, damaged files and awkward folders.
#include "files/BestTimes.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "files/FileList.h"
#include "files/SavedParty.h"
#include "support/FileSizeLimit.h"
#include "support/RightsBind.h"
#include "support/ScratchFolder.h"
#include "support/WarningLines.h"
#include "system/FileReplacement.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::entryCount;
using testing::linesOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

const std::string kDefaultLine = "\"00900................\"\r\n";

PlayerData catalogueState() {
  PlayerData state;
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
  PlayerData state = catalogueState();
  EXPECT_EQ(linesOf(prepareScoresFolder(state, {home.string()})), "");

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
    PlayerData state = catalogueState();
    state.layoutCount = 1;
    state.bestTimes[0] = c.time;
    state.bestNames[0] = c.name;
    EXPECT_EQ(formatBestTimes(state), c.line) << c.name;
  }
}

TEST(BestTimes, RecordsSurviveWritingAndReading) {
  ScratchFolder scratch;
  PlayerData state = catalogueState();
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

  PlayerData read = catalogueState();
  read.dataFolder = scratch.folder();
  read.bestTimes.fill(0);
  EXPECT_EQ(linesOf(readBestTimes(read)), "");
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
    PlayerData state = catalogueState();
    EXPECT_EQ(readBestTimesFrom(c.bytes, state), c.linesRead) << c.what;
    EXPECT_EQ(state.bestTimes[c.slot], c.time) << c.what;
    EXPECT_EQ(state.bestNames[c.slot], c.name) << c.what;
  }
}

TEST(BestTimes, AMissingFileLeavesTheDefaults) {
  ScratchFolder scratch;
  PlayerData state = catalogueState();
  state.dataFolder = scratch.folder();
  EXPECT_EQ(linesOf(readBestTimes(state)), "") << "a missing file is no warning";
  EXPECT_EQ(state.bestTimes[0], kNoRecordTime);
  EXPECT_EQ(state.bestNames[399], kNoHolder);
}

TEST(BestTimes, AnExistingFileIsKeptAndRead) {
  ScratchFolder scratch;
  const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
  fs::create_directories(scores);
  const std::string stored = repeat(kDefaultLine, 7) + "\"00043ANNE            \"\r\n";
  writeBytes(scores / "ksbestTime.dat", stored);

  PlayerData state = catalogueState();
  EXPECT_EQ(linesOf(prepareScoresFolder(state, {scratch.path().string()})), "");
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat"), stored);
  EXPECT_EQ(linesOf(readBestTimes(state)), "");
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

    PlayerData state = catalogueState();
    state.dataFolder = "stale/";
    const std::string said = linesOf(prepareScoresFolder(state, {scratch.path().string()}));
    EXPECT_EQ(state.dataFolder, "") << blocked;
    // The fall-back to the current folder is said, once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << blocked << ": " << said;
    EXPECT_NE(said.find("dossier courant"), std::string::npos) << blocked << ": " << said;
    EXPECT_EQ(fs::current_path(), before) << blocked;
    EXPECT_EQ(readBytes(scratch.path() / blocked), "not a folder") << blocked;
    // Records stay possible for the whole run.
    EXPECT_EQ(state.bestTimes[0], kNoRecordTime) << blocked;
    EXPECT_EQ(state.bestNames[0], kNoHolder) << blocked;
  }
}

TEST(BestTimes, NoDataFolderAtAllLeavesTheDataFolderEmpty) {
  PlayerData state = catalogueState();
  EXPECT_EQ(linesOf(prepareScoresFolder(state, {""})), "");
  EXPECT_EQ(state.dataFolder, "");
}

TEST(BestTimes, AReadOnlyScoresFolderKeepsTheGameGoingAndTheOldFile) {
  ScratchFolder scratch;
  PlayerData state = catalogueState();
  EXPECT_EQ(linesOf(prepareScoresFolder(state, {scratch.path().string()})), "");
  ASSERT_FALSE(state.dataFolder.empty());
  const fs::path scores = state.dataFolder;
  const std::string before = readBytes(scores / "ksbestTime.dat");
  ::chmod(scores.c_str(), 0555);

  state.bestTimes[3] = 12;
  state.bestNames[3] = "ANNE            ";
  const auto run =
      testing::runWithFileSizeLimit([&] { return writeBestTimes(state) ? "written" : "refused"; });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.result, "refused");
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat"), before);
  EXPECT_EQ(entryCount(scores), 1) << "no temporary file may be left beside the records";
}

TEST(BestTimes, AScoresFolderThatTakesNoNewFileStillHoldsTheSavedParties) {
  ScratchFolder scratch;
  const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
  fs::create_directories(scores);
  writeBytes(scores / "Partie de Paul.sks", "\"PAUL\"\r\n#FALSE#\r\n#TRUE#\r\n");
  ::chmod(scores.c_str(), 0555);
  const int reason = testing::readOnlyFolderStopsWrites(scores) ? EACCES : EFBIG;

  const auto run = testing::runWithFileSizeLimit([&] {
    PlayerData fresh = catalogueState();
    const std::string said = linesOf(prepareScoresFolder(fresh, {scratch.path().string()}));
    return fresh.dataFolder + "\n" + said;
  });
  ASSERT_TRUE(run.finished);
  const std::string dataFolder = run.result.substr(0, run.result.find('\n'));
  const std::string said = run.result.substr(run.result.find('\n') + 1);
  EXPECT_EQ(dataFolder, scores.string() + "/");
  EXPECT_EQ(entryCount(scores), 1) << "no default file, no temporary file";
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find((scores / "ksbestTime.dat").string()), std::string::npos) << said;
  EXPECT_NE(said.find(std::generic_category().message(reason)), std::string::npos) << said;
  EXPECT_EQ(run.errorOutput, "") << "nothing below the program prints";

  // The party saved there is still offered and loaded.
  FileList list(dataFolder, "*.sks");
  list.refresh();
  EXPECT_EQ(list.entries(), std::vector<std::string>{"Partie de Paul.sks"});
  PlayerData party = catalogueState();
  party.dataFolder = dataFolder;
  party.partyName = "Partie de Paul";
  ASSERT_TRUE(loadParty(party));
  EXPECT_EQ(party.playerName, "PAUL");
  EXPECT_TRUE(party.partySolved[1]);

  // The records made meanwhile reach the disk at quit once the folder takes files again.
  party.bestTimes[3] = 12;
  party.bestNames[3] = "ANNE            ";
  ::chmod(scores.c_str(), 0755);
  ASSERT_TRUE(writeBestTimes(party));
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat").substr(3 * 25, 25),
            "\"00012ANNE            \"\r\n");
}

TEST(BestTimes, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string stored = repeat(kDefaultLine, 3) + "\"00043ANNE            \"\r\n";
  // Bytes of another kind of file: the format reads them as far as they go, nothing is lost.
  const std::string damaged = std::string("\x89PNG\r\n\x1a\n\0\0", 10) + std::string(300, '\xff');
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> put;  // puts something in the file's place
    std::errc reason;                          // why it cannot be read
    bool readable;
  };
  const Case cases[] = {
      {"a file without read rights",
       [&](const fs::path& file) {
         writeBytes(file, stored);
         ::chmod(file.c_str(), 0200);
       },
       std::errc::permission_denied, false},
      {"a named pipe", [](const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
       std::errc::not_supported, false},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); },
       std::errc::is_a_directory, false},
      {"bytes of another file", [&](const fs::path& file) { writeBytes(file, damaged); },
       std::errc{}, true},
  };
  for (const auto& c : cases) {
    ScratchFolder scratch;
    const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
    fs::create_directories(scores);
    const fs::path file = scores / "ksbestTime.dat";
    c.put(file);
    const testing::RightsBind rightsBind;  // the superuser reads a file whatever its bits
    const fs::file_type kind = fs::symlink_status(file).type();

    PlayerData state = catalogueState();
    std::string errors = linesOf(prepareScoresFolder(state, {scratch.path().string()}));
    errors += linesOf(readBestTimes(state));
    state.bestTimes[3] = 12;
    state.bestNames[3] = "ANNE            ";
    const Written first = writeBestTimes(state);
    const Written again = writeBestTimes(state);
    errors += linesOf(first.warnings) + linesOf(again.warnings);
    const bool written = first.done;
    const bool writtenAgain = again.done;

    EXPECT_EQ(state.dataFolder, scores.string() + "/") << c.what;
    EXPECT_EQ(state.bestTimesInMemoryOnly, !c.readable) << c.what;
    EXPECT_EQ(written, c.readable) << c.what;
    EXPECT_EQ(writtenAgain, c.readable) << c.what;
    EXPECT_EQ(entryCount(scores), 1) << c.what;
    if (c.readable) {
      EXPECT_EQ(errors, "") << c.what;
      EXPECT_EQ(readBytes(file).substr(3 * 25, 25), "\"00012ANNE            \"\r\n") << c.what;
      continue;
    }
    EXPECT_EQ(fs::symlink_status(file).type(), kind) << c.what;
    if (kind == fs::file_type::regular) {
      ::chmod(file.c_str(), 0600);
      EXPECT_EQ(readBytes(file), stored) << c.what;
    }
    // One line says why, however often the game tries to write.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.what << ": " << errors;
    EXPECT_NE(errors.find(file.string()), std::string::npos) << c.what << ": " << errors;
    EXPECT_NE(errors.find(std::make_error_code(c.reason).message()), std::string::npos)
        << c.what << ": " << errors;
  }
}

// Two copies of the game sharing one data folder, each with the table it read at start: whichever
// writes last, no record either set is lost, and no older reading lowers a better time.
TEST(BestTimes, TwoCopiesWritingInTurnKeepEveryBetterRecord) {
  ScratchFolder scratch;
  PlayerData first = catalogueState();
  ASSERT_EQ(linesOf(prepareScoresFolder(first, {scratch.path().string()})), "");
  ASSERT_EQ(linesOf(readBestTimes(first)), "");
  PlayerData second = catalogueState();
  ASSERT_EQ(linesOf(prepareScoresFolder(second, {scratch.path().string()})), "");
  ASSERT_EQ(linesOf(readBestTimes(second)), "");

  first.bestTimes[5] = 40;
  first.bestNames[5] = "ANNE            ";
  ASSERT_TRUE(writeBestTimes(first));
  second.bestTimes[5] = 50;  // worse than the first copy's, which it has not seen
  second.bestNames[5] = "BOB             ";
  second.bestTimes[9] = 30;
  second.bestNames[9] = "BOB             ";
  ASSERT_TRUE(writeBestTimes(second));
  EXPECT_EQ(second.bestTimes[5], 40) << "the copy takes the better record it found";
  EXPECT_EQ(second.bestNames[5], "ANNE            ");
  ASSERT_TRUE(writeBestTimes(first));  // the first copy quits with its old reading of tableau 9

  const std::string bytes = readBytes(scratch.path() / "qxrscore" / "qxks32b" / "ksbestTime.dat");
  EXPECT_EQ(bytes.substr(5 * 25, 25), "\"00040ANNE            \"\r\n");
  EXPECT_EQ(bytes.substr(9 * 25, 25), "\"00030BOB             \"\r\n");
  EXPECT_EQ(bytes.substr(0, 25), kDefaultLine);
}

// The merge of two tables, tableau by tableau: the shorter time wins with its holder, and at the
// same time the record already there stays with its own; only the catalogue's tableaux are merged.
TEST(BestTimes, TheMergeKeepsTheShorterTimeAndAtATieTheRecordAlreadyThere) {
  struct Case {
    const char* what;
    int here;
    const char* hereHolder;
    int other;
    const char* otherHolder;
    int time;
    const char* holder;
  };
  const Case cases[] = {
      {"shorter in the other table", 50, "ANNE            ", 40, "BOB             ", 40,
       "BOB             "},
      {"shorter here", 40, "ANNE            ", 50, "BOB             ", 40, "ANNE            "},
      {"the same time", 40, "ANNE            ", 40, "BOB             ", 40, "ANNE            "},
      {"the same time, no holder here", 60, kNoHolder, 60, "BOB             ", 60, kNoHolder},
      {"no record here", kNoRecordTime, kNoHolder, 40, "BOB             ", 40, "BOB             "},
      {"no record there", 40, "ANNE            ", kNoRecordTime, kNoHolder, 40, "ANNE            "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Records here, other;
    here.bestTimes[7] = c.here;
    here.bestNames[7] = c.hereHolder;
    other.bestTimes[7] = c.other;
    other.bestNames[7] = c.otherHolder;
    // Beyond the count, the other table's better time is left out.
    other.bestTimes[9] = 1;
    other.bestNames[9] = "BOB             ";
    keepBetterRecords(here, other, 9);
    EXPECT_EQ(here.bestTimes[7], c.time);
    EXPECT_EQ(here.bestNames[7], c.holder);
    EXPECT_EQ(here.bestTimes[9], kNoRecordTime);
    EXPECT_EQ(here.bestNames[9], kNoHolder);
  }
}

// A time is a record only against every record known: the other copy's, found on the disk under
// the lock, counts as much as this run's. A record is the player's, on the disk at once; no record
// leaves the file as the other copy wrote it, and the run's table takes the better one found.
TEST(BestTimes, ATimeIsARecordOnlyAgainstTheRecordsOnTheDiskToo) {
  struct Case {
    const char* what;
    int onDisk;  // the other copy's time on tableau 7 (BOB), since this copy read the file
    int time;    // ANNE's
    bool record;
  };
  const Case cases[] = {
      {"a better time on the disk", 1, 3, false},
      {"the same time on the disk", 3, 3, false},
      {"a worse time on the disk", 5, 3, true},
      {"no record on the disk", kNoRecordTime, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    PlayerData anne = catalogueState();
    ASSERT_EQ(linesOf(prepareScoresFolder(anne, {scratch.path().string()})), "");
    ASSERT_EQ(linesOf(readBestTimes(anne)), "");
    anne.playerName = "ANNE";
    anne.bestTimes[7] = 10;  // as the tableau's deal leaves it: its allowance
    PlayerData bob = catalogueState();
    bob.dataFolder = anne.dataFolder;
    ASSERT_EQ(linesOf(readBestTimes(bob)), "");
    bob.bestTimes[7] = c.onDisk;
    bob.bestNames[7] = c.onDisk == kNoRecordTime ? kNoHolder : "BOB             ";
    ASSERT_TRUE(writeBestTimes(bob));
    const std::string before = readBytes(scratch.path() / "qxrscore/qxks32b/ksbestTime.dat");

    const BestTimeResult result = recordBestTime(anne, 7, c.time);
    EXPECT_EQ(result.record, c.record);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(linesOf(result.written.warnings), "");
    const std::string after = readBytes(scratch.path() / "qxrscore/qxks32b/ksbestTime.dat");
    if (c.record) {
      EXPECT_EQ(anne.bestTimes[7], c.time);
      EXPECT_EQ(anne.bestNames[7], "ANNE            ");
      EXPECT_EQ(after.substr(7 * 25, 25), "\"00003ANNE            \"\r\n");
    } else {
      EXPECT_EQ(anne.bestTimes[7], c.onDisk);
      EXPECT_EQ(anne.bestNames[7], "BOB             ");
      EXPECT_EQ(after, before);
    }
  }
}

// Without a name there is no record, and a time no better than the table in memory is none either:
// the disk is not even read then. A file that cannot be read leaves the decision to the table in
// memory, and the record is not written.
TEST(BestTimes, ARecordNeedsANameAndABetterTimeAndStaysInMemoryWhenTheFileCannotBeRead) {
  ScratchFolder scratch;
  PlayerData state = catalogueState();
  ASSERT_EQ(linesOf(prepareScoresFolder(state, {scratch.path().string()})), "");
  state.bestTimes[4] = 20;
  EXPECT_FALSE(recordBestTime(state, 4, 5).record) << "no name";
  state.playerName = "ANNE";
  EXPECT_FALSE(recordBestTime(state, 4, 20).record) << "the same time";
  EXPECT_EQ(state.bestNames[4], kNoHolder);
  const BestTimeResult first = recordBestTime(state, 4, 19);
  EXPECT_TRUE(first.record);
  EXPECT_TRUE(first.written);

  state.bestTimesInMemoryOnly = true;
  const BestTimeResult inMemory = recordBestTime(state, 4, 12);
  EXPECT_TRUE(inMemory.record);
  EXPECT_FALSE(inMemory.written);
  EXPECT_EQ(state.bestTimes[4], 12);
  EXPECT_EQ(readBytes(fs::path(state.dataFolder) / "ksbestTime.dat").substr(4 * 25, 25),
            "\"00019ANNE            \"\r\n");
}

// Two real processes, each a copy of the game with the table it read at start, setting records
// at the same moments: the lock keeps one copy's re-reading and writing whole, so the file ends
// with every record of both.
TEST(BestTimes, TwoProcessesWritingAtOnceLoseNoRecord) {
  ScratchFolder scratch;
  PlayerData start = catalogueState();
  ASSERT_EQ(linesOf(prepareScoresFolder(start, {scratch.path().string()})), "");
  constexpr int kRecordsEach = 40;
  pid_t copies[2];
  for (int copy = 0; copy < 2; ++copy) {
    copies[copy] = ::fork();
    ASSERT_GE(copies[copy], 0);
    if (copies[copy] == 0) {
      PlayerData state = catalogueState();
      state.dataFolder = start.dataFolder;
      bool all = readBestTimes(state).empty();
      for (int i = 0; i < kRecordsEach; ++i) {
        const int tableau = 2 * i + copy;  // the first copy the even ones, the second the odd
        state.bestTimes[tableau] = 100 + tableau;
        state.bestNames[tableau] = copy == 0 ? "ANNE            " : "BOB             ";
        all = writeBestTimes(state).done && all;
      }
      ::_exit(all ? 0 : 1);
    }
  }
  for (const pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  PlayerData read = catalogueState();
  read.dataFolder = start.dataFolder;
  ASSERT_EQ(linesOf(readBestTimes(read)), "");
  for (int tableau = 0; tableau < 2 * kRecordsEach; ++tableau) {
    EXPECT_EQ(read.bestTimes[tableau], 100 + tableau) << tableau;
    EXPECT_EQ(read.bestNames[tableau], tableau % 2 == 0 ? "ANNE            " : "BOB             ")
        << tableau;
  }
}

TEST(BestTimes, OnlyWholeLinesOfTheGameMakeABestTimesFile) {
  const std::pair<std::string, bool> cases[] = {
      {repeat(kDefaultLine, 400), true},
      {"\"00043ANNE            \"\r\n", true},
      {repeat(kDefaultLine, 401), true},
      {repeat(kDefaultLine, 402), false},
      {"", false},
      {"\"00043ANNE            \"\n", false},
      {"\"0004xANNE            \"\r\n", false},
      {"someone else's 27 bytes...\n", false},
      {repeat(kDefaultLine, 3) + "\"00043ANNE", false},
  };
  for (const auto& [bytes, valid] : cases) {
    EXPECT_EQ(isBestTimesFile(bytes), valid) << bytes.substr(0, 40);
  }
}

// A best-times file far larger than any the game writes is damaged, whatever it holds: it is not
// read (a 1 GB file would cost seconds and gigabytes at every start) and never replaced.
TEST(BestTimes, AFileOverTheBoundIsRefusedAndKept) {
  ScratchFolder scratch;
  const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
  fs::create_directories(scores);
  const std::string huge =
      repeat("\"00043ANNE            \"\r\n", 401) + std::string(64 * 1024, ' ');
  writeBytes(scores / "ksbestTime.dat", huge);
  PlayerData state = catalogueState();
  std::string said = linesOf(prepareScoresFolder(state, {scratch.path().string()}));
  said += linesOf(readBestTimes(state));
  EXPECT_FALSE(writeBestTimes(state));
  EXPECT_TRUE(state.bestTimesInMemoryOnly);
  EXPECT_EQ(state.bestTimes[0], kNoRecordTime) << "nothing was read from it";
  EXPECT_EQ(readBytes(scores / "ksbestTime.dat"), huge);
  EXPECT_NE(said.find(std::make_error_code(std::errc::file_too_large).message()), std::string::npos)
      << said;
}

// Temporary files of a copy killed in the middle of a write go at the next start; those of a
// copy still running, and every other file, stay.
TEST(BestTimes, TemporaryFilesOfAGoneCopyAreRemovedAtStart) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  ScratchFolder scratch;
  const fs::path scores = scratch.path() / "qxrscore" / "qxks32b";
  fs::create_directories(scores);
  const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
  const std::pair<std::string, bool> files[] = {
      {".ksbestTime.dat." + dead + "-3.tmp", false},
      {".Zoe.sks." + dead + "-0.tmp", false},
      {".Zoe.sks." + alive + "-1.tmp", true},
      {".Zoe.sks." + std::to_string(::getpid()) + "-2.tmp", true},
      {"Zoe.sks", true},
      {".Zoe.sks.abc-1.tmp", true},
      {"notes." + dead + "-1.tmp", true},
  };
  for (const auto& [name, stays] : files) writeBytes(scores / name, "x");
  PlayerData state = catalogueState();
  EXPECT_EQ(linesOf(prepareScoresFolder(state, {scratch.path().string()})), "");
  for (const auto& [name, stays] : files) {
    EXPECT_EQ(fs::exists(scores / name), stays) << name;
  }
}

// A temporary file of a copy running under another account, which this one may not signal, may be
// that copy's write under way: it stays, and only the file of a copy that is gone goes. The
// superuser may signal any process, so the test takes the rights of an account of no one's in a
// child process of its own, beside the test's process, which it then may not signal.
TEST(BestTimes, TemporaryFilesOfACopyThatMayNotBeSignalledStay) {
  constexpr uid_t kNobody = 65534;
  pid_t running = ::getpid();
  if (::getuid() != 0) {
    running = 1;  // the system's first process, when it is not this account's
    if (::kill(running, 0) == 0 || errno != EPERM) {
      GTEST_SKIP() << "every process here may be signalled by this account";
    }
  }
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  ScratchFolder scratch;
  fs::permissions(scratch.path(), fs::perms::all);  // the other account removes files there
  const std::string others = ".Zoe.sks." + std::to_string(running) + "-1.tmp";
  const std::string gones = ".Zoe.sks." + std::to_string(gone) + "-2.tmp";
  writeBytes(scratch.path() / others, "x");
  writeBytes(scratch.path() / gones, "x");
  const testing::ChildRun run = testing::runInChild(
      [] { return ::getuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0); },
      [&] {
        const bool mayNotSignal = ::kill(running, 0) != 0 && errno == EPERM;
        return std::to_string(system::removeLeftoverTemporaries(scratch.folder())) +
               (mayNotSignal ? " removed, the running copy may not be signalled" : "");
      });
  ASSERT_TRUE(run.prepared) << "no account of no one's to take";
  ASSERT_TRUE(run.finished) << run.errorOutput;
  EXPECT_EQ(run.result, "1 removed, the running copy may not be signalled");
  EXPECT_TRUE(fs::exists(scratch.path() / others));
  EXPECT_FALSE(fs::exists(scratch.path() / gones));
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
  // A relative HOME means nothing either: the account's own home folder is taken.
  ::setenv("HOME", "relative/home", 1);
  const passwd* account = ::getpwuid(::getuid());
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(userScoresPaths().dataHome, std::string(account->pw_dir) + "/.local/share");

  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace kestrano
