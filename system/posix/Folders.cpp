// The player's folders by the free desktops' convention: $XDG_DATA_HOME and $XDG_CONFIG_HOME,
// else their places in the home folder.
#include "system/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kestrano::system {
namespace {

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

// The path in the environment variable `variable` when it is absolute, else `fallbackUnderHome`
// in the home folder ($HOME when it is absolute, else the account's own: a relative path means
// nothing, as in the desktop's rules for its own variables); empty when there is no home folder
// either.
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

}  // namespace

std::string userDataFolder() {
  return desktopFolder("XDG_DATA_HOME", ".local/share");
}

std::string userConfigFolder() {
  return desktopFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace kestrano::system
