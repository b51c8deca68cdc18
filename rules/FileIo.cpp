// POSIX file handling for the player's files: a new file is written completely before it
// replaces the old one, so the player's records and parties are never left half written.
#include "rules/FileIo.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace kestrano {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask, like any file the user makes
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAccessBits = 0777;
constexpr int kTemporaryNameAttempts = 16;
constexpr int kMostLinksFollowed = 40;  // the system's own limit for one path
constexpr std::size_t kReadChunk = 16384;
constexpr std::size_t kFirstLinkTextSize = 256;

std::error_code lastError() {
  return {errno, std::system_category()};
}

// The folder part of a path with its trailing separator, or nothing for a bare file name.
std::string folderPrefixOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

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

// The file a path finally leads to, following symbolic links on its last part. A player who
// keeps the scores in another place through a link keeps the link: the rename must land on the
// file it leads to, or the link would be swapped for a plain file and the other place left stale.
bool finalTarget(const std::string& path, std::string& target, std::error_code& error) {
  target = path;
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return true;  // missing or not a link: the path itself is where the file goes
    }
    std::string text;
    if (!readLinkText(target, text, error)) {
      return false;
    }
    // A relative link is read from the folder that holds the link.
    target = !text.empty() && text.front() == '/' ? text : folderPrefixOf(target) + text;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return false;
}

// The rename itself lives in the folder's entry table: flush it too, so the new name survives a
// power cut. A folder that cannot be flushed does not undo a rename that has already happened.
void flushFolder(const std::string& folderPrefix) {
  const std::string folder = folderPrefix.empty() ? std::string(".") : folderPrefix;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

std::string desktopFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* set = std::getenv(variable); set != nullptr && set[0] == '/') {
    return set;
  }
  const std::string home = homeFolder();
  if (home.empty()) {
    return {};
  }
  return home + (home.back() == '/' ? "" : "/") + fallbackUnderHome;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  std::error_code error;
  return readWholeFile(path, error);
}

std::optional<std::string> readWholeFile(const std::string& path, std::error_code& error) {
  error.clear();
  // Not blocking: a named pipe in the file's place must not hang the game at start-up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = lastError();
    return std::nullopt;
  }
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) != 0) {
    error = lastError();
  } else if (S_ISDIR(info.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(info.st_mode)) {
    error = std::make_error_code(std::errc::not_supported);
  } else {
    char chunk[kReadChunk];
    for (;;) {
      const ssize_t length = ::read(fd, chunk, sizeof chunk);
      if (length < 0 && errno == EINTR) {
        continue;
      }
      if (length < 0) {
        error = lastError();
        break;
      }
      if (length == 0) {
        break;
      }
      bytes.append(chunk, static_cast<std::size_t>(length));
    }
  }
  ::close(fd);
  if (error) {
    return std::nullopt;
  }
  return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  return writeFileAtomically(path, bytes, error);
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error) {
  static std::atomic<unsigned> counter{0};
  error.clear();
  std::string target;
  if (!finalTarget(path, target, error)) {
    return false;
  }
  // The new file is made with the old one's permission bits, never wider for others, so a file
  // the player kept private is not readable by others for even a moment. Its owner may always
  // read it: a party written over a file without read rights would otherwise never load again.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t mode = replacing ? ((old.st_mode & kPermissionBits) | S_IRUSR) : kNewFileMode;

  const std::string folder = folderPrefixOf(target);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    // A leading dot and a ".tmp" ending keep the half-written file out of every file list.
    temporary = folder + "." + baseNameOf(target) + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & kAccessBits);
    if (fd < 0 && errno != EEXIST) {
      error = lastError();
      return false;
    }
  }
  if (fd < 0) {
    error = std::make_error_code(std::errc::file_exists);
    return false;
  }
  // The umask narrowed the bits given at creation; set them exactly. A file system without
  // permission bits refuses, and the narrower bits are then the safe ones to keep.
  if (replacing) {
    ::fchmod(fd, mode);
  }
  bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (!done) {
    error = lastError();
  }
  if (::close(fd) != 0 && done) {
    error = lastError();
    done = false;
  }
  if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = lastError();
    done = false;
  }
  if (!done) {
    ::unlink(temporary.c_str());
    return false;
  }
  flushFolder(folder);
  return true;
}

bool createNewEmptyFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) {
    return false;
  }
  return ::close(fd) == 0;
}

std::optional<std::string> keepFileAside(const std::string& path, std::string_view ending,
                                         std::error_code& error) {
  constexpr int kMostNumbers = 1000;
  for (int number = 1; number <= kMostNumbers; ++number) {
    std::string aside = path + std::string(ending);
    if (number > 1) {
      aside += '.' + std::to_string(number);
    }
    // A second name for the same file never takes a name that stands already; the file itself
    // keeps its place until a new one is renamed over it.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      error.clear();
      return aside;
    }
    if (errno == EEXIST) {
      continue;
    }
    // A folder whose file system has no second names: the file moves to the free name instead.
    struct stat info {};
    if (::lstat(aside.c_str(), &info) == 0) {
      continue;
    }
    if (::rename(path.c_str(), aside.c_str()) == 0) {
      error.clear();
      return aside;
    }
    error = lastError();
    return std::nullopt;
  }
  error = std::make_error_code(std::errc::file_exists);
  return std::nullopt;
}

}  // namespace kestrano
