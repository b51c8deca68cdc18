// The command line's few words, checked strictly: a mistyped option or scale is said at once
// rather than quietly ignored.
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/WindowScale.h"

namespace kestrano {
namespace {

constexpr std::string_view kScaleOption = "--scale";
constexpr std::string_view kLangOption = "--lang";

const std::string kUsage =
    "Usage: kestrano [--scale N] [--fullscreen] [--mute] [--lang CODE]\n"
    "Kestrano, a patience game with mahjong tiles, played against the clock.\n"
    "  --scale N    shows each pixel of the game as N x N pixels of the screen, N from " +
    std::to_string(platform::kMinScale) + " to " + std::to_string(platform::kMaxScale) +
    ";\n"
    "               without it, 2 where the screen has room for 1600 x 1200, else 1\n"
    "  --fullscreen fills the screen, the game at the largest whole scale that fits\n"
    "               (F11 switches between full screen and the window, and is remembered)\n"
    "  --mute       starts without music and sound effects, for this run only\n"
    "               (M and S turn them on and off while playing, and are remembered)\n"
    "  --lang CODE  speaks the language CODE (such as en or fr) for this run; without it,\n"
    "               the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else French\n"
    "  --help       prints this text\n";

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

// The value of `option` when arguments[i] is that option: the next argument for "--option value"
// (i moves on to it), or the rest of "--option=value". Nothing when arguments[i] is another word.
// An option that ends the line gives an empty value and leaves i past the end.
std::optional<std::string_view> optionValue(const std::vector<std::string>& arguments,
                                            std::size_t& i, std::string_view option) {
  const std::string_view word = arguments[i];
  if (word == option) {
    ++i;
    return i < arguments.size() ? std::string_view(arguments[i]) : std::string_view();
  }
  if (word.starts_with(option) && word.substr(option.size()).starts_with('=')) {
    return word.substr(option.size() + 1);
  }
  return std::nullopt;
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
    if (word == "--fullscreen") {
      out.fullScreen = true;
      continue;
    }
    if (const auto value = optionValue(arguments, i, kLangOption)) {
      if (value->empty()) {
        return refused("--lang needs a language code, such as \"en\" or \"fr\".");
      }
      out.language = std::string(*value);
      continue;
    }
    const auto value = optionValue(arguments, i, kScaleOption);
    if (!value) {
      return refused("unknown argument \"" + std::string(word) + "\".");
    }
    if (i == arguments.size()) {
      return refused("--scale needs " + scaleRange() + ".");
    }
    out.scale = scaleOf(*value);
    if (out.scale == 0) {
      return refused("--scale takes " + scaleRange() + ", not \"" + std::string(*value) + "\".");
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
