// Party progression: which tableaux are solved and which one comes next.
#include "rules/Progression.h"

#include <algorithm>

namespace kestrano {
namespace {

int tableauCount(const Layouts& layouts) {
  return std::clamp(layouts.layoutCount, 0, kTableauSlots);
}

}  // namespace

void clearPartySolved(PartyFlags& party) {
  std::fill_n(party.partySolved.begin(), kTableauCount, false);
}

void clearSolvedSinceSave(PartyFlags& party) {
  std::fill_n(party.solvedSinceSave.begin(), kTableauCount, false);
}

std::int32_t chooseNextTableau(const PlayerData& state, const UniformDraw& draw) {
  const int count = tableauCount(state);
  const auto first = state.partySolved.begin();
  const auto unsolved = std::count(first, first + count, false);
  if (unsolved == 0) {
    return -1;
  }
  if (unsolved > kOrderedTail) {
    // Throwing away draws that land on a solved tableau keeps every unsolved one equally likely.
    for (;;) {
      const double r = draw();
      int t = 0;
      if (r >= 1.0) {
        t = count - 1;
      } else if (r > 0.0) {
        t = std::min(static_cast<int>(r * count), count - 1);
      }
      if (!state.partySolved[t]) {
        return t;
      }
    }
  }
  return static_cast<std::int32_t>(std::find(first, first + count, false) - first);
}

bool allTableauxSolved(const PlayerData& state) {
  const auto first = state.partySolved.begin();
  return std::find(first, first + tableauCount(state), false) == first + tableauCount(state);
}

}  // namespace kestrano
