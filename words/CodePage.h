// The single-byte Western code page (Windows-1252) in which the player's files and typed names
// are kept, and its conversion to and from UTF-8 for the screen and the file system.
#pragma once

#include <string>
#include <string_view>

namespace kestrano::codepage {

// UTF-8 text to single bytes; a character the code page cannot hold becomes '?'.
// Malformed UTF-8 bytes also become '?'.
std::string fromUtf8(std::string_view utf8);

// UTF-8 text to single bytes, leaving out every character the code page cannot hold and every
// malformed byte: what a name box takes from typed text.
std::string fromUtf8HeldOnly(std::string_view utf8);

// Single bytes to UTF-8. The five bytes the code page leaves undefined map to U+FFFD.
std::string toUtf8(std::string_view cp1252);

// Upper case in the code page, accented letters included (é -> É, ÿ -> Ÿ, œ -> Œ).
// Letters without a capital in the code page (ß, µ) are kept.
char toUpper(char c);
std::string toUpper(std::string_view cp1252);

}  // namespace kestrano::codepage
