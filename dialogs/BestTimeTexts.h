// How best times read: the three digits of the best-time notice, and the lines of the best-times
// list, in French or in the language `tr` gives. Plain values in, plain values out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/Translations.h"

namespace kestrano::dialogs {

// The largest time the notice can show: its minutes place holds one digit. A tableau allows at
// most 600 seconds, so only a removal finished on the very last tick could reach it; such a time
// reads 9 min 59 s rather than a wrong minute.
inline constexpr std::int32_t kLargestNoticeTime = 9 * 60 + 59;

// The digits of the notice: minutes, tens of seconds, units of seconds. 125 s gives 2, 0, 5.
std::array<int, 3> bestNoticeDigits(std::int32_t seconds);

// A time as the list writes it: the whole minutes after one space, "min ", the seconds in two
// digits, "s". 125 gives " 2min 05s", 900 gives " 15min 00s". The words "min" and "s" are in
// the language of `tr`, the numbers as they are.
std::string formatTime(std::int32_t seconds, const Translations& tr = {});

// Whether a stored best name is someone's: not the no-holder marker, and not blank.
bool hasHolder(std::string_view bestName);

// The line of the best-times list for one tableau: " 007 :  2min 05s  MARIE           " for a
// held one (the name's 16 stored characters, trailing spaces included), " 042" for one without a
// holder. The name stays in the code page of the files.
std::string listLine(int tableau, std::int32_t seconds, std::string_view bestName);

// The same line as the player reads it, in UTF-8 (the name turned from the code page of the
// files), set out and worded in the language of `tr`.
std::string listLine(int tableau, std::int32_t seconds, std::string_view bestName,
                     const Translations& tr);

}  // namespace kestrano::dialogs
