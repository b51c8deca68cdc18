// Writing one of the files the game keeps for the player (best times, a party, the settings):
// replaced whole, never half written, and through a link only into a file of its own kind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "system/FileReading.h"
#include "words/Warning.h"

namespace kestrano {

// What became of a write of one of the player's files: done or not, why not when the system said,
// and what the player is to be told of it.
struct Written {
  bool done = true;
  std::error_code error;
  Warnings warnings;

  explicit operator bool() const { return done; }
};

// What the game knows of one kind of file it keeps for the player (best times, a party, the
// settings): a bound a little above its largest valid file, and whether some bytes are a file of
// that kind.
struct FileKind {
  std::size_t maxBytes = system::kNoSizeLimit;
  bool (*isOwn)(std::string_view bytes) = nullptr;
};

// Replaces the file at `path` whole (see system::replaceFile): a crash or a full disk part-way
// leaves the previous file whole; false (and why) when it could not be replaced, the old file
// then untouched and no stray file left behind.
// When `path` is a symbolic link, the link stays and the file it finally leads to is replaced
// only when that file is one of `kind`'s own: a player who keeps the data in a synced folder
// through a link keeps that working. A link to any other file, to nothing, or to a file that
// cannot be read is itself replaced by a plain file, and what it led to is left alone: a save
// never writes into a file that is not the game's.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error,
                         const FileKind& kind = {});
bool writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kestrano
