// The scores folder and the best-times file: one 25-byte line per tableau holding the best time
// and the name of its holder, read at start-up and written when the player quits.
#pragma once

#include <string>
#include <string_view>

#include "files/FileWriting.h"
#include "rules/PlayerData.h"
#include "words/Warning.h"

namespace kestrano {

inline constexpr const char* kBestTimesFileName = "ksbestTime.dat";
inline constexpr const char* kScoresRootFolder = "qxrscore";
inline constexpr const char* kScoresFolder = "qxks32b";
inline constexpr int kTimeDigits = 5;

// Where the scores folder is made: `dataHome`/qxrscore/qxks32b/.
struct ScoresPaths {
  std::string dataHome;  // the user's data folder; empty when there is none
};

// The desktop's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
ScoresPaths userScoresPaths();

// The scores folder under `paths`, ending in a separator; empty when there is no data folder.
std::string scoresFolderOf(const ScoresPaths& paths);

// Makes the scores folders when they are missing, sets `dataFolder` and the default records of
// tableaux 0..399, and writes a default best-times file when there is none. When a folder cannot
// be made, `dataFolder` is left empty and the files are looked for in the current folder, as the
// warning returned says. Temporary files left by a copy of the game killed in the middle of a
// write are removed. When the scores folder stands but the default file cannot be written there
// (a read-only folder, a full disk), the folder is kept all the same, so the saved parties in it
// are still listed and loaded; the records then live in memory, as the warning returned says,
// and the write at quit tries again. The process's current folder is never changed.
[[nodiscard]] Warnings prepareScoresFolder(PlayerData& state, const ScoresPaths& paths);

// Reads the records of `dataFolder` + `bestTimesFile` over the defaults, as far as the file goes.
// A file that stands there but cannot be read (no read rights, a folder in its place, a read
// error, a size far beyond any best-times file) sets `bestTimesInMemoryOnly`, and the warning
// returned says why.
[[nodiscard]] Warnings readBestTimes(PlayerData& state);

// Replaces the best-times file with the records of the catalogue's tableaux. Another copy of the
// game may have written the file since it was read: under a short lock, the file is read again
// and, tableau by tableau, the better record stays, the disk's or this run's, with its holder
// (`state` takes it too), so no copy, however old its reading, replaces a better time. Not done
// when it could not be written (with the system's reason and a warning that says it), or must
// not be because it could not be read (`bestTimesInMemoryOnly`: no reason, no warning, said once
// already); the previous file is then left whole.
[[nodiscard]] Written writeBestTimes(PlayerData& state);

// A tableau cleared in `time` seconds by `playerName`: whether it is a record, and what became of
// the file.
struct BestTimeResult {
  bool record = false;  // the time is the player's new record, set in `state`
  Written written;      // the file with the record, when there is one
};

// Decides whether `time` on `tableau` is a record of `playerName` (none without a name), against
// every record known: under the same lock as writeBestTimes the file is read again and merged into
// `state`, so another copy's better time found there is no record of this player's; then the
// shorter time wins, and at the same time the record already there stays. A record is set in
// `state` (the holder's name as the file keeps it) and the file written with it at once: a crash
// later in the run does not take it away. A file that cannot be read leaves the decision to the
// records in memory, and is not written.
[[nodiscard]] BestTimeResult recordBestTime(PlayerData& state, int tableau, int time);

// The holder's name as the best-times table keeps it: cut after 16 characters, padded with
// blanks.
std::string holderName(std::string_view playerName);

// Keeps in `records` the better of its record and `other`'s for each of the first `count`
// tableaux: the shorter time wins; at the same time the one already there stays.
void keepBetterRecords(Records& records, const Records& other, int count);

// Whether the bytes are a best-times file as the game writes it: whole 25-byte lines, at most one
// per tableau. A save writes through a link only to such a file.
bool isBestTimesFile(std::string_view bytes);

// The bytes of the best-times file for the records in `state`.
std::string formatBestTimes(const PlayerData& state);

// Reads best-times lines over `records`, at most one per slot; returns the number of lines read.
// A time that is not a number leaves that tableau without a record.
int readBestTimesFrom(std::string_view bytes, Records& records);

}  // namespace kestrano
