// POSIX file replacement for the player's files: a new file is written completely before it
// replaces the old one, so the player's records and parties are never left half written.
#include "system/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include "system/posix/PathParts.h"

namespace kestrano::system {

using posix::baseNameOf;
using posix::folderPrefixOf;
using posix::lastError;

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask, like any file the user makes
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAccessBits = 0777;
constexpr int kTemporaryNameAttempts = 16;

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

bool replaceFile(const std::string& target, std::string_view bytes, std::error_code& error) {
  error.clear();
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

}  // namespace kestrano::system
