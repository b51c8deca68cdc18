// Whole-file reading and safe replacement of files: the player's best times, saved parties and
// settings, and the pictures and catalogues the game reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrano {

// The bytes of a regular file; nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// The same, saying why nothing came back: std::errc::no_such_file_or_directory when nothing
// stands at the path (a link to nowhere included), another reason when something stands there
// that could not be read, such as a file without read rights, a folder or a named pipe.
std::optional<std::string> readWholeFile(const std::string& path, std::error_code& error);

// Writes the bytes to a new file beside `path`, flushes it to the disk and renames it over
// `path`. A crash or a full disk part-way leaves the previous file whole. False when the file
// could not be replaced; the old file is then untouched and no stray file is left behind.
// The replaced file keeps its permission bits, its owner's right to read it added. When `path`
// is a symbolic link, the link stays and the file it finally leads to is the one replaced (or
// made, if the link leads nowhere).
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// The same, saying why the file could not be replaced.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error);

// A folder of the desktop's convention for the player's files: the path in the environment
// variable `variable` when it is absolute, else `fallbackUnderHome` in the home folder ($HOME, or
// the account's own); empty when there is no home folder either.
std::string desktopFolder(const char* variable, const char* fallbackUnderHome);

// Creates an empty file that did not exist before; false if the name is taken or cannot be made.
bool createNewEmptyFile(const std::string& path);

// Keeps the file at `path` under the first free name of `path` + `ending`, then with ".2", ".3"
// and so on added: the path keeps leading to it until it is replaced. Returns the name it is
// kept under, or nothing (and why) when it could not be kept.
std::optional<std::string> keepFileAside(const std::string& path, std::string_view ending,
                                         std::error_code& error);

}  // namespace kestrano
