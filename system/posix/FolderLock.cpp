// The folder lock with flock(2) on the folder itself: the system lets it go if the copy that holds
// it dies.
#include "system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace kestrano::system {

void withFolderLock(const std::string& folder, const std::function<void()>& action) {
  constexpr int kWaitStepMs = 10;
  constexpr int kMostWaitMs = 2000;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    for (int waited = 0;
         ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && waited < kMostWaitMs;
         waited += kWaitStepMs) {
      const timespec step{0, kWaitStepMs * 1'000'000L};
      ::nanosleep(&step, nullptr);
    }
  }
  action();
  if (fd >= 0) {
    ::close(fd);  // lets the lock go
  }
}

}  // namespace kestrano::system
