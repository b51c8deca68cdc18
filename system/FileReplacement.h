// Replacing a file whole, never half written, and the other entries the player's files make in
// their folder: the empty file that reserves a name, the copy of a damaged file kept aside, and the
// temporary files a killed copy of the game leaves behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrano::system {

// Writes the bytes to a new file beside `target`, flushes it to the disk and renames it over
// `target`. A crash or a full disk part-way leaves the previous file whole. False when the file
// could not be replaced; the old file is then untouched and no stray file is left behind.
// The replaced file keeps its permission bits, its owner's right to read it added; a new file is
// made as any file the player makes. A link at `target` is itself replaced (the caller chooses
// whether to write through it: see links in FileLinks.h).
bool replaceFile(const std::string& target, std::string_view bytes, std::error_code& error);

// Creates an empty file that did not exist before; false if the name is taken or cannot be made
// (`error` says why: std::errc::file_exists when the name is taken, a link included).
bool createNewEmptyFile(const std::string& path);
bool createNewEmptyFile(const std::string& path, std::error_code& error);

// Removes the file at `path` when it is a plain empty file; a link, a folder or a file that holds
// anything is left as it is.
void removeEmptyFile(const std::string& path);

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

}  // namespace kestrano::system
