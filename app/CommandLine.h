// What the player can say on the command line: the window's scale, full screen, silence for one
// run, the language for one run, or a request for the usage text or the version. Anything else is
// refused with a message and exit code 2, before any window opens. Every message is in the
// language of the run, so the language is read from the command line first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "words/Translations.h"

namespace kestrano {

// The exit code of a command line the game does not understand.
inline constexpr int kExitBadCommandLine = 2;

struct CommandLine {
  int scale = 0;  // window pixels per game pixel; 0: chosen from the display
  // No music and no sound effects for this run, the sound device left closed; the settings file
  // is left as it is.
  bool mute = false;
  // The game fills the screen from the start (F11 gives the window back); the settings file is
  // left as it is.
  bool fullScreen = false;
  // The language asked for this run ("en", "fr", "en_GB"), over the desktop's; nothing when the
  // desktop chooses. A language the game does not have is no mistake here: the choice of the
  // language falls back as it does for the desktop's.
  std::optional<std::string> language;
  // Set when the program ends at once, before anything else: its exit code, and the text it
  // prints first (to standard output with code 0, to standard error otherwise).
  std::optional<int> exitCode;
  std::string message;
};

// The arguments after the program's name. `--scale N` and `--scale=N` take a whole number from
// kMinScale to kMaxScale; a later one replaces an earlier one. `--mute` starts silent,
// `--fullscreen` in full screen.
// `--lang CODE` and `--lang=CODE` choose the language (a later one replaces an earlier one; the
// code may not be empty). `--help` (or `-h`) asks for the usage text, `--version` for the
// game's version. The messages are in the language of `tr`.
CommandLine parseCommandLine(const std::vector<std::string>& arguments, const Translations& tr);

// The language the arguments ask for, read before anything else so that even a refusal of the
// command line speaks it: the value of the last `--lang` that has one. A `--lang` without a value
// asks for nothing: its refusal is said in the desktop's language.
std::optional<std::string> languageAsked(const std::vector<std::string>& arguments);

// main's arguments after the program's name.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// The arguments read by parseCommandLine; its message is printed here.
CommandLine readCommandLine(const std::vector<std::string>& arguments, const Translations& tr);

}  // namespace kestrano
