// The end-to-end test's helper beside the real program: which tableaux a party dealt with a given
// random seed will bring and where their pairs lie, and what a window of the X display shows.
//   kestrano_e2e_probe seed MIN MAX              a seed whose first two tableaux have MIN to
//                                                MAX occupied cells
//   kestrano_e2e_probe plan SEED CERTIFICATES    "first T N", "second T N", then one
//                                                "pair X1 Y1 X2 Y2" line (window pixels) per
//                                                pair of the first tableau's clearing order
//   kestrano_e2e_probe hash WINDOW X Y W H       a checksum of the window's pixels there
//   kestrano_e2e_probe watch WINDOW X Y W H QUIET_MS CHANGES
//                                                reads the region again and again and prints
//                                                "MS CHECKSUM" (monotonic milliseconds) each time
//                                                it changes, until it has not changed for
//                                                QUIET_MS after at least CHANGES changes
//   kestrano_e2e_probe mapped NAME PROGRAM [ARGS...]
//                                                starts PROGRAM and prints the milliseconds
//                                                from its start to the mapping of its window
//                                                titled NAME on a display without a window
//                                                manager, then ends it with SIGTERM
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/Rules.h"
#include "game/Geometry.h"
#include "party/Catalogue.h"
#include "party/Certificates.h"
#include "party/Progression.h"
#include "platform/Random.h"

namespace {

using namespace kestrano;

struct Party {
  int first = -1;
  int second = -1;
};

// The game's own draws: the first tableau of a new party, then the next one once it is solved.
Party partyFor(PlayerData& state, std::uint64_t seed) {
  platform::Random random(seed);
  const UniformDraw draw = [&random] { return random.next(); };
  clearPartySolved(state);
  Party p;
  p.first = chooseNextTableau(state, draw);
  state.partySolved[p.first] = true;
  p.second = chooseNextTableau(state, draw);
  return p;
}

int occupied(const PlayerData& state, int tableau) {
  return occupiedCells(layoutRecord(state.layoutData, tableau));
}

int seedCommand(int minCells, int maxCells) {
  PlayerData state;
  loadCatalogue(state);
  for (std::uint64_t seed = 1; seed < 1000000; ++seed) {
    const Party p = partyFor(state, seed);
    // Tableau 0 would show "000", the number the window shows before the first deal.
    auto fits = [&](int t) {
      return occupied(state, t) >= minCells && occupied(state, t) <= maxCells;
    };
    if (p.first != 0 && fits(p.first) && fits(p.second)) {
      std::printf("%llu\n", static_cast<unsigned long long>(seed));
      return 0;
    }
  }
  return 1;
}

int planCommand(std::uint64_t seed, const char* certificatesPath) {
  PlayerData state;
  loadCatalogue(state);
  const Party p = partyFor(state, seed);
  std::ifstream in(certificatesPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const auto sequences = parseCertificates(text.str(), &error);
  if (!sequences || p.first < 0 || static_cast<std::size_t>(p.first) >= sequences->size()) {
    std::fprintf(stderr, "no clearing order: %s\n", error.c_str());
    return 1;
  }
  std::printf("first %d %d\n", p.first, occupied(state, p.first));
  std::printf("second %d %d\n", p.second, occupied(state, p.second));
  auto x = [](int col) { return geometry::cellWindowX(col) + geometry::kCellWidth / 2; };
  auto y = [](int row) { return geometry::cellWindowY(row) + geometry::kCellHeight / 2; };
  for (const PairMove& m : (*sequences)[static_cast<std::size_t>(p.first)]) {
    std::printf("pair %d %d %d %d\n", x(m.first.col), y(m.first.row), x(m.second.col),
                y(m.second.row));
  }
  return 0;
}

struct ScreenArea {
  unsigned long window;
  int x, y, w, h;
};

// FNV-1a over the region's pixel bytes; false when the window cannot be read.
bool regionHash(Display* display, const ScreenArea& r, std::uint64_t& hash) {
  XImage* image = XGetImage(display, r.window, r.x, r.y, static_cast<unsigned>(r.w),
                            static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return false;
  }
  const int rowBytes = r.w * image->bits_per_pixel / 8;
  hash = 1469598103934665603ull;
  for (int j = 0; j < r.h; ++j) {
    const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                      static_cast<std::ptrdiff_t>(j) * image->bytes_per_line;
    for (int i = 0; i < rowBytes; ++i) {
      hash = (hash ^ row[i]) * 1099511628211ull;
    }
  }
  XDestroyImage(image);
  return true;
}

int hashCommand(const ScreenArea& r) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return 1;
  }
  std::uint64_t hash = 0;
  const bool ok = regionHash(display, r, hash);
  if (ok) {
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
  }
  XCloseDisplay(display);
  return ok ? 0 : 1;
}

int watchCommand(const ScreenArea& r, long quietMs, int leastChanges) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return 1;
  }
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  };
  std::uint64_t last = 0;
  if (!regionHash(display, r, last)) {
    XCloseDisplay(display);
    return 1;
  }
  int changes = 0;
  Clock::time_point lastChange = Clock::now();
  for (;;) {
    // A short rest between two reads leaves the processor to the program being watched.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::uint64_t hash = 0;
    if (!regionHash(display, r, hash)) {
      break;
    }
    const Clock::time_point now = Clock::now();
    if (hash != last) {
      last = hash;
      ++changes;
      lastChange = now;
      std::printf("%lld %016llx\n", static_cast<long long>(ms(now)),
                  static_cast<unsigned long long>(hash));
      std::fflush(stdout);
    } else if (changes >= leastChanges && now - lastChange > std::chrono::milliseconds(quietMs)) {
      break;
    }
  }
  XCloseDisplay(display);
  return 0;
}

bool titled(Display* display, Window window, const std::string& name) {
  char* title = nullptr;
  if (XFetchName(display, window, &title) == 0 || title == nullptr) {
    return false;
  }
  const bool same = name == title;
  XFree(title);
  return same;
}

// The display is watched before the program starts, so no mapping can be missed, and the mapping
// is told by the server's own notice rather than by polling for it.
int mappedCommand(const std::string& name, char** program) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program[0], nullptr, nullptr, program, environ) != 0) {
    XCloseDisplay(display);
    return 1;
  }
  long elapsed = -1;
  while (elapsed < 0 && Clock::now() - start < std::chrono::seconds(10)) {
    if (XPending(display) == 0) {
      pollfd fd{ConnectionNumber(display), POLLIN, 0};
      poll(&fd, 1, 50);
      if (waitpid(child, nullptr, WNOHANG) == child) {
        child = 0;
        break;
      }
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && titled(display, event.xmap.window, name)) {
      elapsed = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    }
  }
  if (child != 0) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  if (elapsed < 0) {
    return 1;
  }
  std::printf("%ld\n", elapsed);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "seed" && argc == 4) {
    return seedCommand(std::atoi(argv[2]), std::atoi(argv[3]));
  }
  if (command == "plan" && argc == 4) {
    return planCommand(std::strtoull(argv[2], nullptr, 10), argv[3]);
  }
  if ((command == "hash" && argc == 7) || (command == "watch" && argc == 9)) {
    const ScreenArea r{std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]),
                       std::atoi(argv[5]), std::atoi(argv[6])};
    return command == "hash" ? hashCommand(r)
                             : watchCommand(r, std::atol(argv[7]), std::atoi(argv[8]));
  }
  if (command == "mapped" && argc >= 4) {
    return mappedCommand(argv[2], argv + 3);
  }
  std::fprintf(stderr,
               "usage: %s seed MIN MAX | plan SEED CERTIFICATES | hash WINDOW X Y W H"
               " | watch WINDOW X Y W H QUIET_MS CHANGES | mapped NAME PROGRAM [ARGS...]\n",
               argv[0]);
  return 2;
}
