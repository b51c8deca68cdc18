// The program's folder from /proc/self/exe.
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace kestrano::platform {

// The running program's folder, read from the kernel's link to its executable. If that link cannot
// be read, the current working folder is used instead, or an empty path if that fails too.
std::string programFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    return std::filesystem::current_path(ec).string();
  }
  return exe.parent_path().string();
}

std::string withTrailingSeparator(std::string folder) {
  // Trims trailing slashes down to one, so "/a//" becomes "/a/". A lone "/" is kept.
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') {
    folder.pop_back();
  }
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

}  // namespace kestrano::platform
