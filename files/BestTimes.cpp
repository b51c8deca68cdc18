// The scores folder and the best-times file.
#include "files/BestTimes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "files/ItemReader.h"
#include "system/FileReplacement.h"
#include "system/FolderLock.h"
#include "system/Folders.h"

namespace fs = std::filesystem;

namespace kestrano {
namespace {

// A folder that exists or could be made; a plain file in the way or missing rights make it fail.
bool ensureFolder(const fs::path& folder, bool withParents) {
  std::error_code error;
  if (fs::is_directory(folder, error)) {
    return true;
  }
  if (fs::exists(folder, error)) {
    return false;
  }
  if (withParents) {
    fs::create_directories(folder, error);
  } else {
    fs::create_directory(folder, error);
  }
  return fs::is_directory(folder, error);
}

// The leading decimal number of a time field, rounded to whole seconds; nothing when the field
// does not start with a number.
std::optional<int> leadingTime(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) {
    ++i;
  }
  double value = 0.0;
  bool anyDigit = false;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10.0 + (field[i] - '0');
    anyDigit = true;
  }
  if (i < field.size() && field[i] == '.') {
    double scale = 0.1;
    for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
      value += (field[i] - '0') * scale;
      scale /= 10.0;
      anyDigit = true;
    }
  }
  if (!anyDigit) {
    return std::nullopt;
  }
  return static_cast<int>(std::nearbyint(value));
}

void appendNameField(std::string& bytes, std::string_view name) {
  const std::size_t start = bytes.size();
  bytes.append(name.substr(0, kNameLength));
  bytes.resize(start + kNameLength, ' ');
  // A double quote would end the quoted item early and garble the line.
  std::replace(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '"', '\'');
}

void appendTimeField(std::string& bytes, std::int32_t time) {
  const std::string digits = std::to_string(time);
  if (digits.size() < kTimeDigits) {
    bytes.append(kTimeDigits - digits.size(), '0');
    bytes.append(digits);
  } else {
    bytes.append(digits, digits.size() - kTimeDigits);  // only the last five digits
  }
}

// A line of the file: the quoted time and holder, and the line's end.
constexpr std::size_t kLineBytes = 1 + kTimeDigits + kNameLength + 1 + 2;
// A little above the largest file the game writes, one line per slot; anything larger is damaged.
constexpr std::size_t kMostBestTimesBytes = 16 * 1024;
static_assert(kMostBestTimesBytes > kTableauSlots * kLineBytes);

constexpr FileKind kBestTimesKind{kMostBestTimesBytes, isBestTimesFile};

}  // namespace

bool isBestTimesFile(std::string_view bytes) {
  if (bytes.empty() || bytes.size() % kLineBytes != 0 ||
      bytes.size() / kLineBytes > static_cast<std::size_t>(kTableauSlots)) {
    return false;
  }
  for (std::size_t at = 0; at < bytes.size(); at += kLineBytes) {
    const std::string_view line = bytes.substr(at, kLineBytes);
    const std::string_view digits = line.substr(1, kTimeDigits);
    if (line.front() != '"' || line.substr(kLineBytes - 3) != "\"\r\n" ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

void keepBetterRecords(Records& records, const Records& other, int count) {
  for (int t = 0; t < std::clamp(count, 0, kTableauSlots); ++t) {
    if (other.bestTimes[t] < records.bestTimes[t]) {
      records.bestTimes[t] = other.bestTimes[t];
      records.bestNames[t] = other.bestNames[t];
    }
  }
}

ScoresPaths userScoresPaths() {
  return {system::userDataFolder()};
}

std::string scoresFolderOf(const ScoresPaths& paths) {
  if (paths.dataHome.empty()) {
    return {};
  }
  return (fs::path(paths.dataHome) / kScoresRootFolder / kScoresFolder).string() + "/";
}

Warnings prepareScoresFolder(PlayerData& state, const ScoresPaths& paths) {
  state.dataFolder.clear();
  state.bestTimesInMemoryOnly = false;
  if (paths.dataHome.empty()) {
    return {};
  }
  const fs::path home(paths.dataHome);
  const fs::path root = home / kScoresRootFolder;
  const fs::path scores = root / kScoresFolder;
  // The desktop's data folder itself may not exist yet on a fresh account.
  if (!ensureFolder(home, true) || !ensureFolder(root, false) || !ensureFolder(scores, false)) {
    // TRANSLATORS: on the terminal.
    return {{translatable("Kestrano : le dossier des données {folder} ne peut pas être créé ; les "
                          "meilleurs temps et les parties sont gardés dans le dossier courant."),
             {{"folder", scores.string()}}}};
  }
  state.dataFolder = scores.string() + "/";
  system::removeLeftoverTemporaries(state.dataFolder);
  std::fill_n(state.bestTimes.begin(), kTableauCount, kNoRecordTime);
  std::fill_n(state.bestNames.begin(), kTableauCount, std::string(kNoHolder));

  // Only a missing file is made: one that stands there but cannot be read is left for the
  // player, and reading it tells. A link that leads nowhere counts as missing: the file is made
  // where it leads.
  const std::string file = state.dataFolder + state.bestTimesFile;
  std::error_code error;
  if (fs::status(file, error).type() != fs::file_type::not_found) {
    return {};
  }
  if (!writeFileAtomically(file, formatBestTimes(state), error, kBestTimesKind)) {
    // The folder is kept: falling back to the current folder would hide the player's saved
    // parties for the whole run, and the records are only defaults so far.
    // TRANSLATORS: on the terminal; {reason} is the system's own words.
    return {{translatable("Kestrano : le fichier des meilleurs temps {file} ne peut pas être "
                          "écrit ({reason}) ; les records sont gardés en mémoire jusqu'à ce que "
                          "le jeu se termine."),
             {{"file", file}, {"reason", error.message()}}}};
  }
  return {};
}

Warnings readBestTimes(PlayerData& state) {
  const std::string file = state.dataFolder + state.bestTimesFile;
  std::error_code error;
  if (const auto bytes = system::readWholeFile(file, error, kMostBestTimesBytes)) {
    readBestTimesFrom(*bytes, state);
    return {};
  }
  if (error == std::errc::no_such_file_or_directory || state.bestTimesInMemoryOnly) {
    return {};
  }
  // Writing at quit would put the defaults and this run's records in place of a table that may
  // hold years of them; what could not be read is never replaced.
  state.bestTimesInMemoryOnly = true;
  // TRANSLATORS: on the terminal; {reason} is the system's own words.
  return {{translatable("Kestrano : le fichier des meilleurs temps {file} ne peut pas être lu "
                        "({reason}) ; il est laissé tel quel et les records de cette séance sont "
                        "gardés en mémoire seulement."),
           {{"file", file}, {"reason", error.message()}}}};
}

namespace {

// Under the folder's lock, so that no other copy writes between the reading and the writing:
// reads the file again and keeps the better records in `state`, lets `change` change the table
// (true when there is something new to write), then writes the table when it changed. A file
// that cannot be read now is left as it is, like one unreadable at start-up: `change` still
// decides against the records in memory, and nothing is written.
Written rewriteBestTimes(PlayerData& state, const std::function<bool()>& change) {
  Written out;
  const std::string file = state.dataFolder + state.bestTimesFile;
  system::withFolderLock(state.dataFolder, [&] {
    if (const auto bytes = system::readWholeFile(file, out.error, kMostBestTimesBytes)) {
      Records onDisk;  // every tableau without a record, then what the file holds
      readBestTimesFrom(*bytes, onDisk);
      keepBetterRecords(state, onDisk, state.layoutCount);
    } else if (out.error != std::errc::no_such_file_or_directory) {
      state.bestTimesInMemoryOnly = true;
      change();
      out.done = false;
      return;
    }
    out.error.clear();
    if (change()) {
      out.done = writeFileAtomically(file, formatBestTimes(state), out.error, kBestTimesKind);
    }
  });
  if (!out.done) {
    // TRANSLATORS: on the terminal; {reason} is the system's own words.
    out.warnings.push_back({translatable("Kestrano : les meilleurs temps n'ont pas pu être écrits "
                                         "dans {file} ({reason})."),
                            {{"file", file}, {"reason", out.error.message()}}});
  }
  return out;
}

// Not written, as the file could not be read: said once already, when that was found.
Written keptInMemory() {
  return {false, {}, {}};
}

}  // namespace

Written writeBestTimes(PlayerData& state) {
  if (state.bestTimesInMemoryOnly) {
    return keptInMemory();
  }
  return rewriteBestTimes(state, [] { return true; });
}

std::string holderName(std::string_view playerName) {
  std::string name(playerName.substr(0, kNameLength));
  name.resize(kNameLength, ' ');
  return name;
}

BestTimeResult recordBestTime(PlayerData& state, int tableau, int time) {
  BestTimeResult result;
  if (state.playerName.empty() || tableau < 0 || tableau >= kTableauSlots) {
    return result;
  }
  const auto setIfBetter = [&] {
    if (time < state.bestTimes[tableau]) {
      state.bestTimes[tableau] = time;
      state.bestNames[tableau] = holderName(state.playerName);
      result.record = true;
    }
    return result.record;
  };
  // The disk can only lower the records in memory: a time that does not beat them is no record.
  if (time >= state.bestTimes[tableau]) {
    return result;
  }
  if (state.bestTimesInMemoryOnly) {
    setIfBetter();
    result.written = keptInMemory();
    return result;
  }
  result.written = rewriteBestTimes(state, setIfBetter);
  return result;
}

std::string formatBestTimes(const PlayerData& state) {
  const int count = std::clamp(state.layoutCount, 0, kTableauSlots);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * (kTimeDigits + kNameLength + 4));
  for (int t = 0; t < count; ++t) {
    bytes += '"';
    appendTimeField(bytes, state.bestTimes[t]);
    appendNameField(bytes, state.bestNames[t]);
    bytes += "\"\r\n";
  }
  return bytes;
}

int readBestTimesFrom(std::string_view bytes, Records& records) {
  ItemReader reader(bytes);
  int line = 0;
  // A line beyond the last slot ends the reading; the lines before it keep their values.
  for (; !reader.atEnd() && line < kTableauSlots; ++line) {
    const std::string_view item = reader.next();
    records.bestTimes[line] = leadingTime(item.substr(0, kTimeDigits)).value_or(kNoRecordTime);
    std::string& name = records.bestNames[line];
    name.assign(item.size() > kNameLength ? item.substr(item.size() - kNameLength) : item);
    name.resize(kNameLength, ' ');
  }
  return line;
}

}  // namespace kestrano
