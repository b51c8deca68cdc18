// Starting the desktop's opener without a shell and without waiting for it.
#include "system/DocumentOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

extern char** environ;

namespace kestrano::system {
namespace {

bool onPath(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    return ::access(program.c_str(), X_OK) == 0;
  }
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string dir(rest.substr(0, colon));
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) {
      return true;
    }
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  }
  return false;
}

}  // namespace

bool openWithDefaultProgram(const std::string& path, const std::string& opener) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec) || !onPath(opener)) {
    return false;
  }
  std::string op = opener;
  std::string file = path;
  char* argv[] = {op.data(), file.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
    return false;
  }
  // Reap the opener when it ends so that it leaves no zombie; the game does not wait for it.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace kestrano::system
