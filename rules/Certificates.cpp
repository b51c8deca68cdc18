// Writing and reading the clearing sequences of the catalogue.
#include "rules/Certificates.h"

#include <charconv>

#include "rules/Catalogue.h"

namespace kestrano {
namespace {

// Every formatted text begins with these lines; each starts with '#', so parseCertificates skips
// them when reading the text back.
constexpr std::string_view kHeader =
    "# Clearing sequences of the layout catalogue, one tableau a line: \"T:\" then the pairs in\n"
    "# removal order, each as first column, first row, second column, second row.\n";

// Reads the next whole number, skipping spaces; the view moves past it.
std::optional<int> readNumber(std::string_view& s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // from_chars reads an optional '-' and digits; empty text or a non-digit fails, and the view
  // then has only its leading blanks removed.
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc()) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return value;
}

// Skips blanks, then consumes exactly one separator; on false the view stops at the character that
// was not it.
bool skipSeparator(std::string_view& s, char separator) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  if (s.empty() || s.front() != separator) return false;
  s.remove_prefix(1);
  return true;
}

bool isBlank(std::string_view s) {
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

// Every index gets a line, an empty sequence giving just "T:", which parses back to an empty
// sequence; pairs read like "3: 1 2 5 2, 4 4 4 6".
std::string formatCertificates(const std::vector<ClearingSequence>& certificates) {
  std::string text(kHeader);
  for (std::size_t t = 0; t < certificates.size(); ++t) {
    text += std::to_string(t) + ":";
    const char* separator = " ";
    for (const PairMove& m : certificates[t]) {
      text += separator + std::to_string(m.first.col) + " " + std::to_string(m.first.row) + " " +
              std::to_string(m.second.col) + " " + std::to_string(m.second.row);
      separator = ", ";
    }
    text += "\n";
  }
  return text;
}

std::optional<std::vector<ClearingSequence>> parseCertificates(std::string_view text,
                                                               std::string* error) {
  std::vector<ClearingSequence> certificates;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    // A last line without a newline is taken whole.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blankness is tested first, so front() is only read on a non-empty line.
    if (isBlank(line) || line.front() == '#') continue;

    const auto fail = [&](const char* what) -> std::optional<std::vector<ClearingSequence>> {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + what;
      return std::nullopt;
    };
    const std::optional<int> tableau = readNumber(line);
    if (!tableau || *tableau < 0 || *tableau >= kTableauCount) return fail("bad tableau");
    if (!skipSeparator(line, ':')) return fail("':' expected after the tableau");
    const auto t = static_cast<std::size_t>(*tableau);
    // The vector grows to the highest tableau seen; tableaux without a line stay empty.
    if (certificates.size() <= t) certificates.resize(t + 1);
    if (!certificates[t].empty()) return fail("tableau given twice");
    ClearingSequence& moves = certificates[t];
    while (!isBlank(line)) {
      // The first pair needs no comma; each later one must follow a ','.
      if (!moves.empty() && !skipSeparator(line, ',')) return fail("',' expected between pairs");
      int v[4];
      for (int& x : v) {
        const std::optional<int> n = readNumber(line);
        if (!n) return fail("four numbers expected for a pair");
        x = *n;
      }
      // Coordinates are not range-checked here; replayClearing rejects cells outside the field.
      moves.push_back({{v[0], v[1]}, {v[2], v[3]}});
    }
  }
  return certificates;
}

}  // namespace kestrano
