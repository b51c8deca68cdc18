// The digits of the best-time notice and the lines of the best-times list.
#include "dialogs/BestTimeTexts.h"

#include <algorithm>

#include "game/GameState.h"
#include "words/CodePage.h"

namespace kestrano::dialogs {
namespace {

constexpr std::int32_t kSecondsPerMinute = 60;

// TRANSLATORS: a line of the best-times list: the tableau's number, its best time and the name
// of its holder. Keep the three slots; set them out as the language writes such a line.
constexpr const char* kListLine = translatable("{tableau} : {time}  {name}");

// n written with at least `width` digits, leading zeros added.
std::string zeroPadded(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  if (digits.size() < width) {
    digits.insert(0, width - digits.size(), '0');
  }
  return digits;
}

// The line of a held tableau once its name is set to its 16 stored characters (in the code page
// of the files or in UTF-8: the line keeps the name's bytes).
std::string heldLine(int tableau, std::int32_t seconds, std::string_view name,
                     const Translations& tr) {
  std::string line = " ";
  line += fillSlots(
      kListLine, tr(kListLine),
      {{"tableau", zeroPadded(tableau, 3)}, {"time", formatTime(seconds, tr)}, {"name", name}});
  return line;
}

// The line of a tableau without a holder: its number alone.
std::string unheldLine(int tableau) {
  std::string line = " ";
  line += zeroPadded(tableau, 3);
  return line;
}

// The stored name is a fixed 16-character text: it is written whole, padding included.
std::string storedName(std::string_view bestName) {
  std::string name(bestName.substr(0, kNameLength));
  name.resize(kNameLength, ' ');
  return name;
}

}  // namespace

std::array<int, 3> bestNoticeDigits(std::int32_t seconds) {
  const std::int32_t t = std::clamp(seconds, 0, kLargestNoticeTime);
  const std::int32_t s = t % kSecondsPerMinute;
  return {t / kSecondsPerMinute, s / 10, s % 10};
}

std::string formatTime(std::int32_t seconds, const Translations& tr) {
  // Records are never negative; a damaged one reads as no time at all rather than as nonsense.
  const std::int32_t t = std::max(seconds, 0);
  std::string text = " ";  // the number conversion's place for a sign
  text += std::to_string(t / kSecondsPerMinute);
  // TRANSLATORS: minutes in a best time of the list, right after their number (" 2min 05s").
  text += tr("best-times list", "min");
  text += ' ';
  text += zeroPadded(t % kSecondsPerMinute, 2);
  // TRANSLATORS: seconds in a best time of the list, right after their number (" 2min 05s").
  text += tr("best-times list", "s");
  return text;
}

bool hasHolder(std::string_view bestName) {
  return bestName != kNoHolder && bestName.find_first_not_of(' ') != std::string_view::npos;
}

std::string listLine(int tableau, std::int32_t seconds, std::string_view bestName) {
  if (!hasHolder(bestName)) {
    return unheldLine(tableau);
  }
  return heldLine(tableau, seconds, storedName(bestName), {});
}

std::string listLine(int tableau, std::int32_t seconds, std::string_view bestName,
                     const Translations& tr) {
  if (!hasHolder(bestName)) {
    return unheldLine(tableau);
  }
  return heldLine(tableau, seconds, codepage::toUtf8(storedName(bestName)), tr);
}

}  // namespace kestrano::dialogs
