// A folder seen as a read-only disk by this process alone: in a mount namespace of its own, the
// folder is mounted over itself read-only, so every write in it fails as on a read-only file
// system, for the superuser too. Meant for a child process (see runInChild): the rest of the
// suite goes on seeing the folder as it is.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace kestrano::testing {

namespace detail {

inline bool writeWhole(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written;
}

// A mount namespace of the process's own: the superuser may make one; anyone else may within a
// user namespace of their own, where they stand for themselves.
inline bool ownMountNamespace() {
  if (::unshare(CLONE_NEWNS) == 0) {
    return true;
  }
  const std::string uid = std::to_string(::getuid());
  const std::string gid = std::to_string(::getgid());
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         writeWhole("/proc/self/setgroups", "deny") &&
         writeWhole("/proc/self/uid_map", uid + " " + uid + " 1") &&
         writeWhole("/proc/self/gid_map", gid + " " + gid + " 1");
}

}  // namespace detail

// False when the machine allows no mount namespace here (the test then says so).
inline bool mountReadOnly(const std::string& folder) {
  return detail::ownMountNamespace() &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace kestrano::testing
