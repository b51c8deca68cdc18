// Whole-file reading and safe replacement of files: the player's best times, saved parties and
// settings, and the pictures and catalogues the game reads.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrano {

// The largest file read when none is named: the game's pictures and catalogues.
inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);

// What the game knows of one kind of file it keeps for the player (best times, a party, the
// settings): a bound a little above its largest valid file, and whether some bytes are a file of
// that kind.
struct FileKind {
  std::size_t maxBytes = kNoSizeLimit;
  bool (*isOwn)(std::string_view bytes) = nullptr;
};

// The bytes of a regular file; nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// The same, saying why nothing came back: std::errc::no_such_file_or_directory when nothing
// stands at the path (a link to nowhere included), std::errc::file_too_large for a file larger
// than `maxBytes` (read no further: a huge file in the place of a small one is damaged), another
// reason when something stands there that could not be read, such as a file without read
// rights, a folder or a named pipe.
std::optional<std::string> readWholeFile(const std::string& path, std::error_code& error,
                                         std::size_t maxBytes = kNoSizeLimit);

// Writes the bytes to a new file beside `path`, flushes it to the disk and renames it over
// `path`. A crash or a full disk part-way leaves the previous file whole. False when the file
// could not be replaced; the old file is then untouched and no stray file is left behind.
// The replaced file keeps its permission bits, its owner's right to read it added.
// When `path` is a symbolic link, the link stays and the file it finally leads to is replaced
// only when that file is one of `kind`'s own: a player who keeps the data in a synced folder
// through a link keeps that working. A link to any other file, to nothing, or to a file that
// cannot be read is itself replaced by a plain file, and what it led to is left alone: a save
// never writes into a file that is not the game's.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error,
                         const FileKind& kind = {});
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// A folder of the desktop's convention for the player's files: the path in the environment
// variable `variable` when it is absolute, else `fallbackUnderHome` in the home folder ($HOME when
// it is absolute, else the account's own: a relative path means nothing, as in the desktop's
// rules for its own variables); empty when there is no home folder either.
std::string desktopFolder(const char* variable, const char* fallbackUnderHome);

// Creates an empty file that did not exist before; false if the name is taken or cannot be made
// (`error` says why: std::errc::file_exists when the name is taken).
bool createNewEmptyFile(const std::string& path);
bool createNewEmptyFile(const std::string& path, std::error_code& error);

// Keeps a damaged file under the first free name of `path` + `ending`, then with ".2", ".3" and so
// on added. With the bytes that were read from it, the kept file is a new plain file holding a
// copy of them, never a second name of the file or of what a link leads to; without them (it
// could not be read), the entry itself moves to the free name and `path` is free. Returns the name
// it is kept under, or nothing (and why) when it could not be kept.
std::optional<std::string> keepFileAside(const std::string& path,
                                         const std::optional<std::string>& bytesRead,
                                         std::string_view ending, std::error_code& error);

// Removes the temporary files that a copy of the game killed in the middle of a write left in
// `folder` (".<name>.<process>-<n>.tmp"), when that process is no longer running. Returns how
// many it removed.
int removeLeftoverTemporaries(const std::string& folder);

// Runs `action` holding an exclusive lock on the folder `folder` (no file is made for it),
// waiting a little for another copy of the game that holds it. When the lock cannot be had, the
// action runs all the same: a lock that cannot be taken must not cost the player a write.
void withFolderLock(const std::string& folder, const std::function<void()>& action);

// Removes the file at `path` when it is a plain empty file; a link, a folder or a file that holds
// anything is left as it is.
void removeEmptyFile(const std::string& path);

}  // namespace kestrano
