// The plain values the party rules and the player's files work on: the catalogue as loaded, the
// best times, the party's flags, and where the player's files are. The game state is made of
// them, with the board and the picks (board/), so a rule takes only the part it reads and the
// game passes it its whole state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// Every slot of a per-tableau array holding `value`.
template <typename T>
std::array<T, kTableauSlots> everySlot(const T& value) {
  std::array<T, kTableauSlots> slots;
  slots.fill(value);
  return slots;
}

// The layout catalogue as the program holds it.
struct Layouts {
  std::vector<std::uint8_t> layoutData;  // the catalogue, 144 bytes per layout
  std::int32_t layoutCount = 0;
};

// The best-times table.
struct Records {
  // Best time in seconds of each tableau (900: no record) and its holder, 16 characters in the
  // single-byte code page of the files, padded with spaces, or sixteen dots for no holder.
  // Both start at "no record", so a scores folder that cannot be made still leaves records
  // possible.
  std::array<std::int32_t, kTableauSlots> bestTimes = everySlot<std::int32_t>(kNoRecordTime);
  std::array<std::string, kTableauSlots> bestNames = everySlot<std::string>(kNoHolder);
  // Set at start-up when a best-times file stands in its place but could not be read: the
  // records of this run then stay in memory and that file is never replaced, so whatever it
  // holds is still there once the player has mended it.
  bool bestTimesInMemoryOnly = false;
};

// Where the party in play stands.
struct PartyFlags {
  std::array<bool, kTableauSlots> partySolved{};      // cleared in the current party
  std::array<bool, kTableauSlots> solvedSinceSave{};  // cleared since last start, load or save

  std::int32_t hintsLeft = kStartHints;  // 0..3
  std::int32_t currentTableau = 0;       // 0..399; 0 also when no tableau is in play
};

// What the player hears: each kind of sound on or off, as the settings file keeps it.
struct SoundSettings {
  bool music = true;
  bool effects = true;
  // The window's one setting, kept in the same file: the game fills the screen (F11).
  bool fullScreen = false;
  bool operator==(const SoundSettings&) const = default;
};

// All of the above with the player's files. The files and the party's progress count only the
// catalogue's tableaux, so a function that needs that count beside another part takes this.
struct PlayerData : Layouts, Records, PartyFlags {
  // Folder of the best-times file and the saved parties, ending in a separator; empty when it
  // could not be made (the files are then looked for in the current folder).
  std::string dataFolder;
  std::string bestTimesFile;  // "ksbestTime.dat"

  // The settings file ($XDG_CONFIG_HOME/kestrano/settings; empty when there is no home folder),
  // and the settings it holds, or would hold once the player changes one.
  std::string settingsFile;
  SoundSettings soundSettings;

  std::string playerName;  // single-byte code page; may be empty
  std::string partyName;   // empty for a party never saved or loaded
  // The party file that stood but could not be read, or was damaged, when it was loaded: the
  // party went on as an empty one, and the file is kept aside before a save first replaces it.
  std::string damagedPartyFile;
};

}  // namespace kestrano
