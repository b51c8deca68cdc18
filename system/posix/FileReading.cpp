// Reading a whole file with POSIX calls, never blocking on what stands in the file's place.
#include "system/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "system/posix/PathParts.h"

namespace kestrano::system {

using posix::lastError;

namespace {

constexpr std::size_t kReadChunk = 16384;

}  // namespace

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

}  // namespace kestrano::system
