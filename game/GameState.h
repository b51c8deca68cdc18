// The whole state of the game: one object owned by the program and passed by reference to every
// part of it. Names and start values are the game's own; see each field for its meaning.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"

namespace kestrano {

// The catalogue holds 400 tableaux, numbered 0..399 everywhere; per-tableau arrays are indexed
// 0..400, of which 0..399 are used (the flags cleared are always those of 0..399).
inline constexpr int kTableauCount = 400;
inline constexpr int kTableauSlots = kTableauCount + 1;
inline constexpr int kNoRecordTime = 900;  // a best time of 900 s means "no record yet"
inline constexpr const char* kNoHolder = "................";  // sixteen full stops
inline constexpr int kNameLength = 16;
inline constexpr int kStartHints = 3;
inline constexpr int kMaxHints = 3;  // a cleared tableau earns one more hint, up to this

// The values of gameRunning, with the numbers the game has always used.
namespace running {
inline constexpr std::int32_t kNoTableau = 0;  // no tableau in play
inline constexpr std::int32_t kPlaying = 1;    // a tableau is dealt or being dealt
inline constexpr std::int32_t kHintCheck = 2;  // only while the hint's end-of-tableau check runs
}  // namespace running

// The values of menuCommand: no menu, a menu just opened, or the command of the highlighted row.
namespace command {
inline constexpr std::int32_t kNone = 0;
inline constexpr std::int32_t kMenuOpen = 1;
inline constexpr std::int32_t kJouer = 10;
inline constexpr std::int32_t kPause = 11;
inline constexpr std::int32_t kAbandon = 12;
inline constexpr std::int32_t kMeilleursTemps = 13;
inline constexpr std::int32_t kQuitter = 14;
inline constexpr std::int32_t kAide = 15;
inline constexpr std::int32_t kCatalogue = 16;
}  // namespace command

struct GameState {
  // Folder of the program, always ending in exactly one separator: pictures, sounds, help.
  std::string appFolder;
  // Folder of the best-times file and the saved parties, ending in a separator; empty when it
  // could not be made (the files are then looked for in the current folder).
  std::string dataFolder;
  std::string bestTimesFile;  // "ksbestTime.dat"

  std::vector<std::uint8_t> layoutData;  // the catalogue, 144 bytes per layout
  std::int32_t layoutCount = 0;

  // Best time in seconds of each tableau (900: no record) and its holder, 16 characters in the
  // single-byte code page of the files, padded with spaces, or sixteen dots for no holder.
  // Both start at "no record", so a scores folder that cannot be made still leaves records
  // possible.
  std::array<std::int32_t, kTableauSlots> bestTimes{};
  std::array<std::string, kTableauSlots> bestNames{};
  // Set at start-up when a best-times file stands in its place but could not be read: the
  // records of this run then stay in memory and that file is never replaced, so whatever it
  // holds is still there once the player has mended it.
  bool bestTimesInMemoryOnly = false;

  std::array<bool, kTableauSlots> partySolved{};      // cleared in the current party
  std::array<bool, kTableauSlots> solvedSinceSave{};  // cleared since last start, load or save

  std::int32_t hintsLeft = kStartHints;  // 0..3
  std::int32_t currentTableau = 0;       // 0..399; 0 also when no tableau is in play
  Board board;
  std::int32_t gameRunning = running::kNoTableau;
  std::int32_t menuCommand = command::kNone;

  std::int32_t firstCol = kNone, firstRow = kNone;
  std::int32_t secondCol = kNone, secondRow = kNone;
  bool pairPicked = false;
  // Set while a pair is tested and removed or a hint runs: board, hint button and menus ignore
  // presses and the clock cannot run out.
  bool inputLock = false;

  std::int32_t timeLeft = 0;     // seconds left; also the clock bar's width in pixels
  std::int32_t timeAllowed = 0;  // seconds given when the tableau was dealt

  std::string playerName;  // single-byte code page; may be empty
  std::string partyName;   // empty for a party never saved or loaded
  // The party file that stood but could not be read, or was damaged, when it was loaded: the
  // party went on as an empty one, and the file is kept aside before a save first replaces it.
  std::string damagedPartyFile;

  GameState() {
    bestTimes.fill(kNoRecordTime);
    bestNames.fill(kNoHolder);
  }
};

}  // namespace kestrano
