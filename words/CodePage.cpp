// Windows-1252 <-> UTF-8 conversion and upper-casing for the player's names.
#include "words/CodePage.h"

#include <array>
#include <cstdint>

namespace kestrano::codepage {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80..0x9F already equal their code point, since the rest of the code page matches
// Latin-1; the five undefined bytes come back as 0, which toUtf8 turns into U+FFFD.
char32_t toCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    return kHighControls[b - 0x80];
  }
  return b;
}

// Reverse of toCodePoint: ASCII and 0xA0..0xFF pass through, other code points are looked up in
// the table (U+20AC gives 0x80), and anything else, U+0080..U+009F included, gives -1.
int toByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<int>(cp);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == cp) {
      return static_cast<int>(0x80 + i);
    }
  }
  return -1;
}

// At most three bytes are written, enough for every code point toCodePoint yields, all below
// U+10000; for example U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Unheld characters and malformed bytes become `unheld`, or are left out when it is 0.
std::string convertFromUtf8(std::string_view utf8, char unheld) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t cp = 0;
    // The lead byte fixes the sequence length and its payload bits; a stray continuation byte or
    // an invalid lead byte leaves length at 0 and so counts as malformed.
    if (b < 0x80) {
      length = 1;
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4;
      cp = b & 0x07;
    }
    // A sequence cut short by the end of the text is malformed; on any malformed sequence only its
    // first byte is skipped, so the bytes after it are read again as possible lead bytes.
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) {
        valid = false;
      } else {
        cp = (cp << 6) | (c & 0x3F);
      }
    }
    if (!valid) {
      if (unheld != 0) out += unheld;
      ++i;
      continue;
    }
    // A well-formed character the code page lacks consumes its whole sequence and yields `unheld`
    // once.
    const int byte = toByte(cp);
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else if (unheld != 0) {
      out += unheld;
    }
    i += length;
  }
  return out;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
  return convertFromUtf8(utf8, '?');
}

std::string fromUtf8HeldOnly(std::string_view utf8) {
  return convertFromUtf8(utf8, 0);
}

std::string toUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char c : cp1252) {
    const char32_t cp = toCodePoint(static_cast<unsigned char>(c));
    appendUtf8(out, cp == 0 ? char32_t{0xFFFD} : cp);
  }
  return out;
}

// ASCII and the lower-case block 0xE0..0xFE sit 32 above their capitals; 0xF7 is excluded from
// that block, and the four letters whose capitals lie in 0x80..0x9F are mapped one by one.
char toUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') {
    return static_cast<char>(b - 32);
  }
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {  // à..þ except ÷
    return static_cast<char>(b - 32);
  }
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);  // š -> Š
    case 0x9C: return static_cast<char>(0x8C);  // œ -> Œ
    case 0x9E: return static_cast<char>(0x8E);  // ž -> Ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ -> Ÿ
    default: return c;
  }
}

std::string toUpper(std::string_view cp1252) {
  std::string out(cp1252);
  for (char& c : out) {
    c = toUpper(c);
  }
  return out;
}

}  // namespace kestrano::codepage
