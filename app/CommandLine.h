// What the player can say on the command line: the window's scale, full screen, silence for one
// run, the language for one run, or a request for the usage text. Anything else is refused with a
// message and exit code 2, before any window opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
// code may not be empty). `--help` (or `-h`) asks for the usage text.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// main's arguments, read by parseCommandLine; its message is printed here.
CommandLine readCommandLine(int argc, char** argv);

}  // namespace kestrano
