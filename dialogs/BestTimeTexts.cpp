// The digits of the best-time notice and the lines of the best-times list.
#include "dialogs/BestTimeTexts.h"

#include <algorithm>

#include "game/GameState.h"

namespace kestrano::dialogs {
namespace {

constexpr std::int32_t kSecondsPerMinute = 60;

// n written with at least `width` digits, leading zeros added.
std::string zeroPadded(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  if (digits.size() < width) {
    digits.insert(0, width - digits.size(), '0');
  }
  return digits;
}

}  // namespace

std::array<int, 3> bestNoticeDigits(std::int32_t seconds) {
  const std::int32_t t = std::clamp(seconds, 0, kLargestNoticeTime);
  const std::int32_t s = t % kSecondsPerMinute;
  return {t / kSecondsPerMinute, s / 10, s % 10};
}

std::string formatTime(std::int32_t seconds) {
  // Records are never negative; a damaged one reads as no time at all rather than as nonsense.
  const std::int32_t t = std::max(seconds, 0);
  std::string text = " ";  // the number conversion's place for a sign
  text += std::to_string(t / kSecondsPerMinute);
  text += "min ";
  text += zeroPadded(t % kSecondsPerMinute, 2);
  text += 's';
  return text;
}

bool hasHolder(std::string_view bestName) {
  return bestName != kNoHolder && bestName.find_first_not_of(' ') != std::string_view::npos;
}

std::string listLine(int tableau, std::int32_t seconds, std::string_view bestName) {
  std::string line = " ";
  line += zeroPadded(tableau, 3);
  if (!hasHolder(bestName)) {
    return line;
  }
  // The stored name is a fixed 16-character text: it is written whole, padding included.
  std::string name(bestName.substr(0, kNameLength));
  name.resize(kNameLength, ' ');
  line += " : ";
  line += formatTime(seconds);
  line += "  ";
  line += name;
  return line;
}

}  // namespace kestrano::dialogs
