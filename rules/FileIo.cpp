// POSIX file handling for the player's files: a new file is written completely before it
// replaces the old one, so the player's records and parties are never left half written.
#include "rules/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>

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

// Where the new file goes: the file a link finally leads to when it is one of the kind's own,
// else `path` itself, whose link (if it is one) the rename then replaces.
std::string placeOfWrite(const std::string& path, const FileKind& kind) {
  struct stat info {};
  if (kind.isOwn == nullptr || ::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    return path;
  }
  std::string target;
  std::error_code error;
  if (!finalTarget(path, target, error)) {
    return path;  // a loop of links leads to no file at all
  }
  const std::optional<std::string> bytes = readWholeFile(target, error, kind.maxBytes);
  return bytes && kind.isOwn(*bytes) ? target : path;
}

// The process that wrote a temporary file, read from its name ".<name>.<process>-<n>.tmp"; 0 when
// the name is not one of those.
pid_t writerOfTemporary(std::string_view name) {
  constexpr std::string_view kEnding = ".tmp";
  if (name.size() <= kEnding.size() + 1 || name.front() != '.' ||
      name.substr(name.size() - kEnding.size()) != kEnding) {
    return 0;
  }
  name.remove_suffix(kEnding.size());
  const auto dash = name.rfind('-');
  const auto dot = name.rfind('.', dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) {
    return 0;
  }
  const std::string_view process = name.substr(dot + 1, dash - dot - 1);
  const std::string_view number = name.substr(dash + 1);
  auto allDigits = [](std::string_view digits) {
    return !digits.empty() && digits.size() < 10 &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!allDigits(process) || !allDigits(number)) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(process)));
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
  // A relative HOME would put the player's files wherever the game was started from.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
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

std::optional<std::string> readWholeFile(const std::string& path, std::error_code& error,
                                         std::size_t maxBytes) {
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
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    error = std::make_error_code(std::errc::file_too_large);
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
      if (bytes.size() > maxBytes) {  // it grew while being read
        error = std::make_error_code(std::errc::file_too_large);
        break;
      }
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

namespace {

// Writes the bytes to a new temporary file beside `target` (".<name>.<process>-<n>.tmp": the
// leading dot and the ending keep it out of every file list), flushed to the disk, with `mode`.
// Its name, or nothing (and why) when it could not be written whole; nothing is left behind then.
std::optional<std::string> writeTemporary(const std::string& target, std::string_view bytes,
                                          mode_t mode, bool exactMode, std::error_code& error) {
  static std::atomic<unsigned> counter{0};
  const std::string folder = folderPrefixOf(target);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameAttempts && fd < 0; ++attempt) {
    temporary = folder + "." + baseNameOf(target) + "." + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + ".tmp";
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & kAccessBits);
    if (fd < 0 && errno != EEXIST) {
      error = lastError();
      return std::nullopt;
    }
  }
  if (fd < 0) {
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
  }
  // The umask narrowed the bits given at creation; set them exactly. A file system without
  // permission bits refuses, and the narrower bits are then the safe ones to keep.
  if (exactMode) {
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
  if (!done) {
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  return temporary;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::error_code& error,
                         const FileKind& kind) {
  error.clear();
  const std::string target = placeOfWrite(path, kind);
  // The new file is made with the old one's permission bits, never wider, so a file the player
  // kept private is not readable by others for even a moment.
  struct stat old {};
  const bool replacing = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // Its owner may always read it: a party written over a file without read rights would
  // otherwise never load again.
  const mode_t mode = replacing ? ((old.st_mode & kPermissionBits) | S_IRUSR) : kNewFileMode;
  const std::optional<std::string> temporary =
      writeTemporary(target, bytes, mode, replacing, error);
  if (!temporary) {
    return false;
  }
  if (::rename(temporary->c_str(), target.c_str()) != 0) {
    error = lastError();
    ::unlink(temporary->c_str());
    return false;
  }
  flushFolder(folderPrefixOf(target));
  return true;
}

bool createNewEmptyFile(const std::string& path) {
  std::error_code error;
  return createNewEmptyFile(path, error);
}

void removeEmptyFile(const std::string& path) {
  // Never what a link leads to, nor a file that another writer has filled meanwhile.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
    ::unlink(path.c_str());
  }
}

bool createNewEmptyFile(const std::string& path, std::error_code& error) {
  // O_EXCL never follows a link: a name taken by a link is taken.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) {
    error = lastError();
    return false;
  }
  if (::close(fd) != 0) {
    error = lastError();
    ::unlink(path.c_str());
    return false;
  }
  error.clear();
  return true;
}

std::optional<std::string> keepFileAside(const std::string& path,
                                         const std::optional<std::string>& bytesRead,
                                         std::string_view ending, std::error_code& error) {
  constexpr int kMostNumbers = 1000;
  // The copy is written whole under a temporary name before it takes its own.
  std::optional<std::string> copy;
  if (bytesRead) {
    copy = writeTemporary(path, *bytesRead, kNewFileMode, false, error);
    if (!copy) {
      return std::nullopt;
    }
  }
  for (int number = 1; number <= kMostNumbers; ++number) {
    std::string aside = path + std::string(ending);
    if (number > 1) {
      aside += '.' + std::to_string(number);
    }
    // A kept file never takes a name that stands already, a link to nowhere included.
    struct stat info {};
    if (::lstat(aside.c_str(), &info) == 0) {
      continue;
    }
    bool kept = false;
    if (copy) {
      // The copy's second name is taken only if it is free; a file system without second names
      // renames the copy instead.
      if (::link(copy->c_str(), aside.c_str()) == 0) {
        kept = true;
      } else if (errno == EEXIST) {
        continue;
      } else {
        kept = ::rename(copy->c_str(), aside.c_str()) == 0;
      }
    } else {
      kept = ::rename(path.c_str(), aside.c_str()) == 0;
    }
    if (!kept) {
      error = lastError();
      break;
    }
    if (copy) {
      ::unlink(copy->c_str());
    }
    flushFolder(folderPrefixOf(path));
    error.clear();
    return aside;
  }
  if (!error) {
    error = std::make_error_code(std::errc::file_exists);
  }
  if (copy) {
    ::unlink(copy->c_str());
  }
  return std::nullopt;
}

int removeLeftoverTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return 0;
  }
  int removed = 0;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = writerOfTemporary(entry->d_name);
    // A process that is still running (this one, another copy, or whatever took its number
    // since) may be writing it: only a file whose writer is gone is removed.
    if (writer <= 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) {
      continue;
    }
    const std::string file = prefix + entry->d_name;
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(file.c_str()) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

void withFolderLock(const std::string& folder, const std::function<void()>& action) {
  constexpr int kWaitStepMs = 10;
  constexpr int kMostWaitMs = 2000;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    for (int waited = 0;
         ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && waited < kMostWaitMs;
         waited += kWaitStepMs) {
      const timespec step{0, kWaitStepMs * 1'000'000L};
      ::nanosleep(&step, nullptr);
    }
  }
  action();
  if (fd >= 0) {
    ::close(fd);  // lets the lock go
  }
}

}  // namespace kestrano
