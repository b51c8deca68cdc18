// The settings file: whether the music and the sound effects are heard and whether the game fills
// the screen, kept between runs in the desktop's configuration folder. It is read once at start-up
// and replaced whole (never half written) only when the player changes a setting; a file that
// cannot be read or understood means sound on, and stays as it is until then.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/FileWriting.h"
#include "rules/PlayerData.h"
#include "words/Warning.h"

namespace kestrano {

inline constexpr const char* kSettingsFolder = "kestrano";
inline constexpr const char* kSettingsFileName = "settings";

// $XDG_CONFIG_HOME/kestrano/settings, or ~/.config/kestrano/settings; empty without a home folder.
std::string userSettingsFile();

// The file's text: one "name=value" a line, "music" and "effects" each "on" or "off" (left out:
// on), "fullscreen" "on" or "off" (left out, as in the files of earlier versions, or any other
// value: off); blank lines and lines starting with '#' say nothing. Nothing when any other line
// stands there, as in a damaged file.
std::optional<SoundSettings> parseSettings(std::string_view text);
std::string formatSettings(const SoundSettings& settings);

// The settings a file gave, and what the player is to be told of it.
struct SettingsRead {
  SoundSettings settings;
  Warnings warnings;
};

// The settings in `file`: sound on, in a window, when it is missing, unreadable, damaged or far
// larger than any settings file (all but the first with a warning that says so). Temporary files
// left beside it by a copy of the game killed in the middle of a write are removed.
[[nodiscard]] SettingsRead readSettings(const std::string& file);

// Replaces `file` with these settings, making its folder when it is missing. Not done when it
// could not be written (with a warning that says why); the previous file is then left whole.
[[nodiscard]] Written writeSettings(const std::string& file, const SoundSettings& settings);

// The player's choice of one setting (the music, the effects, full screen), made in `player`'s
// settings and kept for the next runs in its settings file, when it has one; the warning of a
// write that failed.
[[nodiscard]] Warnings keepSetting(PlayerData& player, bool SoundSettings::*setting, bool on);

}  // namespace kestrano
