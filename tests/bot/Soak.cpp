// The soak run: the seeded player for a given number of tableaux, in runs of a bounded length so
// the scores folder stays small. Prints the steps it checked by kind and a summary line; on a
// fault, or when a kind of step was never checked, says so and exits non-zero.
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
  kestrano::bot::BotReport all;
  for (std::uint64_t s = seed; tableaux < total; ++s) {
    const int count = static_cast<int>(std::min(kRunLength, total - tableaux));
    const kestrano::bot::BotReport r = kestrano::bot::playBot(s, count);
    tableaux += r.tableaux;
    steps += r.steps;
    cleared += r.cleared;
    restarts += r.restarts;
    loads += r.loads;
    saves += r.saves;
    for (int k = 0; k < kestrano::bot::kKindCount; ++k) {
      all.checked[static_cast<std::size_t>(k)] += r.checked[static_cast<std::size_t>(k)];
      all.unchecked[static_cast<std::size_t>(k)] += r.unchecked[static_cast<std::size_t>(k)];
    }
    if (r.faults != 0) {
      std::printf("fault: seed %llu, step %ld: %s\n", static_cast<unsigned long long>(r.seed),
                  r.faultStep, r.fault.c_str());
      std::printf("replay: kestrano_soak %llu %d\n", static_cast<unsigned long long>(r.seed),
                  count);
      std::printf("soak: %ld tableaux, %ld steps, 1 faults\n", tableaux, steps);
      return 1;
    }
    if (r.tableaux != count) {
      std::printf("fault: seed %llu dealt %d tableaux, not %d\n",
                  static_cast<unsigned long long>(r.seed), r.tableaux, count);
      std::printf("soak: %ld tableaux, %ld steps, 1 faults\n", tableaux, steps);
      return 1;
    }
    std::fflush(stdout);
  }
  std::printf("steps checked, by kind:\n%s", kestrano::bot::kindCounts(all).c_str());
  std::printf("cleared %ld boards, %ld restarts, %ld loads, %ld saves\n", cleared, restarts, loads,
              saves);
  const std::string never = kestrano::bot::neverChecked(all);
  if (!never.empty()) {
    std::printf("fault: never checked: %s\n", never.c_str());
    std::printf("soak: %ld tableaux, %ld steps, 1 faults\n", tableaux, steps);
    return 1;
  }
  std::printf("soak: %ld tableaux, %ld steps, 0 faults\n", tableaux, steps);
  return 0;
}
