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

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/Catalogue.h"
#include "rules/Certificates.h"
#include "rules/Random.h"

namespace {

using namespace kestrano;

// What the probe expects is stated from the game's rules here, not taken from the game's own
// functions, so that a fault in those cannot agree with itself.
constexpr int kRecordBytes = 144;         // a layout: one byte per cell of the 18 by 8 field
constexpr int kRandomWhileMoreThan = 50;  // unsolved tableaux above which the next is drawn

struct Party {
  int first = -1;
  int second = -1;
};

// The party order: while more than fifty tableaux are unsolved the next is Int(r x count), r
// uniform in [0, 1) from the game's generator, drawn again while it lands on a solved one.
int drawnTableau(Random& random, int count, int solved) {
  for (;;) {
    const int t = static_cast<int>(random.next() * count);
    if (t != solved) {
      return t;
    }
  }
}

// The first two tableaux of a party the game starts with this seed; false when the catalogue is
// too small for both to be drawn.
bool partyFor(int count, std::uint64_t seed, Party& p) {
  if (count - 1 <= kRandomWhileMoreThan) {
    return false;
  }
  Random random(seed);
  p.first = drawnTableau(random, count, -1);
  p.second = drawnTableau(random, count, p.first);
  return true;
}

// The cells a tableau occupies with a tile or an obstacle: the non-zero bytes of its record.
int occupied(const Layouts& catalogue, int tableau) {
  const auto record =
      catalogue.layoutData.begin() + static_cast<std::ptrdiff_t>(tableau) * kRecordBytes;
  return static_cast<int>(
      std::count_if(record, record + kRecordBytes, [](std::uint8_t b) { return b != 0; }));
}

// Board cell (column c, row r) lies in the window at (40 c, 60 r), 40 by 60 pixels.
int cellMiddleX(int col) {
  return 40 * col + 20;
}
int cellMiddleY(int row) {
  return 60 * row + 30;
}

int seedCommand(int minCells, int maxCells) {
  Layouts catalogue;
  loadCatalogue(catalogue);
  for (std::uint64_t seed = 1; seed < 1000000; ++seed) {
    Party p;
    if (!partyFor(catalogue.layoutCount, seed, p)) {
      return 1;
    }
    // Tableau 0 would show "000", the number the window shows before the first deal.
    auto fits = [&](int t) {
      return occupied(catalogue, t) >= minCells && occupied(catalogue, t) <= maxCells;
    };
    if (p.first != 0 && fits(p.first) && fits(p.second)) {
      std::printf("%llu\n", static_cast<unsigned long long>(seed));
      return 0;
    }
  }
  return 1;
}

int planCommand(std::uint64_t seed, const char* certificatesPath) {
  Layouts catalogue;
  loadCatalogue(catalogue);
  Party p;
  if (!partyFor(catalogue.layoutCount, seed, p)) {
    std::fprintf(stderr, "the catalogue holds %d tableaux, too few\n", catalogue.layoutCount);
    return 1;
  }
  std::ifstream in(certificatesPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const auto sequences = parseCertificates(text.str(), &error);
  if (!sequences || static_cast<std::size_t>(p.first) >= sequences->size()) {
    std::fprintf(stderr, "no clearing order: %s\n", error.c_str());
    return 1;
  }
  std::printf("first %d %d\n", p.first, occupied(catalogue, p.first));
  std::printf("second %d %d\n", p.second, occupied(catalogue, p.second));
  for (const PairMove& m : (*sequences)[static_cast<std::size_t>(p.first)]) {
    std::printf("pair %d %d %d %d\n", cellMiddleX(m.first.col), cellMiddleY(m.first.row),
                cellMiddleX(m.second.col), cellMiddleY(m.second.row));
  }
  return 0;
}

struct ScreenArea {
  unsigned long window;
  int x, y, w, h;
};

// FNV-1a over the region's colour bytes; false when the window cannot be read. A pixel of 32 bits
// on a display of depth 24 holds a byte the display never shows: whatever the program left there,
// it is no part of the picture, and is left out.
bool regionHash(Display* display, const ScreenArea& r, std::uint64_t& hash) {
  XImage* image = XGetImage(display, r.window, r.x, r.y, static_cast<unsigned>(r.w),
                            static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return false;
  }
  const int rowBytes = r.w * image->bits_per_pixel / 8;
  const int unusedByte = image->bits_per_pixel == 32 && image->depth == 24
                             ? (image->byte_order == LSBFirst ? 3 : 0)
                             : -1;
  hash = 1469598103934665603ull;
  for (int j = 0; j < r.h; ++j) {
    const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                      static_cast<std::ptrdiff_t>(j) * image->bytes_per_line;
    for (int i = 0; i < rowBytes; ++i) {
      if (unusedByte >= 0 && i % 4 == unusedByte) {
        continue;
      }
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
