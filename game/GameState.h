// The whole state of the game: one object owned by the program and passed by reference to every
// part of it. Names and start values are the game's own; see each field for its meaning.
#pragma once

#include <cstdint>
#include <string>

#include "rules/Board.h"
#include "rules/Picks.h"
#include "rules/PlayerData.h"

namespace kestrano {

// The values of gameRunning, with the numbers the game has always used.
namespace running {
inline constexpr std::int32_t kNoTableau = 0;  // no tableau in play
inline constexpr std::int32_t kPlaying = 1;    // a tableau is dealt or being dealt
inline constexpr std::int32_t kHintCheck = 2;  // only while the hint's end-of-tableau check runs
}  // namespace running

// The commands of the menu rows, with the numbers the game has always given them, and none.
namespace command {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kJouer = 10;
inline constexpr std::int32_t kPause = 11;
inline constexpr std::int32_t kAbandon = 12;
inline constexpr std::int32_t kMeilleursTemps = 13;
inline constexpr std::int32_t kQuitter = 14;
inline constexpr std::int32_t kAide = 15;
inline constexpr std::int32_t kCatalogue = 16;
}  // namespace command

// Made of the rules library's parts (the records, the party's flags, the player's files, the
// picks...), so every field is reached by its own name and a rule taking a part takes the state.
struct GameState : PlayerData, Picks {
  // Folder of the program, always ending in exactly one separator: pictures, sounds, help.
  std::string appFolder;

  Board board;
  std::int32_t gameRunning = running::kNoTableau;
  // The command of the highlighted menu row, or none while no row is highlighted. It only shows
  // which row a click runs: a command itself travels as a value to the call that runs it.
  std::int32_t menuCommand = command::kNone;

  // Set while a pair is tested and removed or a hint runs: board, hint button and menus ignore
  // presses and the clock cannot run out.
  bool inputLock = false;

  std::int32_t timeLeft = 0;     // seconds left; also the clock bar's width in pixels
  std::int32_t timeAllowed = 0;  // seconds given when the tableau was dealt
};

}  // namespace kestrano
