// Small helpers the POSIX implementations share: the parts of a path and the system's last error.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace kestrano::system::posix {

inline std::error_code lastError() {
  return {errno, std::system_category()};
}

// The folder part of a path with its trailing separator, or nothing for a bare file name.
inline std::string folderPrefixOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

inline std::string baseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace kestrano::system::posix
