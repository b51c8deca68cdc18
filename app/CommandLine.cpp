// The command line's few words, checked strictly: a mistyped option or scale is said at once
// rather than quietly ignored.
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/WindowScale.h"

namespace kestrano {
namespace {

constexpr std::string_view kScaleOption = "--scale";

const std::string kUsage =
    "Usage: kestrano [--scale N] [--mute]\n"
    "Kestrano, a patience game with mahjong tiles, played against the clock.\n"
    "  --scale N  shows each pixel of the game as N x N pixels of the screen, N from " +
    std::to_string(platform::kMinScale) + " to " + std::to_string(platform::kMaxScale) +
    ";\n"
    "             without it, 2 where the screen has room for 1600 x 1200, else 1\n"
    "  --mute     starts without music and sound effects, for this run only\n"
    "             (M and S turn them on and off while playing, and are remembered)\n"
    "  --help     prints this text\n";

CommandLine refused(const std::string& why) {
  CommandLine out;
  out.exitCode = kExitBadCommandLine;
  out.message = "Kestrano: " + why + "\nTry \"kestrano --help\".\n";
  return out;
}

std::string scaleRange() {
  return "a whole number from " + std::to_string(platform::kMinScale) + " to " +
         std::to_string(platform::kMaxScale);
}

// The factor written in `text`, or 0 when it is not one of the allowed whole numbers (signs,
// spaces, fractions and numbers too large to hold are refused alike).
int scaleOf(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end || value < platform::kMinScale ||
      value > platform::kMaxScale) {
    return 0;
  }
  return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--help" || word == "-h") {
      CommandLine help;
      help.exitCode = 0;
      help.message = kUsage;
      return help;
    }
    if (word == "--mute") {
      out.mute = true;
      continue;
    }
    std::string_view value;
    if (word == kScaleOption) {
      if (i + 1 == arguments.size()) {
        return refused("--scale needs " + scaleRange() + ".");
      }
      value = arguments[++i];
    } else if (word.starts_with(kScaleOption) &&
               word.substr(kScaleOption.size()).starts_with('=')) {
      value = word.substr(kScaleOption.size() + 1);
    } else {
      return refused("unknown argument \"" + std::string(word) + "\".");
    }
    out.scale = scaleOf(value);
    if (out.scale == 0) {
      return refused("--scale takes " + scaleRange() + ", not \"" + std::string(value) + "\".");
    }
  }
  return out;
}

CommandLine readCommandLine(int argc, char** argv) {
  const CommandLine out =
      parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!out.message.empty()) {
    std::fputs(out.message.c_str(), out.exitCode == 0 ? stdout : stderr);
  }
  return out;
}

}  // namespace kestrano
