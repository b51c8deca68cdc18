// A seeded player on the simulated desktop: it plays tableau after tableau through the game's own
// handlers (presses and releases at window pixels, menu rows, dialog buttons and keys) with a mix
// of good pairs, misclicks, wrong faces, cancels, hints, pauses, give-ups, replays, time-outs, the
// best-times list, saves, loads and restarts.
//
// The player keeps its own picture of the party, built from what it did and from the rules: the
// tableaux solved, the tableau in play, the clock left, the hints, the names, the best times it
// set and saw, and the bytes each file must hold (written by its own small writers). After every
// step it checks the game, the screen and the files against that picture, and counts each kind of
// step whose outcome it checked; a step whose outcome it could not check is counted apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kestrano::bot {

enum class Kind {
  Moves,           // pairs, misclicks, wrong faces, cancels: the board and the selection
  Hint,            // the hint button
  NewParty,        // "Jouer", a new party: its first tableau dealt
  Load,            // "Jouer", a saved party loaded: its flags and its first tableau
  Save,            // a party written to its file
  Pause,           // "Pause" and its end: the same tableau, clock and board, no selection
  BestTimesList,   // "Meilleurs temps" during a tableau: as the pause
  AbandonAnnuler,  // "Abandon" answered "Annuler": the tableau goes on as it was
  AbandonRejouer,  // "Abandon" answered "Rejouer": the same tableau dealt afresh
  Abandonner,      // "Abandon" answered "Abandonner": the offer to save, no tableau
  TimeOutRejouer,  // the clock ran out when due, answered "Rejouer": the tableau dealt afresh
  TimeOutAnnuler,  // the clock ran out when due, answered "Annuler": the party over, no offer
  Cleared,         // a board cleared: solved, the record if any, the next tableau
  QuitNon,         // "Quitter" answered "Non"
  Restart,         // "Quitter" answered "Oui": the files at the end, and a fresh start on them
  kCount
};
inline constexpr int kKindCount = static_cast<int>(Kind::kCount);

const char* kindName(Kind kind);

struct BotReport {
  std::uint64_t seed = 0;
  int tableaux = 0;    // tableaux dealt, each seen dealt as the rules say (a replay is one more)
  long steps = 0;      // player actions taken
  int faults = 0;      // 0, or 1: the run stops at the first fault
  long faultStep = 0;  // the step that showed the fault
  std::string fault;   // what was seen, with the step's action
  int cleared = 0;     // boards cleared to the last pair
  int restarts = 0;    // program ends followed by a fresh start on the same files
  int loads = 0;       // saved parties loaded
  int saves = 0;       // parties written to disk
  std::array<long, kKindCount> checked{};    // steps of each kind whose outcome was checked
  std::array<long, kKindCount> unchecked{};  // steps of each kind that could not be checked
};

// Plays until `tableaux` tableaux have been dealt or a fault is seen.
BotReport playBot(std::uint64_t seed, int tableaux);

// The kinds of step that the report shows never checked, by name, or "" when every kind was.
std::string neverChecked(const BotReport& report);

// One line per kind: how many steps were checked, and how many could not be.
std::string kindCounts(const BotReport& report);

}  // namespace kestrano::bot
