// The program's folder from /proc/self/exe, and the data folder found from it.
#include "system/ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace kestrano::system {

std::string programFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    return std::filesystem::current_path(ec).string();
  }
  return exe.parent_path().string();
}

std::string withTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') {
    folder.pop_back();
  }
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

std::string gameDataFolder(const std::string& program, const std::string& marker) {
  const std::string beside = withTrailingSeparator(program);
  std::error_code ec;
  if (std::filesystem::exists(beside + marker, ec)) {
    return beside;
  }
  // The program's folder comes from the kernel with every link resolved, so dropping ".." by
  // the letters leads where the file system would.
  const std::string installed = withTrailingSeparator(
      (std::filesystem::path(beside) / kInstalledDataFromProgram).lexically_normal().string());
  if (std::filesystem::exists(installed + marker, ec)) {
    return installed;
  }
  return beside;
}

std::string gameLocaleFolder(const std::string& program, const std::string& dataFolder,
                             const std::string& buildLocale) {
  const std::string beside = withTrailingSeparator(program);
  if (withTrailingSeparator(dataFolder) == beside) {
    return beside + buildLocale;
  }
  return withTrailingSeparator(
      (std::filesystem::path(beside) / kInstalledLocaleFromProgram).lexically_normal().string());
}

}  // namespace kestrano::system
