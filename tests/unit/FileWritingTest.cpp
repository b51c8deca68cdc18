// Safe replacement of the player's files: a failed write never damages the previous file, and a
// write goes through a link only into a file of the game's own.
#include "files/FileWriting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"
#include "system/FileLinks.h"
#include "system/FileReading.h"
#include "system/FileReplacement.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::entryCount;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

TEST(FileIo, ReplacesTheOldFileWhole) {
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "records.dat";
  writeBytes(file, std::string(5000, 'x'));
  ASSERT_TRUE(writeFileAtomically(file.string(), "short"));
  EXPECT_EQ(readBytes(file), "short");
  EXPECT_EQ(entryCount(scratch.path()), 1);
}

// The file-size limit makes a write fail part-way, as a full disk would, even for the superuser.
TEST(FileIo, AWriteThatFailsPartWayLeavesTheOldFile) {
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "records.dat";
  writeBytes(file, "old records");

  bool written = true;
  {
    const testing::FileSizeLimit limit;
    ASSERT_TRUE(limit.set());
    written = writeFileAtomically(file.string(), std::string(10000, 'n'));
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(readBytes(file), "old records");
  EXPECT_EQ(entryCount(scratch.path()), 1) << "the half-written file must be removed";
}

TEST(FileIo, AFolderInTheWayIsAFailureNotACrash) {
  ScratchFolder scratch;
  fs::create_directory(scratch.path() / "records.dat");
  EXPECT_FALSE(writeFileAtomically((scratch.path() / "records.dat").string(), "bytes"));
  EXPECT_TRUE(fs::is_directory(scratch.path() / "records.dat"));
  EXPECT_EQ(entryCount(scratch.path()), 1);
  EXPECT_FALSE(system::readWholeFile((scratch.path() / "records.dat").string()));
  EXPECT_FALSE(writeFileAtomically((scratch.path() / "missing" / "records.dat").string(), "x"));
}

TEST(FileIo, AFileNameWithoutFolderIsInTheCurrentFolder) {
  ScratchFolder scratch;
  const fs::path before = fs::current_path();
  fs::current_path(scratch.path());
  const bool written = writeFileAtomically("records.dat", "here");
  fs::current_path(before);
  EXPECT_TRUE(written);
  EXPECT_EQ(readBytes(scratch.path() / "records.dat"), "here");
  EXPECT_EQ(entryCount(scratch.path()), 1);
}

// Sets the file-making mask for one test, so the bits a new file gets are known.
class UmaskFor {
 public:
  explicit UmaskFor(mode_t mask) : saved_(::umask(mask)) {}
  ~UmaskFor() { ::umask(saved_); }
  UmaskFor(const UmaskFor&) = delete;
  UmaskFor& operator=(const UmaskFor&) = delete;

 private:
  mode_t saved_;
};

mode_t permissionBits(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
  return info.st_mode & 07777;
}

// A replaced file keeps its permission bits, but one its owner could not read: what is written is
// to be read back.
TEST(FileIo, AReplacedFileKeepsItsPermissionBitsAndItsOwnerReadsIt) {
  const UmaskFor mask(022);  // a new file would get 0644
  struct Case {
    mode_t before, after;
  };
  const Case cases[] = {
      {0600, 0600}, {0640, 0640}, {0604, 0604}, {0660, 0660}, {0400, 0400},
      {0755, 0755}, {0000, 0400}, {0200, 0600}, {0044, 0444},
  };
  for (const Case& c : cases) {
    ScratchFolder scratch;
    const fs::path file = scratch.path() / "records.dat";
    writeBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
    ASSERT_TRUE(writeFileAtomically(file.string(), "new")) << std::oct << c.before;
    EXPECT_EQ(readBytes(file), "new") << std::oct << c.before;
    EXPECT_EQ(permissionBits(file), c.after) << std::oct << c.before;
    EXPECT_EQ(entryCount(scratch.path()), 1) << std::oct << c.before;
  }
  ScratchFolder scratch;
  const fs::path fresh = scratch.path() / "fresh.dat";
  ASSERT_TRUE(writeFileAtomically(fresh.string(), "new"));
  EXPECT_EQ(permissionBits(fresh), 0644u) << "a new file is made as the umask says";
}

// The files of the kind these tests write start with "records"; a file over 64 bytes is none.
bool startsWithRecords(std::string_view bytes) {
  return bytes.rfind("records", 0) == 0;
}
constexpr FileKind kRecordsKind{64, startsWithRecords};

// A player who keeps the records elsewhere through a link keeps the link, and the file it leads to
// is written; a link to anything else is replaced by a plain file and what it led to is left
// alone, never written, made or truncated.
TEST(FileIo, ALinkIsWrittenThroughOnlyIntoAFileOfTheGamesOwn) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // link in the scratch folder, text
    std::optional<std::string> target;  // what "kept/records.dat" holds; nothing: missing
    FileKind kind;
    bool throughTheLink;
  };
  const std::string big = "records" + std::string(64, '.');
  // "kept/records.dat" is the file every link finally leads to; "scores/records.dat" is written.
  const Case cases[] = {
      {"a relative link to another folder",
       {{"scores/records.dat", "../kept/records.dat"}},
       "records of old",
       kRecordsKind,
       true},
      {"an absolute link",
       {{"scores/records.dat", "@/kept/records.dat"}},
       "records of old",
       kRecordsKind,
       true},
      {"a chain of two links",
       {{"scores/records.dat", "other.dat"}, {"scores/other.dat", "../kept/records.dat"}},
       "records of old",
       kRecordsKind,
       true},
      {"a link to a file of another kind",
       {{"scores/records.dat", "../kept/records.dat"}},
       "someone else's notes",
       kRecordsKind,
       false},
      {"a link to an empty file",
       {{"scores/records.dat", "../kept/records.dat"}},
       "",
       kRecordsKind,
       false},
      {"a link to a file too large to be the game's",
       {{"scores/records.dat", "../kept/records.dat"}},
       big,
       kRecordsKind,
       false},
      {"a link that leads nowhere",
       {{"scores/records.dat", "../kept/records.dat"}},
       std::nullopt,
       kRecordsKind,
       false},
      {"a link that leads to itself",
       {{"scores/records.dat", "records.dat"}},
       "records of old",
       kRecordsKind,
       false},
      {"a write that names no kind of file",
       {{"scores/records.dat", "../kept/records.dat"}},
       "records of old",
       FileKind{},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder scratch;
    fs::create_directory(scratch.path() / "scores");
    fs::create_directory(scratch.path() / "kept");
    const fs::path target = scratch.path() / "kept" / "records.dat";
    if (c.target) {
      writeBytes(target, *c.target);
      ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    }
    for (const auto& [link, text] : c.links) {
      // A leading '@' stands for the scratch folder, which is only known now.
      fs::create_symlink(text[0] == '@' ? scratch.path().string() + (text + 1) : text,
                         scratch.path() / link);
    }

    const fs::path written = scratch.path() / "scores" / "records.dat";
    std::error_code error;
    ASSERT_TRUE(writeFileAtomically(written.string(), "records new", error, c.kind))
        << error.message();
    EXPECT_EQ(readBytes(written), "records new");
    EXPECT_EQ(fs::is_symlink(written), c.throughTheLink);
    if (c.throughTheLink) {
      EXPECT_EQ(readBytes(target), "records new");
      EXPECT_EQ(permissionBits(target), 0600u);
    } else if (c.target) {
      EXPECT_EQ(readBytes(target), *c.target) << "what the link led to is left alone";
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "nothing is made where it led";
    }
    EXPECT_EQ(entryCount(scratch.path() / "kept"), c.target ? 1 : 0) << "no temporary file left";
    EXPECT_EQ(entryCount(scratch.path() / "scores"), static_cast<int>(c.links.size()));
  }
}

// Each link of a chain is read from the folder of the link that names it, as the system reads
// it: the second link below lies in another folder than the first, and read from the first one's
// folder it would lead to another file of the game's own, which must stay as it is.
TEST(FileIo, AChainOfLinksAcrossFoldersIsFollowedFromEachLinksOwnFolder) {
  ScratchFolder scratch;
  for (const char* folder : {"scores", "synced/parties", "synced/kept", "kept"}) {
    fs::create_directories(scratch.path() / folder);
  }
  const fs::path written = scratch.path() / "scores" / "records.dat";
  const fs::path hop = scratch.path() / "synced" / "parties" / "records.dat";
  const fs::path target = scratch.path() / "synced" / "kept" / "records.dat";
  const fs::path elsewhere = scratch.path() / "kept" / "records.dat";  // "../kept" from scores/
  fs::create_symlink("../synced/parties/records.dat", written);
  fs::create_symlink("../kept/records.dat", hop);
  writeBytes(target, "records of old");
  writeBytes(elsewhere, "records of another");

  std::error_code error;
  ASSERT_TRUE(writeFileAtomically(written.string(), "records new", error, kRecordsKind))
      << error.message();
  EXPECT_EQ(readBytes(target), "records new");
  EXPECT_EQ(readBytes(elsewhere), "records of another");
  EXPECT_TRUE(fs::is_symlink(written));
  EXPECT_TRUE(fs::is_symlink(hop));
  std::string found;
  ASSERT_TRUE(system::finalTarget(written.string(), found, error));
  EXPECT_TRUE(fs::equivalent(found, target)) << found;
}

TEST(FileIo, ReadingSaysWhyNothingCameBack) {
  ScratchFolder scratch;
  writeBytes(scratch.path() / "records.dat", std::string("a\0b", 3));
  fs::create_directory(scratch.path() / "folder.dat");
  ASSERT_EQ(::mkfifo((scratch.path() / "pipe.dat").c_str(), 0600), 0);
  fs::create_symlink("gone.dat", scratch.path() / "nowhere.dat");
  struct Case {
    const char* name;
    bool read;
    bool missing;
  };
  const Case cases[] = {
      {"records.dat", true, false}, {"gone.dat", false, true},  {"nowhere.dat", false, true},
      {"folder.dat", false, false}, {"pipe.dat", false, false},
  };
  for (const auto& c : cases) {
    std::error_code error;
    const auto bytes = system::readWholeFile((scratch.path() / c.name).string(), error);
    EXPECT_EQ(bytes.has_value(), c.read) << c.name;
    EXPECT_EQ(static_cast<bool>(error), !c.read) << c.name;
    EXPECT_EQ(error == std::errc::no_such_file_or_directory, c.missing) << c.name;
  }
  EXPECT_EQ(system::readWholeFile((scratch.path() / "records.dat").string()),
            std::string("a\0b", 3));
}

TEST(FileIo, NewEmptyFileRefusesATakenName) {
  ScratchFolder scratch;
  const std::string file = (scratch.path() / "Partie.sks").string();
  EXPECT_TRUE(system::createNewEmptyFile(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  writeBytes(file, "kept");
  EXPECT_FALSE(system::createNewEmptyFile(file));
  EXPECT_EQ(readBytes(file), "kept");
}

}  // namespace
}  // namespace kestrano
