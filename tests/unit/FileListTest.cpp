// The hidden file lists: which files of a folder they show, and in what order.
#include "files/FileList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RightsBind.h"
#include "support/ScratchFolder.h"

namespace kestrano {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;
using testing::writeBytes;

TEST(FileList, ShowsMatchingFilesSortedWithoutRegardToCase) {
  ScratchFolder scratch;
  // Besides the five expected names, the list holds an upper-case extension, a temporary suffix
  // and a hidden temporary file, none of which "*.sks" may match.
  for (const char* name : {"b.sks", "A.sks", "a2.sks", "\xC3\xA9t\xC3\xA9.sks", "Zut.sks",
                           "notes.txt", "old.SKS", "x.sks.tmp", ".ksbestTime.dat.1-0.tmp"}) {
    writeBytes(scratch.path() / name, "");
  }
  // A folder whose name matches the pattern must still be left out: only files are listed.
  fs::create_directory(scratch.path() / "folder.sks");

  FileList list(scratch.folder(), "*.sks");
  list.refresh();
  // "A.sks" before "a2.sks" and "b.sks" before "Zut.sks" show that case is ignored in sorting; the
  // name beginning with bytes above 0x7F sorts after every ASCII name.
  const std::vector<std::string> expected = {"A.sks", "a2.sks", "b.sks", "Zut.sks",
                                             "\xC3\xA9t\xC3\xA9.sks"};
  EXPECT_EQ(list.entries(), expected);
  EXPECT_EQ(list.count(), 5u);
}

TEST(FileList, AMissingFolderGivesAnEmptyList) {
  ScratchFolder scratch;
  writeBytes(scratch.path() / "a.sks", "");
  FileList list(scratch.folder(), "*.sks");
  list.refresh();
  ASSERT_EQ(list.count(), 1u);
  // The folder named here was never made; after a refresh with one entry, the count of zero shows
  // the old entries are dropped rather than kept.
  list.setFolder((scratch.path() / "gone").string());
  list.refresh();
  EXPECT_EQ(list.count(), 0u);
}

TEST(FileList, AnUnreadableFolderGivesAnEmptyList) {
  struct Way {
    const char* what;
    void (*makeUnreadable)(const fs::path& folder);
  };
  const Way ways[] = {
      {"no rights on the folder",
       [](const fs::path& folder) { fs::permissions(folder, fs::perms::none); }},
      {"a plain file standing in the folder's path",
       [](const fs::path& folder) {
         // The real folder is moved aside with its file, so only a plain file remains at the
         // listed path.
         fs::rename(folder, folder.string() + "-moved");
         writeBytes(folder, "not a folder");
       }},
  };
  for (const auto& way : ways) {
    ScratchFolder scratch;
    const fs::path folder = scratch.path() / "scores";
    fs::create_directory(folder);
    writeBytes(folder / "a.sks", "");
    // The list had one entry before the folder was made unreadable, so an empty list afterwards
    // shows refresh clears what an earlier refresh found.
    FileList list(folder.string() + "/", "*.sks");
    list.refresh();
    ASSERT_EQ(list.count(), 1u) << way.what;

    way.makeUnreadable(folder);
    const testing::RightsBind rightsBind;  // the superuser lists a folder whatever its bits
    list.refresh();
    EXPECT_TRUE(list.entries().empty()) << way.what;
  }
}

TEST(FileList, PatternsMatchLikeTheDesktopOnes) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may match an empty run, as in ".sks", and may swallow an earlier ".sks"; matching is
  // case-sensitive and covers the whole name; '?' stands for exactly one character; fixed parts
  // must appear in order, so "acb" fails "a*b*c".
  const Case cases[] = {
      {"Partie.sks", "*.sks", true},
      {".sks", "*.sks", true},
      {"Partie.SKS", "*.sks", false},
      {"Partie.sksx", "*.sks", false},
      {"a.sks.sks", "*.sks", true},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"anything", "*", true},
      {"a.b.c", "*.*", true},
      {"abc", "a*b*c", true},
      {"acb", "a*b*c", false},
  };
  for (const auto& c : cases) {
    // The name and the pattern are streamed so a failure shows which case broke.
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

}  // namespace
}  // namespace kestrano
