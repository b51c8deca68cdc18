// Reading a board as text: 10 lines of 20 whole numbers, row 0 first, columns 0 to 19.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "rules/Board.h"

namespace kestrano::tool {

// Blank lines are skipped. Any other shape, a word that is not a number, or a value outside
// 0..255 gives nullopt and one line of explanation in `error`.
std::optional<Board> readBoard(std::istream& in, std::string& error);

// A whole number in `text` and nothing else; nullopt otherwise.
std::optional<int> parseInt(const std::string& text);

}  // namespace kestrano::tool
