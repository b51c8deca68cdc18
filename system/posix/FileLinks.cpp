// Symbolic links read with lstat(2) and readlink(2).
#include "system/FileLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>

#include "system/posix/PathParts.h"

namespace kestrano::system {

using posix::folderPrefixOf;
using posix::lastError;

namespace {

constexpr int kMostLinksFollowed = 40;  // the system's own limit for one path
constexpr std::size_t kFirstLinkTextSize = 256;

// The text of a symbolic link, which the system does not size reliably beforehand.
bool readLinkText(const std::string& link, std::string& text, std::error_code& error) {
  text.assign(kFirstLinkTextSize, '\0');
  for (;;) {
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length < 0) {
      error = lastError();
      return false;
    }
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      return true;
    }
    text.resize(text.size() * 2);
  }
}

}  // namespace

bool isLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool finalTarget(const std::string& path, std::string& target, std::error_code& error) {
  target = path;
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    if (!isLink(target)) {
      return true;  // missing or not a link: the path itself is where the file goes
    }
    std::string text;
    if (!readLinkText(target, text, error)) {
      return false;
    }
    // A relative link is read from the folder that holds that link, not the first one's.
    target = !text.empty() && text.front() == '/' ? text : folderPrefixOf(target) + text;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return false;
}

}  // namespace kestrano::system
