// Translation lookup, the choice of the language and the files of each language.
#include "words/Translations.h"

#include "system/FileReading.h"

#include <algorithm>
#include <filesystem>

namespace kestrano {

namespace {

// The catalogue's magic number read in little-endian order; reading the swapped value means the
// file was written in the other byte order.
constexpr std::uint32_t kMoMagic = 0x950412de;
constexpr std::uint32_t kMoMagicSwapped = 0xde120495;
constexpr char kContextSeparator = '\x04';  // gettext's: context, EOT, text

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
std::uint32_t swapBytes(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// The catalogue's words, read in its byte order and checked against its size.
class MoReader {
 public:
  MoReader(std::span<const std::uint8_t> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

  // The offset is 64-bit so that offset + 4 cannot wrap; a word reaching past the end gives
  // nothing instead of reading out of bounds.
  std::optional<std::uint32_t> word(std::uint64_t offset) const {
    if (offset + 4 > bytes_.size()) return std::nullopt;
    std::uint32_t v = std::uint32_t(bytes_[offset]) | std::uint32_t(bytes_[offset + 1]) << 8 |
                      std::uint32_t(bytes_[offset + 2]) << 16 |
                      std::uint32_t(bytes_[offset + 3]) << 24;
    return swapped_ ? swapBytes(v) : v;
  }

  // The string that table entry `index` describes (its length, then its offset).
  std::optional<std::string_view> string(std::uint32_t table, std::uint32_t index) const {
    // Each table entry is 8 bytes, length then offset; the sum is checked in 64 bits so that
    // values from a damaged file cannot wrap around the bounds check. The view points into bytes_
    // and lives only as long as those bytes.
    const std::uint64_t entry = std::uint64_t(table) + std::uint64_t(index) * 8;
    const auto length = word(entry);
    const auto offset = word(entry + 4);
    if (!length || !offset || std::uint64_t(*offset) + *length > bytes_.size()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *offset, *length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  bool swapped_;
};

// "en_GB.UTF-8@euro" offers "en_GB", then "en".
void offerLocale(std::string_view locale, std::vector<std::string>& offered) {
  // Everything from the first '.' or '@' is dropped: "en_GB.UTF-8@euro" becomes "en_GB".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return;
  offered.emplace_back(locale);
  // The same name may be offered more than once; that is harmless, since the first match wins.
  if (const auto underscore = locale.find('_'); underscore != std::string_view::npos)
    offered.emplace_back(locale.substr(0, underscore));
}

}  // namespace

std::optional<Translations> Translations::fromMo(std::span<const std::uint8_t> bytes) {
  // The fixed header takes 28 bytes; only the magic number, count and the two table offsets are
  // read from it.
  if (bytes.size() < 28) return std::nullopt;
  // The magic is read without swapping first, so that its value tells which byte order the rest
  // uses.
  const std::uint32_t magic = MoReader(bytes, false).word(0).value_or(0);
  if (magic != kMoMagic && magic != kMoMagicSwapped) return std::nullopt;
  const MoReader mo(bytes, magic == kMoMagicSwapped);
  const auto count = mo.word(8);
  const auto originals = mo.word(12);
  const auto translations = mo.word(16);
  if (!count || !originals || !translations) return std::nullopt;
  Translations result;
  // The count comes from the file unchecked; a count too large fails at the first entry that falls
  // outside the bytes.
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto original = mo.string(*originals, i);
    const auto translation = mo.string(*translations, i);
    if (!original || !translation) return std::nullopt;
    // The header has an empty text; plural entries hold two texts separated by a NUL.
    if (original->empty() || translation->empty()) continue;
    // An entry with a context keeps its EOT separator in the key, so the two-argument lookup finds
    // it.
    if (original->find('\0') != std::string_view::npos) continue;
    // If an original text appears twice, emplace keeps the first translation.
    result.texts_.emplace(*original, *translation);
  }
  return result;
}

std::optional<Translations> Translations::readMo(const std::string& path) {
  const std::optional<std::string> bytes = system::readWholeFile(path);
  if (!bytes) return std::nullopt;
  // The file's bytes live only in this call; this is fine because the entries are stored as
  // std::string copies, not as views.
  return fromMo(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

// The transparent Hash with equal_to<> finds a string_view key without building a std::string. The
// result views either the stored translation or the argument, so it must not outlive whichever one
// it came from.
std::string_view Translations::operator()(std::string_view french) const {
  const auto found = texts_.find(french);
  return found == texts_.end() ? french : std::string_view(found->second);
}

// The key is built as context, '\x04', text, the form in which compiled catalogues store msgctxt
// entries.
std::string_view Translations::operator()(std::string_view context, std::string_view french) const {
  std::string key;
  key.reserve(context.size() + 1 + french.size());
  key.append(context).push_back(kContextSeparator);
  key.append(french);
  const auto found = texts_.find(key);
  return found == texts_.end() ? french : std::string_view(found->second);
}

std::string chooseLanguage(const LanguageSources& sources, std::span<const std::string> available) {
  std::vector<std::string> offered;
  // Without an environment function, every variable reads as empty.
  const auto variable = [&](const char* name) -> std::string {
    if (!sources.environment) return {};
    return sources.environment(name).value_or("");
  };
  // A language asked for that the game does not have leaves the choice to the desktop.
  if (sources.option) offerLocale(*sources.option, offered);
  const std::string list = variable("LANGUAGE");
  // The loop runs while start <= size, so an empty list, or a list with "::" or a trailing colon,
  // yields empty pieces, which offerLocale ignores; "de:en" offers "de", then "en".
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    offerLocale(std::string_view(list).substr(start, end - start), offered);
    start = end + 1;
  }
  // Only the first variable that is set and not empty counts: LC_ALL="C" offers nothing and stops
  // there, without looking at LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = variable(name);
    if (locale.empty()) continue;
    offerLocale(locale, offered);
    break;
  }
  // The order of `offered` decides the choice; the order of `available` plays no part.
  for (const std::string& language : offered)
    if (std::ranges::find(available, language) != available.end()) return language;
  return std::string(kSourceLanguage);
}

std::string fillSlots(std::string_view french, std::string_view translated,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> slots) {
  return fillSlots(french, translated, SlotValues(slots.begin(), slots.size()));
}

std::string fillSlots(std::string_view french, std::string_view translated, SlotValues slots) {
  // Counts every occurrence of "{name}" in the text.
  const auto count = [](std::string_view text, std::string_view name) {
    std::string slot = "{";
    slot.append(name).push_back('}');
    int n = 0;
    for (auto at = text.find(slot); at != std::string_view::npos; at = text.find(slot, at + 1)) {
      ++n;
    }
    return n;
  };
  // A translation is used only when it holds each slot as many times as the French text does;
  // otherwise the French text is filled.
  const bool keepsSlots = std::ranges::all_of(slots, [&](const auto& slot) {
    return count(translated, slot.first) == count(french, slot.first);
  });
  std::string_view format = keepsSlots ? translated : french;
  std::string out;
  // Text up to each '{' is copied as it is. If the brace opens a known slot closed by the next
  // '}', it is replaced: "{time} s" with time "3" gives "3 s". Otherwise the '{' alone is copied
  // and the scan goes on after it, so an unknown "{x}" or an unclosed brace stays in the text.
  while (!format.empty()) {
    const auto open = format.find('{');
    out.append(format.substr(0, open));
    if (open == std::string_view::npos) break;
    format.remove_prefix(open);
    const auto close = format.find('}');
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) {
      return close != std::string_view::npos && format.substr(1, close - 1) == slot.first;
    });
    if (found == slots.end()) {
      out.push_back('{');
      format.remove_prefix(1);
      continue;
    }
    out.append(found->second);
    format.remove_prefix(close + 1);
  }
  return out;
}

std::string languageFile(const std::string& path, std::string_view language) {
  // French, or an empty language, returns `path` without touching the file system.
  if (language.empty() || language == kSourceLanguage) return path;
  const std::filesystem::path french(path);
  const std::filesystem::path translated =
      french.parent_path() / std::string(language) / french.filename();
  std::error_code error;
  // With the error_code overload, a translated file that cannot be checked counts as absent, and
  // the French file is used.
  return std::filesystem::is_regular_file(translated, error) ? translated.string() : path;
}

std::string catalogueFile(const std::string& folder, std::string_view language) {
  // The build's layout is tried first; the installed path is returned as it is, without checking
  // that it exists.
  const std::string built = folder + std::string(language) + ".mo";
  std::error_code error;
  if (std::filesystem::is_regular_file(built, error)) return built;
  return folder + std::string(language) + "/LC_MESSAGES/" + std::string(kTextDomain) + ".mo";
}

std::vector<std::string> availableLanguages(const std::string& folder) {
  std::vector<std::string> languages{std::string(kSourceLanguage)};
  std::error_code error;
  // An error opening or walking the folder ends the scan quietly; the languages found so far,
  // French at least, are still returned.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    std::string name;
    if (path.extension() == ".mo" && it->is_regular_file(error)) {
      name = path.stem().string();
    } else if (std::error_code ignored; it->is_directory(ignored)) {
      // The system's folder holds a folder per language for every program: only those with a
      // catalogue of the game's count.
      const std::filesystem::path catalogue =
          path / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo");
      if (std::filesystem::is_regular_file(catalogue, ignored)) name = path.filename().string();
    }
    // A language found in both layouts ("en.mo" and "en/") is listed once, and "fr" is never added
    // a second time.
    if (!name.empty() && name != kSourceLanguage &&
        std::find(languages.begin(), languages.end(), name) == languages.end()) {
      languages.push_back(name);
    }
  }
  // French stays first, and only the languages after it are sorted.
  std::sort(languages.begin() + 1, languages.end());
  return languages;
}

}  // namespace kestrano
