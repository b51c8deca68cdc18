// The soak run: the seeded player for a given number of tableaux, in runs of a bounded length so
// the scores folder stays small. Prints a summary line; on a fault, the seed and step to replay
// and a non-zero exit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bot/Bot.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SEED TABLEAUX\n", argv[0]);
    return 2;
  }
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const long total = std::strtol(argv[2], nullptr, 10);
  // One run plays at most this many tableaux; the next one takes the next seed.
  constexpr long kRunLength = 200;
  long tableaux = 0, steps = 0, cleared = 0, restarts = 0, loads = 0, saves = 0;
  for (std::uint64_t s = seed; tableaux < total; ++s) {
    const int count = static_cast<int>(std::min(kRunLength, total - tableaux));
    const kestrano::bot::BotReport r = kestrano::bot::playBot(s, count);
    tableaux += r.tableaux;
    steps += r.steps;
    cleared += r.cleared;
    restarts += r.restarts;
    loads += r.loads;
    saves += r.saves;
    if (r.faults != 0) {
      std::printf("fault: seed %llu, step %ld: %s\n", static_cast<unsigned long long>(r.seed),
                  r.faultStep, r.fault.c_str());
      std::printf("replay: kestrano_soak %llu %d\n", static_cast<unsigned long long>(r.seed),
                  count);
      std::printf("soak: %ld tableaux, %ld steps, 1 faults\n", tableaux, steps);
      return 1;
    }
    std::fflush(stdout);
  }
  std::printf("cleared %ld boards, %ld restarts, %ld loads, %ld saves\n", cleared, restarts, loads,
              saves);
  std::printf("soak: %ld tableaux, %ld steps, 0 faults\n", tableaux, steps);
  return 0;
}
