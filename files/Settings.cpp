// The settings file, read and written.
#include "files/Settings.h"

#include <filesystem>
#include <system_error>

#include "system/FileReplacement.h"
#include "system/Folders.h"

namespace kestrano {
namespace {

// The keys and the two values a line may hold; after trimming, each is matched exactly, so "ON" or
// "Music" is not read.
constexpr std::string_view kMusic = "music";
constexpr std::string_view kEffects = "effects";
constexpr std::string_view kFullScreen = "fullscreen";
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

// Cuts spaces, tabs and carriage returns from both ends, so a line ending in "\r\n" reads like one
// ending in "\n": " on\r" gives "on". A text of nothing but those characters gives an empty view.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A little above the file the game writes: a settings file is a few short lines.
constexpr std::size_t kMostSettingsBytes = 4 * 1024;

// An empty text parses to the default settings, but it is refused here, so only a non-empty text
// that parses passes this check.
bool isSettingsFile(std::string_view bytes) {
  return !bytes.empty() && parseSettings(bytes).has_value();
}

// The size limit and the check, handed together to writeFileAtomically when the settings are
// written.
constexpr FileKind kSettingsKind{kMostSettingsBytes, isSettingsFile};

// Only the exact words give a value; anything else, an empty value included, gives nothing and
// leaves the caller to decide.
std::optional<bool> onOrOff(std::string_view value) {
  if (value == kOn) return true;
  if (value == kOff) return false;
  return std::nullopt;
}

}  // namespace

// An empty result stands for no settings file at all.
std::string userSettingsFile() {
  const std::string config = system::userConfigFolder();
  if (config.empty()) {
    return {};
  }
  return (std::filesystem::path(config) / kSettingsFolder / kSettingsFileName).string();
}

// Lines are cut at '\n' and the last one is read even without one. The settings start from
// SoundSettings' defaults and a key given twice keeps its last value:
// "music=off\nfullscreen=maybe" gives the music off, the window, and the effects' default.
std::optional<SoundSettings> parseSettings(std::string_view text) {
  SoundSettings settings;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // When the text ends with a newline, the rest after it is empty and the loop stops.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') {
      continue;
    }
    // The name ends at the first '=', so "music=on=x" has the value "on=x", which is neither word.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view name = trimmed(line.substr(0, equals));
    const std::optional<bool> on = onOrOff(trimmed(line.substr(equals + 1)));
    if (name == kFullScreen) {
      // A value the game cannot read gives the window, which every screen can show; the sound's
      // settings beside it still hold.
      settings.fullScreen = on.value_or(false);
      continue;
    }
    // For any other key a bad value refuses the whole text, an unknown name included.
    if (!on) {
      return std::nullopt;
    }
    if (name == kMusic) {
      settings.music = *on;
    } else if (name == kEffects) {
      settings.effects = *on;
    } else {
      return std::nullopt;
    }
  }
  return settings;
}

// Writes all three keys in a fixed order after one comment line, so the text always parses back to
// the same settings.
std::string formatSettings(const SoundSettings& settings) {
  auto line = [](std::string_view name, bool on) {
    return std::string(name) + "=" + std::string(on ? kOn : kOff) + "\n";
  };
  return "# Kestrano's settings, written by the game: M, S and F11 on its window change them.\n" +
         line(kMusic, settings.music) + line(kEffects, settings.effects) +
         line(kFullScreen, settings.fullScreen);
}

// Leftover temporaries are cleared in the file's folder before anything is read. Every early
// return keeps the default settings.
SettingsRead readSettings(const std::string& file) {
  system::removeLeftoverTemporaries(std::filesystem::path(file).parent_path().string());
  SettingsRead read;
  std::error_code error;
  const std::optional<std::string> bytes = system::readWholeFile(file, error, kMostSettingsBytes);
  if (!bytes) {
    // A missing file is a first run and is not worth a warning.
    if (error != std::errc::no_such_file_or_directory) {
      // TRANSLATORS: on the terminal; {reason} is the system's own words.
      read.warnings.push_back({translatable("Kestrano : le fichier des réglages {file} ne peut pas "
                                            "être lu ({reason}) ; le son est en marche."),
                               {{"file", file}, {"reason", error.message()}}});
    }
    return read;
  }
  if (const std::optional<SoundSettings> settings = parseSettings(*bytes)) {
    read.settings = *settings;
    return read;
  }
  // TRANSLATORS: on the terminal.
  read.warnings.push_back({translatable("Kestrano : le fichier des réglages {file} est abîmé ; le "
                                        "son est en marche."),
                           {{"file", file}}});
  return read;
}

// When the folder cannot be made, the write is not tried and its error gives the warning.
Written writeSettings(const std::string& file, const SoundSettings& settings) {
  Written out;
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has an empty parent, the current folder, which is not made.
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, out.error);
  }
  if (!out.error && writeFileAtomically(file, formatSettings(settings), out.error, kSettingsKind)) {
    return out;
  }
  out.done = false;
  // TRANSLATORS: on the terminal; {reason} is the system's own words.
  out.warnings.push_back({translatable("Kestrano : les réglages n'ont pas pu être écrits dans "
                                       "{file} ({reason})."),
                          {{"file", file}, {"reason", out.error.message()}}});
  return out;
}

// `setting` picks the field, as &SoundSettings::music does. The choice is set in memory first, so
// it holds for this run even when there is no file or the write fails. The whole settings are
// written, not only the one field.
Warnings keepSetting(PlayerData& player, bool SoundSettings::*setting, bool on) {
  player.soundSettings.*setting = on;
  if (player.settingsFile.empty()) {
    return {};
  }
  return writeSettings(player.settingsFile, player.soundSettings).warnings;
}

}  // namespace kestrano
