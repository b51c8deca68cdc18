// Where a player's file is written: through a link only into a file of its own kind.
#include "files/FileWriting.h"

#include <optional>

#include "system/FileLinks.h"
#include "system/FileReplacement.h"

namespace kestrano {
namespace {

// Where the new file goes: the file a link finally leads to when it is one of the kind's own,
// else `path` itself, whose link (if it is one) the replacement then replaces. A player who keeps
// the scores in another place through a link keeps the link: the new file must land on the file
// it leads to, or the link would be swapped for a plain file and the other place left stale.
std::string placeOfWrite(const std::string& path, const FileKind& kind) {
  if (kind.isOwn == nullptr || !system::isLink(path)) {
    return path;
  }
  std::string target;
  std::error_code error;
  if (!system::finalTarget(path, target, error)) {
    return path;  // a loop of links leads to no file at all
  }
  const std::optional<std::string> bytes = system::readWholeFile(target, error, kind.maxBytes);
  return bytes && kind.isOwn(*bytes) ? target : path;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error,
                         const FileKind& kind) {
  return system::replaceFile(placeOfWrite(path, kind), bytes, error);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  return writeFileAtomically(path, bytes, error);
}

}  // namespace kestrano
