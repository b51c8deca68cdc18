// Safe replacement of the player's files: a failed write never damages the previous file.
#include "party/FileIo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Counts every entry of the folder, files and subfolders alike, so a count of one after a write
// shows that no temporary file was left beside the target; directory_iterator never yields "." or
// "..".
int entryCount(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileIo, ReplacesTheOldFileWhole) {
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "records.dat";
  // The old file is 5000 bytes, far longer than the five written next, so reading back exactly
  // "short" shows the file was replaced whole; writing over it in place would leave the old tail
  // behind.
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

  rlimit saved{};
  // The current limits are saved first so they can be put back right after the write, before any
  // expectation runs.
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered: 1000 bytes, well under the 10000 written, so the write must
  // stop part-way.
  small.rlim_cur = 1000;
  // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, the write
  // fails with EFBIG instead. The handler is set before the limit is lowered and restored after
  // the limit, so the signal never meets the default handler.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = writeFileAtomically(file.string(), std::string(10000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(readBytes(file), "old records");
  EXPECT_EQ(entryCount(scratch.path()), 1) << "the half-written file must be removed";
}

TEST(FileIo, AFolderInTheWayIsAFailureNotACrash) {
  ScratchFolder scratch;
  // A folder holding the target's name makes the write fail, and the folder must still be there
  // afterwards, not removed or replaced.
  fs::create_directory(scratch.path() / "records.dat");
  EXPECT_FALSE(writeFileAtomically((scratch.path() / "records.dat").string(), "bytes"));
  EXPECT_TRUE(fs::is_directory(scratch.path() / "records.dat"));
  EXPECT_EQ(entryCount(scratch.path()), 1);
  // Reading a folder must give an empty result, not throw or crash.
  EXPECT_FALSE(readWholeFile((scratch.path() / "records.dat").string()));
  // A file in a folder that does not exist must also give false.
  EXPECT_FALSE(writeFileAtomically((scratch.path() / "missing" / "records.dat").string(), "x"));
}

TEST(FileIo, AFileNameWithoutFolderIsInTheCurrentFolder) {
  ScratchFolder scratch;
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is put back straight after the call,
  // before any expectation, and later tests do not run inside the scratch folder.
  fs::current_path(scratch.path());
  const bool written = writeFileAtomically("records.dat", "here");
  fs::current_path(before);
  EXPECT_TRUE(written);
  EXPECT_EQ(readBytes(scratch.path() / "records.dat"), "here");
  EXPECT_EQ(entryCount(scratch.path()), 1);
}

TEST(FileIo, NewEmptyFileRefusesATakenName) {
  ScratchFolder scratch;
  const std::string file = (scratch.path() / "Partie.sks").string();
  // A zero-length file is made; writing four bytes into it next lets the second call show that a
  // taken name gives false and the file is neither truncated nor rewritten.
  EXPECT_TRUE(createNewEmptyFile(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  writeBytes(file, "kept");
  EXPECT_FALSE(createNewEmptyFile(file));
  EXPECT_EQ(readBytes(file), "kept");
}

}  // namespace
}  // namespace kestrano
