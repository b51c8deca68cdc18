// Tells whether another copy of the game is running: the running copy holds an exclusive lock
// on a file in the user's runtime folder; the system releases it if that copy dies.
#pragma once

#include <string>

namespace kestrano::platform {

class SingleInstance {
 public:
  // Takes the lock at lockPath; see acquired().
  explicit SingleInstance(const std::string& lockPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another copy holds the lock. When the lock file cannot be made at all the game
  // still runs (true): a missing runtime folder must not keep the player from playing.
  bool acquired() const { return acquired_; }

  // $XDG_RUNTIME_DIR/kestrano.lock, or a per-user file in the temporary folder.
  static std::string defaultLockPath();

 private:
  int fd_ = -1;
  bool acquired_ = false;
};

}  // namespace kestrano::platform
