// Tells whether another copy of the game is running: the running copy holds an exclusive lock
// on a file of the player's own; the system releases it if that copy dies.
#pragma once

#include <string>

namespace kestrano::system {

class SingleInstance {
 public:
  // Takes the lock at lockPath; see acquired().
  explicit SingleInstance(const std::string& lockPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another copy holds the lock. When the lock file cannot be made at all the game
  // still runs (true): a missing runtime folder must not keep the player from playing. The lock
  // file is never opened through a link, so no one can make the game create or lock a file
  // elsewhere.
  bool acquired() const { return acquired_; }

  // Where the lock lives: in the desktop's runtime folder `runtimeFolder` ($XDG_RUNTIME_DIR, the
  // player's own) when it is an absolute path, else in the player's data folder `dataFolder`
  // (ending in a separator), never in a folder shared with other users; empty when neither is
  // known.
  static std::string lockPath(const char* runtimeFolder, const std::string& dataFolder);

 private:
  int fd_ = -1;
  bool acquired_ = false;
};

}  // namespace kestrano::system
