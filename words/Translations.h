// The game's texts in the player's language. French is the game's own language: every text is
// written in French in the sources, and a language's catalogue (a gettext catalogue compiled from
// po/<language>.po) gives its translation, text by text. A text the catalogue lacks stays French.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrano {

// The game's own language, the one its sources are written in.
inline constexpr std::string_view kSourceLanguage = "fr";

// Marks a French text for the translation template where it is kept (a table, a constant) to be
// translated where it is shown; gives the text as it is.
constexpr const char* translatable(const char* french) {
  return french;
}
// The same for a text that needs a context where it is translated (the place that shows it
// passes the same context to the catalogue).
constexpr const char* translatable(const char* /*context*/, const char* french) {
  return french;
}

class Translations {
 public:
  // No catalogue: every text as the sources write it.
  Translations() = default;

  // A compiled gettext catalogue (a .mo file's bytes), either byte order. Nothing when the bytes
  // are not one or are damaged (a table or a string outside the file). The header entry and
  // entries with plural forms or an empty translation are left out: their texts stay French.
  static std::optional<Translations> fromMo(std::span<const std::uint8_t> bytes);

  // The same, read from a file; nothing when it cannot be read or is not a catalogue.
  static std::optional<Translations> readMo(const std::string& path);

  // The text in this language: its translation, or the French text itself.
  std::string_view operator()(std::string_view french) const;
  // The same for a text given a context (gettext's msgctxt), where one French text needs two
  // translations.
  std::string_view operator()(std::string_view context, std::string_view french) const;

  bool empty() const { return texts_.empty(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

// The language the game speaks for a run: its name ("fr", "en") and its texts.
struct Language {
  std::string code{kSourceLanguage};
  Translations texts;
};

// A text with named slots ("{tableau} : {time}"), each slot given its value. `french` is the text
// as the sources write it, `translated` its translation; a translation that does not hold each of
// the French text's slots exactly once is not used, and the French text is filled instead.
using SlotValues = std::span<const std::pair<std::string_view, std::string_view>>;
std::string fillSlots(std::string_view french, std::string_view translated, SlotValues slots);
std::string fillSlots(std::string_view french, std::string_view translated,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> slots);

// The file `path` names, in `language`: for a language other than French, the file of the same
// name in a folder named after the language beside it ("pictures/en/frmQuit.png" for
// "pictures/frmQuit.png") when there is one; otherwise `path` itself, the French file. Only the
// files with words in them have a version per language.
std::string languageFile(const std::string& path, std::string_view language);

// Where the language comes from: the `--lang` option if given, else the environment (read
// through `environment`, which gives a variable's value or nothing).
struct LanguageSources {
  std::optional<std::string> option;
  std::function<std::optional<std::string>(const char*)> environment;
};

// The language the game speaks, chosen as the desktop chooses it: the `--lang` option first when
// given; then, as when it is not given, each language of LANGUAGE (a list separated by colons),
// then the locale the desktop set for messages (the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; "C" and "POSIX" name no language). A locale name "ll_CC.codeset@modifier"
// offers "ll_CC", then "ll". The first offered that `available` holds is chosen, else French. Only
// the names are compared: the C library's locales play no part, so a locale that is not installed
// still chooses its language.
std::string chooseLanguage(const LanguageSources& sources, std::span<const std::string> available);

// The name the game's catalogues go by among every program's in the system's locale folder.
inline constexpr std::string_view kTextDomain = "kestrano";

// The file of `language`'s catalogue in `folder` (which ends in a separator): "<language>.mo" as
// the build lays them out beside the program, else "<language>/LC_MESSAGES/kestrano.mo" as the
// system keeps the catalogues of all its programs once the game is installed.
std::string catalogueFile(const std::string& folder, std::string_view language);

// The languages the game has: French, and each language with a catalogue of the game's in
// `folder`, laid out either way, in the order of their names. Other programs' catalogues in the
// system's folder offer nothing.
std::vector<std::string> availableLanguages(const std::string& folder);

}  // namespace kestrano
