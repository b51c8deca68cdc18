// The order in which a party visits the tableaux, and the flags that record its progress.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/PlayerData.h"

namespace kestrano {

// While more than this many tableaux are unsolved the next one is drawn at random; the last ones
// come in increasing order.
inline constexpr int kOrderedTail = 50;

// A uniform pseudo-random number in [0, 1); the program passes its clock-seeded generator.
using UniformDraw = std::function<double()>;

void clearPartySolved(PartyFlags& party);
void clearSolvedSinceSave(PartyFlags& party);

// The next tableau to play, never one already solved; -1 when every tableau is solved.
std::int32_t chooseNextTableau(const PlayerData& state, const UniformDraw& draw);

// True when every tableau of the catalogue is solved (an empty catalogue counts as solved).
bool allTableauxSolved(const PlayerData& state);

}  // namespace kestrano
