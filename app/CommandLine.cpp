// The command line's few words, checked strictly: a mistyped option or scale is said at once
// rather than quietly ignored.
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/WindowScale.h"
#include "words/Translations.h"

namespace kestrano {
namespace {

constexpr std::string_view kScaleOption = "--scale";
constexpr std::string_view kLangOption = "--lang";

std::string usage(const Translations& tr) {
  const char* french = translatable(
      // TRANSLATORS: the text of "kestrano --help". Keep the options' names and the slots; line the
      // explanations up as the language needs, within 80 columns.
      "Usage : kestrano [--scale N] [--fullscreen] [--mute] [--lang CODE]\n"
      "Kestrano, un jeu de patience avec des tuiles de mahjong, contre la montre.\n"
      "  --scale N    montre chaque pixel du jeu en N x N pixels, N de {min} à {max} ;\n"
      "               sans lui, 2 si l'écran a la place pour 1600 x 1200, sinon 1\n"
      "  --fullscreen occupe tout l'écran, le jeu au plus grand multiple entier de sa\n"
      "               taille qui y tient (F11 passe de l'un à l'autre, et est retenu)\n"
      "  --mute       démarre sans musique ni bruitages, pour cette fois seulement\n"
      "               (M et S les coupent et les remettent en jouant, et sont retenus)\n"
      "  --lang CODE  parle la langue CODE (comme de, en ou fr) pour cette fois ;\n"
      "               sans lui, celle du bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),\n"
      "               sinon le français\n"
      "  --help       affiche ce texte\n"
      "  --version    affiche la version du jeu\n");
  return fillSlots(
      french, tr(french),
      {{"min", std::to_string(platform::kMinScale)}, {"max", std::to_string(platform::kMaxScale)}});
}

std::string version(const Translations& tr) {
  const char* french = translatable(
      // TRANSLATORS: the text of "kestrano --version": the game's name and version, then what
      // the game is.
      "Kestrano {version}\n"
      "Un jeu de patience avec des tuiles de mahjong, contre la montre.\n");
  return fillSlots(french, tr(french), {{"version", KESTRANO_VERSION}});
}

// A refusal: what is wrong, then where to look. `french` is marked with translatable().
CommandLine refused(const Translations& tr, const char* french,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> slots) {
  CommandLine out;
  out.exitCode = kExitBadCommandLine;
  // TRANSLATORS: on the terminal, under a mistake on the command line.
  const char* tryHelp = translatable("Essayez « kestrano --help ».");
  out.message = fillSlots(french, tr(french), slots) + "\n" + std::string(tr(tryHelp)) + "\n";
  return out;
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

CommandLine parseCommandLine(const std::vector<std::string>& arguments, const Translations& tr) {
  const std::string min = std::to_string(platform::kMinScale);
  const std::string max = std::to_string(platform::kMaxScale);
  CommandLine out;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--help" || word == "-h") {
      CommandLine help;
      help.exitCode = 0;
      help.message = usage(tr);
      return help;
    }
    if (word == "--version") {
      CommandLine shown;
      shown.exitCode = 0;
      shown.message = version(tr);
      return shown;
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
        const char* french = translatable(
            // TRANSLATORS: on the terminal; keep "--lang" as it is.
            "Kestrano : --lang attend un code de langue, comme « en » ou « fr ».");
        return refused(tr, french, {});
      }
      out.language = std::string(*value);
      continue;
    }
    const auto value = optionValue(arguments, i, kScaleOption);
    if (!value) {
      // TRANSLATORS: on the terminal: a word of the command line the game does not know.
      const char* french = translatable("Kestrano : argument inconnu « {argument} ».");
      return refused(tr, french, {{"argument", word}});
    }
    if (i == arguments.size()) {
      const char* french = translatable(
          // TRANSLATORS: on the terminal; keep "--scale" as it is.
          "Kestrano : --scale attend un nombre entier de {min} à {max}.");
      return refused(tr, french, {{"min", min}, {"max", max}});
    }
    out.scale = scaleOf(*value);
    if (out.scale == 0) {
      const char* french = translatable(
          // TRANSLATORS: on the terminal; keep "--scale" as it is.
          "Kestrano : --scale prend un nombre entier de {min} à {max}, pas « {value} ».");
      return refused(tr, french, {{"min", min}, {"max", max}, {"value", *value}});
    }
  }
  return out;
}

std::optional<std::string> languageAsked(const std::vector<std::string>& arguments) {
  std::optional<std::string> asked;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (const auto value = optionValue(arguments, i, kLangOption)) {
      if (!value->empty()) {
        asked = std::string(*value);
      }
      continue;
    }
    optionValue(arguments, i, kScaleOption);  // its value is no option
  }
  return asked;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

CommandLine readCommandLine(const std::vector<std::string>& arguments, const Translations& tr) {
  const CommandLine out = parseCommandLine(arguments, tr);
  if (!out.message.empty()) {
    std::fputs(out.message.c_str(), out.exitCode == 0 ? stdout : stderr);
  }
  return out;
}

}  // namespace kestrano
