// Whole-file reading and safe replacement of the player's files (best times, saved parties).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrano {

// The bytes of a regular file; nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// Writes the bytes to a new file beside `path`, flushes it to the disk and renames it over
// `path`. A crash or a full disk part-way leaves the previous file whole. False when the file
// could not be replaced; the old file is then untouched and no stray file is left behind.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Creates an empty file that did not exist before; false if the name is taken or cannot be made.
bool createNewEmptyFile(const std::string& path);

}  // namespace kestrano
