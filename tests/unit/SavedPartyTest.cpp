// Saved parties: the exact file, a faithful reload, and every file that cannot be loaded.
#include "files/SavedParty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "files/FileList.h"
#include "files/NameRules.h"
#include "rules/Progression.h"
#include "support/FileSizeLimit.h"
#include "support/RightsBind.h"
#include "support/ScratchFolder.h"
#include "support/WarningLines.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

PlayerData partyState(const std::string& dataFolder, const std::string& partyName) {
  PlayerData state;
  state.layoutCount = 400;
  state.dataFolder = dataFolder;
  state.partyName = partyName;
  return state;
}

TEST(SavedParty, PaulsPartyIsWrittenLineForLine) {
  ScratchFolder scratch;
  PlayerData state = partyState(scratch.folder(), "Partie de Paul");
  state.playerName = "PAUL";
  state.partySolved[2] = true;
  state.partySolved[399] = true;
  ASSERT_TRUE(saveParty(state));

  std::string expected = "\"PAUL\"\r\n";
  for (int t = 0; t < 400; ++t) {
    expected += (t == 2 || t == 399) ? "#TRUE#\r\n" : "#FALSE#\r\n";
  }
  EXPECT_EQ(readBytes(scratch.path() / "Partie de Paul.sks"), expected);
  EXPECT_EQ(testing::entryCount(scratch.path()), 1);
}

TEST(SavedParty, ThePlayerNameLineStaysOneQuotedItem) {
  struct Case {
    std::string playerName;
    std::string firstLine;
  };
  const Case cases[] = {
      {"", "\"\"\r\n"},
      {"DUPONT, JEAN", "\"DUPONT, JEAN\"\r\n"},
      {"O\"NEIL", "\"O'NEIL\"\r\n"},  // a quote would end the name early
  };
  for (const auto& c : cases) {
    PlayerData state = partyState("", "x");
    state.layoutCount = 1;
    state.playerName = c.playerName;
    EXPECT_EQ(formatParty(state), c.firstLine + "#FALSE#\r\n") << c.playerName;
  }
}

TEST(SavedParty, ReloadGivesBackTheSameParty) {
  ScratchFolder scratch;
  PlayerData saved = partyState(scratch.folder(), "\xC9t\xE9 2024");  // Été 2024
  saved.playerName = "\xC9LODIE, JR";                                 // ÉLODIE, JR
  std::mt19937 random(7);
  for (int t = 0; t < 400; ++t) {
    saved.partySolved[t] = random() % 2 == 0;
  }
  ASSERT_TRUE(saveParty(saved));
  EXPECT_TRUE(fs::exists(scratch.path() / "\xC3\x89t\xC3\xA9 2024.sks"));

  PlayerData loaded = partyState(scratch.folder(), saved.partyName);
  loaded.partySolved.fill(true);
  ASSERT_TRUE(loadParty(loaded));
  EXPECT_EQ(loaded.playerName, saved.playerName);
  for (int t = 0; t < 400; ++t) {
    EXPECT_EQ(loaded.partySolved[t], saved.partySolved[t]) << t;
  }
}

TEST(SavedParty, FilesThatCannotBeLoadedStartThePartyAfresh) {
  struct Case {
    const char* what;
    std::string bytes;
    bool loaded;
    std::string playerName;
    bool flag0, flag1, flag5;  // tableau 5 was solved in memory before the load
  };
  std::string tooMany = "\"ZOE\"\r\n";
  for (int t = 0; t < 402; ++t) {
    tooMany += "#TRUE#\r\n";
  }
  const Case cases[] = {
      {"an empty file", "", false, "AVANT", false, false, false},
      {"a bad flag line", "\"ZOE\"\r\n#TRUE#\r\n#MAYBE#\r\n", false, "ZOE", false, false, false},
      {"a flag in small letters", "\"ZOE\"\r\n#true#\r\n", false, "ZOE", false, false, false},
      {"an empty flag line", "\"ZOE\"\r\n#TRUE#\r\n\r\n#TRUE#\r\n", false, "ZOE", false, false,
       false},
      {"more than 401 flag lines", tooMany, false, "ZOE", false, false, false},
      {"fewer flags than tableaux", "\"ZOE\"\r\n#TRUE#\r\n#FALSE#\r\n", true, "ZOE", true, false,
       true},
      {"lines ending in LF alone", "\"ZOE\"\n#FALSE#\n#TRUE#\n", true, "ZOE", false, true, true},
      {"blank lines after the last flag", "\"ZOE\"\r\n#TRUE#\r\n#FALSE#\r\n\r\n\n", true, "ZOE",
       true, false, true},
      {"a last line without its end", "\"ZOE\"\r\n#TRUE#", true, "ZOE", true, false, true},
      {"two quotes for the name", "\"\"\r\n#TRUE#\r\n", true, "", true, false, true},
      {"the name line alone", "\"ZOE\"\r\n", true, "ZOE", false, false, true},
      {"a name never closed", "\"ZO", true, "ZO", false, false, true},
      {"bytes of another file", std::string("\x89PNG\r\n\x1a\n\0\0", 10), false, "\x89PNG", false,
       false, false},
  };
  for (const auto& c : cases) {
    PlayerData state = partyState("", "x");
    state.playerName = "AVANT";
    state.partySolved[5] = true;
    state.partySolved[399] = true;
    EXPECT_EQ(loadPartyFrom(c.bytes, state), c.loaded) << c.what;
    EXPECT_EQ(state.playerName, c.playerName) << c.what;
    EXPECT_EQ(state.partySolved[0], c.flag0) << c.what;
    EXPECT_EQ(state.partySolved[1], c.flag1) << c.what;
    EXPECT_EQ(state.partySolved[5], c.flag5) << c.what;
    EXPECT_EQ(state.partySolved[399], c.flag5) << c.what;
  }
}

// A party of the whole catalogue is a name line and a flag line for each of its 400 tableaux: 401
// lines. The flags fill the 401 slots of the party's table at most (one more than the catalogue
// holds), so a file may hold one flag line more and still load; a flag for a slot beyond the table
// is damage.
TEST(SavedParty, AFileHoldsAFlagForEverySlotOfTheTableAndNoMore) {
  struct Case {
    int flags;     // flag lines after the name line, every one "#TRUE#"
    bool loaded;   // and is a party file a save may write through a link
    bool slot400;  // the slot after the catalogue's last tableau is solved
  };
  const Case cases[] = {
      {399, true, false},
      {400, true, false},  // the 401 lines a save writes for the catalogue
      {401, true, true},
      {402, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << 1 + c.flags << " lines");
    std::string bytes = "\"ZOE\"\r\n";
    for (int t = 0; t < c.flags; ++t) bytes += "#TRUE#\r\n";
    PlayerData state = partyState("", "x");
    EXPECT_EQ(loadPartyFrom(bytes, state), c.loaded);
    EXPECT_EQ(isPartyFile(bytes), c.loaded);
    EXPECT_EQ(state.partySolved[0], c.loaded);
    EXPECT_EQ(state.partySolved[398], c.loaded);
    EXPECT_EQ(state.partySolved[399], c.loaded && c.flags >= 400);
    EXPECT_EQ(state.partySolved[400], c.slot400);
  }
  // The party of every tableau solved, saved and loaded again through its file: 401 lines, every
  // tableau solved, and the party ends there.
  ScratchFolder scratch;
  PlayerData saved = partyState(scratch.folder(), "Toutes");
  saved.playerName = "ZOE";
  saved.partySolved.fill(true);
  ASSERT_TRUE(saveParty(saved));
  const std::string bytes = readBytes(scratch.path() / "Toutes.sks");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 401);
  PlayerData loaded = partyState(scratch.folder(), "Toutes");
  ASSERT_TRUE(loadParty(loaded));
  EXPECT_TRUE(allTableauxSolved(loaded));
  EXPECT_EQ(loaded.damagedPartyFile, "");
}

// A damaged party loads as an empty one; the save that first replaces its file keeps the old
// file beside it, under a name that no list of parties shows and no save writes.
TEST(SavedParty, ADamagedFileIsKeptAsideBeforeTheFirstSaveReplacesIt) {
  const std::string damaged = "\"ZOE\"\r\n#TRUE#\r\n#MAYBE#\r\n";
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "Zoe.sks";
  writeBytes(file, damaged);
  writeBytes(scratch.path() / "Zoe.sks.damaged", "kept before");  // a name already taken

  PlayerData state = partyState(scratch.folder(), "Zoe");
  EXPECT_FALSE(loadParty(state));
  EXPECT_FALSE(state.partySolved[0]);
  state.partySolved[7] = true;
  ASSERT_TRUE(saveParty(state));
  EXPECT_EQ(readBytes(scratch.path() / "Zoe.sks.damaged.2"), damaged);
  EXPECT_EQ(readBytes(scratch.path() / "Zoe.sks.damaged"), "kept before");
  EXPECT_EQ(readBytes(file), formatParty(state));

  // Kept once: the next save replaces the file as any other.
  state.partySolved[8] = true;
  ASSERT_TRUE(saveParty(state));
  EXPECT_EQ(readBytes(file), formatParty(state));
  EXPECT_FALSE(fs::exists(scratch.path() / "Zoe.sks.damaged.3"));

  FileList parties(scratch.folder(), kPartyPattern);
  parties.refresh();
  EXPECT_EQ(parties.entries(), std::vector<std::string>{"Zoe.sks"});
}

// A party file that stands but cannot be read, or is damaged, is kept aside before the first save
// replaces it; where it cannot be kept (every name for it taken), it is not replaced either, and
// the next save tries again.
TEST(SavedParty, AFileThatCannotBeLoadedIsReplacedOnlyOnceKeptAside) {
  struct Case {
    const char* what;
    std::string bytes;
    bool readable;
  };
  const Case cases[] = {
      {"a file without read rights", "\"ZOE\"\r\n#TRUE#\r\n", false},
      {"a damaged file", "\"ZOE\"\r\n#TRUE#\r\n#MAYBE#\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "Zoe.sks";
    writeBytes(file, c.bytes);
    if (!c.readable) fs::permissions(file, fs::perms::none);
    // Every name the file could be kept under is taken.
    writeBytes(scratch.path() / "Zoe.sks.damaged", "kept before");
    for (int n = 2; n <= 1000; ++n) {
      writeBytes(scratch.path() / ("Zoe.sks.damaged." + std::to_string(n)), "kept before");
    }
    PlayerData state = partyState(scratch.folder(), "Zoe");
    state.partySolved[0] = true;
    const auto readAll = [](const fs::path& path) {
      const auto rights = fs::status(path).permissions();
      fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
      const std::string bytes = readBytes(path);
      fs::permissions(path, rights);
      return bytes;
    };
    const testing::RightsBind rightsBind;  // no read rights stop the superuser too
    EXPECT_FALSE(loadParty(state));
    EXPECT_FALSE(state.partySolved[0]);
    state.partySolved[7] = true;
    const Written refused = saveParty(state);
    EXPECT_FALSE(refused);
    EXPECT_NE(testing::linesOf(refused.warnings).find("Zoe"), std::string::npos);
    EXPECT_TRUE(readAll(file) == c.bytes) << "not replaced";

    // A name comes free: the next save keeps the file there, then replaces it.
    fs::remove(scratch.path() / "Zoe.sks.damaged.500");
    const Written saved = saveParty(state);
    ASSERT_TRUE(saved);
    EXPECT_NE(testing::linesOf(saved.warnings).find("Zoe.sks.damaged.500"), std::string::npos)
        << "the player is told where the file was kept";
    EXPECT_TRUE(readAll(scratch.path() / "Zoe.sks.damaged.500") == c.bytes) << "kept aside";
    PlayerData reloaded = partyState(scratch.folder(), "Zoe");
    EXPECT_TRUE(loadParty(reloaded)) << "the saved party loads again";
    EXPECT_TRUE(reloaded.partySolved[7]);
  }
}

TEST(SavedParty, OnlyAFileWithSomethingInItIsKeptAside) {
  struct Case {
    const char* what;
    std::string bytes;
    bool kept;
  };
  const Case cases[] = {
      {"a damaged file", "\"ZOE\"\r\n#PEUT-ETRE#\r\n", true},
      {"an empty file that only reserves the name", "", false},
      {"a whole party", "\"ZOE\"\r\n#TRUE#\r\n", false},
  };
  for (const Case& c : cases) {
    ScratchFolder scratch;
    writeBytes(scratch.path() / "Zoe.sks", c.bytes);
    PlayerData state = partyState(scratch.folder(), "Zoe");
    loadParty(state);
    ASSERT_TRUE(saveParty(state)) << c.what;
    EXPECT_EQ(fs::exists(scratch.path() / "Zoe.sks.damaged"), c.kept) << c.what;
  }
}

// A party file may be a link the player made (to a synced folder, say). The save writes through
// it only into a party file; a damaged one is kept as a plain copy of what was read, never as a
// second link to what the link leads to; and nothing is ever made or written outside the folder.
TEST(SavedParty, ALinkIsFollowedOnlyToAPartyFile) {
  const std::string outsideParty = "\"MARC\"\r\n#TRUE#\r\n#FALSE#\r\n";
  const std::string notes = "someone else's\nnotes: 27 bytes\n";
  struct Case {
    const char* what;
    std::optional<std::string> outside;  // what the link leads to holds; nothing: it is missing
    bool loads;
    bool throughTheLink;  // the save lands in the outside file, and the link stays
    std::optional<std::string> keptAside;
  };
  const Case cases[] = {
      {"a link to a party", outsideParty, true, true, std::nullopt},
      {"a link to another file", notes, false, false, notes},
      {"a link that leads nowhere", std::nullopt, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    fs::create_directory(scratch.path() / "scores");
    const fs::path outside = scratch.path() / "elsewhere.txt";
    if (c.outside) writeBytes(outside, *c.outside);
    const fs::path file = scratch.path() / "scores" / "Link.sks";
    fs::create_symlink("../elsewhere.txt", file);

    PlayerData state = partyState((scratch.path() / "scores").string() + "/", "Link");
    EXPECT_EQ(loadParty(state), c.loads);
    state.playerName = "ANNE";
    state.partySolved[3] = true;
    ASSERT_TRUE(saveParty(state));

    EXPECT_EQ(readBytes(file), formatParty(state));
    EXPECT_EQ(fs::is_symlink(file), c.throughTheLink);
    if (c.throughTheLink) {
      EXPECT_EQ(readBytes(outside), formatParty(state));
    } else if (c.outside) {
      EXPECT_EQ(readBytes(outside), *c.outside) << "the outside file is left alone";
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "nothing is made outside";
    }
    const fs::path aside = scratch.path() / "scores" / "Link.sks.damaged";
    EXPECT_EQ(fs::exists(fs::symlink_status(aside)), c.keptAside.has_value());
    if (c.keptAside) {
      EXPECT_FALSE(fs::is_symlink(aside)) << "a copy, not a second link";
      EXPECT_EQ(readBytes(aside), *c.keptAside);
    }
  }
}

// A file far larger than any party is damaged, even one that would read as a party (blank lines
// after the last flag end a party file): it is kept aside whole, unread, and the save writes a
// fresh party in its place.
TEST(SavedParty, AFileOverTheBoundIsDamagedAndKeptAside) {
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "Grosse.sks";
  std::string huge = "\"ZOE\"\r\n#TRUE#\r\n";
  while (huge.size() < 64 * 1024) huge += "\r\n";
  writeBytes(file, huge);
  PlayerData state = partyState(scratch.folder(), "Grosse");
  state.partySolved[5] = true;
  EXPECT_FALSE(loadParty(state));
  EXPECT_FALSE(state.partySolved[5]);
  EXPECT_EQ(state.damagedPartyFile, file.string());
  ASSERT_TRUE(saveParty(state));
  EXPECT_EQ(readBytes(scratch.path() / "Grosse.sks.damaged"), huge);
  EXPECT_EQ(readBytes(file), formatParty(state));
}

TEST(SavedParty, AMissingFileKeepsThePlayerAndClearsTheFlags) {
  ScratchFolder scratch;
  PlayerData state = partyState(scratch.folder(), "Absente");
  state.playerName = "ANNE";
  state.partySolved[12] = true;
  EXPECT_FALSE(loadParty(state));
  EXPECT_EQ(state.playerName, "ANNE");
  EXPECT_FALSE(state.partySolved[12]);
}

TEST(SavedParty, ANameThatLeavesTheScoresFolderIsNeverUsed) {
  ScratchFolder scratch;
  fs::create_directory(scratch.path() / "scores");
  writeBytes(scratch.path() / "outside.sks", "\"MALLORY\"\r\n#TRUE#\r\n");

  PlayerData state = partyState((scratch.path() / "scores").string() + "/", "../outside");
  state.playerName = "ANNE";
  EXPECT_FALSE(loadParty(state));
  EXPECT_EQ(state.playerName, "ANNE");
  EXPECT_FALSE(state.partySolved[0]);

  EXPECT_FALSE(saveParty(state));
  EXPECT_FALSE(createPartyFile(state.dataFolder, state.partyName));
  EXPECT_EQ(readBytes(scratch.path() / "outside.sks"), "\"MALLORY\"\r\n#TRUE#\r\n");
}

TEST(SavedParty, AFailedSaveLeavesTheGameGoing) {
  ScratchFolder scratch;
  fs::create_directory(scratch.path() / "Bloquee.sks");  // a folder where the file should go
  PlayerData state = partyState(scratch.folder(), "Bloquee");
  EXPECT_FALSE(saveParty(state));
  EXPECT_TRUE(fs::is_directory(scratch.path() / "Bloquee.sks"));
  EXPECT_EQ(testing::entryCount(scratch.path()), 1);
}

TEST(SavedParty, AReadOnlyFolderKeepsTheSavedParty) {
  ScratchFolder scratch;
  PlayerData state = partyState(scratch.folder(), "Lecture");
  state.playerName = "ANNE";
  ASSERT_TRUE(saveParty(state));
  const std::string before = readBytes(scratch.path() / "Lecture.sks");
  fs::permissions(scratch.path(), fs::perms::owner_read | fs::perms::owner_exec);
  state.partySolved[0] = true;
  // Under a file-size limit as well: the permission bits do not stop the superuser.
  const auto run =
      testing::runWithFileSizeLimit([&] { return saveParty(state) ? "saved" : "refused"; });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.result, "refused");
  EXPECT_EQ(readBytes(scratch.path() / "Lecture.sks"), before);
  EXPECT_EQ(testing::entryCount(scratch.path()), 1)
      << "no temporary file may be left beside the party";
}

TEST(SavedParty, ANewPartyFileReservesItsName) {
  ScratchFolder scratch;
  EXPECT_TRUE(createPartyFile(scratch.folder(), "Ma partie"));
  EXPECT_EQ(fs::file_size(scratch.path() / "Ma partie.sks"), 0u);
  EXPECT_FALSE(createPartyFile(scratch.folder(), "Ma partie"));
  EXPECT_FALSE(createPartyFile(scratch.folder(), ""));
}

// Why a name's file cannot be made tells a taken or unusable name from a folder that takes no
// new file, which the player is told apart.
TEST(SavedParty, ANewPartyFileSaysWhyItCannotBeMade) {
  ScratchFolder scratch;
  std::error_code error;
  ASSERT_TRUE(createPartyFile(scratch.folder(), "Ma partie", error));
  EXPECT_FALSE(error);
  EXPECT_FALSE(createPartyFile(scratch.folder(), "Ma partie", error));
  EXPECT_EQ(error, std::errc::file_exists);
  EXPECT_FALSE(createPartyFile(scratch.folder(), "a/b", error));
  EXPECT_EQ(error, std::errc::invalid_argument);
  EXPECT_FALSE(createPartyFile(scratch.folder() + "ailleurs/", "Soir", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  fs::permissions(scratch.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const testing::RightsBind rightsBind;  // the superuser makes files whatever the bits
  EXPECT_FALSE(createPartyFile(scratch.folder(), "Soir", error));
  EXPECT_EQ(error, std::errc::permission_denied);
}

// A first save that failed takes back the name's empty file, and nothing else that stands there.
TEST(SavedParty, OnlyTheEmptyFileThatReservedANameIsTakenBack) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> make;
    bool takenBack;
  };
  const Case cases[] = {
      {"the empty file of the name", [](const fs::path& f) { writeBytes(f, ""); }, true},
      {"a saved party", [](const fs::path& f) { writeBytes(f, "\"ANNE\"\r\n#TRUE#\r\n"); }, false},
      {"a link to an empty file",
       [](const fs::path& f) {
         writeBytes(f.parent_path() / "ailleurs", "");
         fs::create_symlink("ailleurs", f);
       },
       false},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "Soir.sks";
    c.make(file);
    releasePartyFile(scratch.folder(), "Soir");
    EXPECT_EQ(!fs::exists(fs::symlink_status(file)), c.takenBack);
  }
  ScratchFolder scratch;
  releasePartyFile(scratch.folder(), "Soir");  // nothing there: nothing done
  EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace kestrano
