// The single-instance lock with flock(2).
#include "system/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kestrano::system {

// An empty path skips the open and leaves fd_ at -1; O_NOFOLLOW makes open fail when the last part
// of the path is a symbolic link.
SingleInstance::SingleInstance(const std::string& lockPath) {
  fd_ = lockPath.empty()
            ? -1
            : ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // With no lock file (empty path or failed open) the instance still counts as acquired and runs
  // without a lock.
  if (fd_ < 0) {
    acquired_ = true;
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    acquired_ = true;
  } else {
    // Only EWOULDBLOCK, meaning another process holds the lock, makes acquired_ false; any other
    // flock error lets this instance run.
    acquired_ = errno != EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
  }
}

// The flock lasts while fd_ is open, so closing it here releases the lock.
SingleInstance::~SingleInstance() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

// Uses the runtime folder only when it is an absolute path; "/tmp/r" gives "/tmp/r/kestrano.lock".
std::string SingleInstance::lockPath(const char* runtimeFolder, const std::string& dataFolder) {
  if (runtimeFolder != nullptr && runtimeFolder[0] == '/') {
    return std::string(runtimeFolder) + "/kestrano.lock";
  }
  // No separator is added, so a dataFolder of "d/" gives "d/.kestrano.lock"; an empty one gives an
  // empty path, which the constructor treats as no lock.
  return dataFolder.empty() ? std::string() : dataFolder + ".kestrano.lock";
}

}  // namespace kestrano::system
