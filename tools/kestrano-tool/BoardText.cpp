// The companion's board reader.
#include "tools/kestrano-tool/BoardText.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace kestrano::tool {
namespace {

// Largest value a cell may hold; readBoard refuses anything above it rather than truncating it
// into the board.
constexpr int kMaxCellValue = 255;

}  // namespace

// Accepts only text that from_chars consumes entirely: "12x" stops at 'x', so the end check fails,
// and "+5", " 5" or an empty string are refused too; a value too large for int gives
// result_out_of_range and so nullopt.
std::optional<int> parseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<Board> readBoard(std::istream& in, std::string& error) {
  Board board;
  int row = 0;
  std::string line;
  // Only non-blank lines count as rows, and the row-count check comes before the width check, so
  // an eleventh numbered line is reported as an extra row whatever it holds; too few rows is
  // caught after the loop.
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> numbers;
    for (std::string w; words >> w;) numbers.push_back(w);
    if (numbers.empty()) continue;
    if (row == kBoardRows) {
      error = "the board has more than " + std::to_string(kBoardRows) + " rows";
      return std::nullopt;
    }
    if (numbers.size() != static_cast<std::size_t>(kBoardColumns)) {
      error = "row " + std::to_string(row) + " has " + std::to_string(numbers.size()) +
              " numbers, expected " + std::to_string(kBoardColumns);
      return std::nullopt;
    }
    for (int col = 0; col < kBoardColumns; ++col) {
      const std::string& word = numbers[static_cast<std::size_t>(col)];
      const std::optional<int> value = parseInt(word);
      if (!value || *value < 0 || *value > kMaxCellValue) {
        error = "row " + std::to_string(row) + ", column " + std::to_string(col) + ": '" + word +
                "' is not a number from 0 to " + std::to_string(kMaxCellValue);
        return std::nullopt;
      }
      board(col, row) = *value;
    }
    ++row;
  }
  if (row != kBoardRows) {
    error =
        "the board has " + std::to_string(row) + " rows, expected " + std::to_string(kBoardRows);
    return std::nullopt;
  }
  return board;
}

}  // namespace kestrano::tool
