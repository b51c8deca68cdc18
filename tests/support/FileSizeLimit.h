// File writes that stop at a few bytes, as on a full disk: for a piece of a test run in a child
// process (under other conditions the child alone takes on, too), or for a while in the test's
// own. Permission bits do not stop the superuser, who runs the tests on the build machines; the
// file-size limit does, so a test of a write that must fail means something there too.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <string>

namespace kestrano::testing {

// Smaller than any file of the player's (a party file of the catalogue, the best-times file).
inline constexpr rlim_t kFileSizeLimitBytes = 1000;

struct ChildRun {
  bool prepared = true;     // the child's conditions could be made
  bool finished = false;    // the child ran the work to its end and exited normally
  std::string result;       // what the work returned
  std::string errorOutput;  // what the child wrote on standard error
};

namespace detail {

constexpr int kNotPrepared = 3;  // the child's exit status when its conditions could not be made
constexpr int kWorkThrew = 4;    // and when the work threw

inline std::string readToEnd(int fd) {
  std::string text;
  char chunk[512];
  for (;;) {
    const ssize_t length = ::read(fd, chunk, sizeof chunk);
    if (length < 0 && errno == EINTR) {
      continue;
    }
    if (length <= 0) {
      return text;
    }
    text.append(chunk, static_cast<std::size_t>(length));
  }
}

inline void writeToEnd(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t length = ::write(fd, text.data() + done, text.size() - done);
    if (length < 0 && errno == EINTR) {
      continue;
    }
    if (length < 0) {
      return;
    }
    done += static_cast<std::size_t>(length);
  }
}

}  // namespace detail

// For as long as it lives, a file this process writes stops at `limitBytes`: a write past it fails
// with "file too large" instead of ending the process. For a piece of a test whose effects on the
// test's own objects are checked after it (a game's state); the test writes no file meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limitBytes = kFileSizeLimitBytes)
      : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit small = saved_;
    small.rlim_cur = limitBytes;
    set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // Whether the limit holds: a test that relies on it asserts this first.
  bool set() const { return set_; }

 private:
  void (*previousHandler_)(int);
  rlimit saved_{};
  bool set_ = false;
};

// Runs `work` in a child process once `prepare` has made the child's conditions (a limit, a
// mount, rights set aside); a prepare that cannot make them ends the child with `prepared` false
// and the work not run. The work must not use the test framework's checks: they would be lost
// with the child. It returns what the parent should check instead.
inline ChildRun runInChild(const std::function<bool()>& prepare,
                           const std::function<std::string()>& work) {
  ChildRun run;
  int resultPipe[2];
  int errorPipe[2];
  if (::pipe(resultPipe) != 0) {
    ADD_FAILURE() << "cannot make the pipes to the child";
    return run;
  }
  if (::pipe(errorPipe) != 0) {
    ::close(resultPipe[0]);
    ::close(resultPipe[1]);
    ADD_FAILURE() << "cannot make the pipes to the child";
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(resultPipe[0]);
    ::close(errorPipe[0]);
    ::dup2(errorPipe[1], STDERR_FILENO);
    ::close(errorPipe[1]);
    if (!prepare()) {
      ::_exit(detail::kNotPrepared);
    }
    // Whatever the work throws ends the child here: it must never go on into the rest of the
    // test program.
    std::string result;
    try {
      result = work();
    } catch (...) {
      ::_exit(detail::kWorkThrew);
    }
    ::close(STDERR_FILENO);  // the parent reads the error output to its end first
    detail::writeToEnd(resultPipe[1], result);
    ::_exit(0);  // no exit handlers of the test program run twice
  }
  ::close(resultPipe[1]);
  ::close(errorPipe[1]);
  if (child < 0) {
    ADD_FAILURE() << "cannot start the child";
  } else {
    // The child closes its error output before it writes the result, so reading in that order
    // never leaves either side waiting on a full pipe.
    run.errorOutput = detail::readToEnd(errorPipe[0]);
    run.result = detail::readToEnd(resultPipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.prepared = !WIFEXITED(status) || WEXITSTATUS(status) != detail::kNotPrepared;
  }
  ::close(resultPipe[0]);
  ::close(errorPipe[0]);
  return run;
}

// Stops this process's file writes at `bytes`: past them a write fails with "file too large"
// instead of ending the process.
inline bool limitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A file the work writes stops at `limitBytes`.
inline ChildRun runWithFileSizeLimit(const std::function<std::string()>& work,
                                     rlim_t limitBytes = kFileSizeLimitBytes) {
  return runInChild([limitBytes] { return limitFileSize(limitBytes); }, work);
}

}  // namespace kestrano::testing
