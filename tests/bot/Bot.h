// A seeded player on the simulated desktop: it plays tableau after tableau through the game's own
// handlers (presses and releases at window pixels, menu rows, dialog buttons and keys) with a mix
// of good pairs, misclicks, wrong faces, cancels, hints, pauses, give-ups, replays, time-outs, the
// best-times list, saves, loads and restarts, and after every step checks that the screen, the
// status strip and the files on disk agree with the game in memory.
#pragma once

#include <cstdint>
#include <string>

namespace kestrano::bot {

struct BotReport {
  std::uint64_t seed = 0;
  int tableaux = 0;    // tableaux dealt (a replay counts as one more)
  long steps = 0;      // player actions taken
  int faults = 0;      // 0, or 1: the run stops at the first fault
  long faultStep = 0;  // the step that showed the fault
  std::string fault;   // what was seen, with the step's action
  int cleared = 0;     // boards cleared to the last pair
  int restarts = 0;    // program ends followed by a fresh start on the same files
  int loads = 0;       // saved parties loaded
  int saves = 0;       // parties written to disk
};

// Plays until `tableaux` tableaux have been dealt or a fault is seen.
BotReport playBot(std::uint64_t seed, int tableaux);

}  // namespace kestrano::bot
