// Reading a whole file the game keeps or ships: the player's best times, parties and settings,
// and the pictures and catalogues beside the program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace kestrano::system {

// The largest file read when none is named: the game's pictures and catalogues.
inline constexpr std::size_t kNoSizeLimit = static_cast<std::size_t>(-1);

// The bytes of a regular file; nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readWholeFile(const std::string& path);

// The same, saying why nothing came back: std::errc::no_such_file_or_directory when nothing
// stands at the path (a link to nowhere included), std::errc::file_too_large for a file larger
// than `maxBytes` (read no further: a huge file in the place of a small one is damaged), another
// reason when something stands there that could not be read, such as a file without read
// rights, a folder or a named pipe. Never waits on what stands there: a named pipe in a file's
// place does not hang the game.
std::optional<std::string> readWholeFile(const std::string& path, std::error_code& error,
                                         std::size_t maxBytes = kNoSizeLimit);

}  // namespace kestrano::system
