// Reads the items of the player's text files (best times, saved parties) one after the other:
// items are separated by commas or line ends, and an item may stand between double quotes.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrano {

// A quoted item runs to the next double quote and never past its line; anything after the
// closing quote up to the next comma or line end is skipped. An unquoted item runs to the next
// comma or line end, without its surrounding spaces. A line may end in CR LF, LF or CR, so a file
// edited on Linux reads like one written by the game.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  // The next item, a view into the text; empty once the text is used up.
  std::string_view next();

 private:
  void skipDelimiter();

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace kestrano
