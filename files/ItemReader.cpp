// Item-by-item reading of the player's text files, whatever bytes they hold.
#include "files/ItemReader.h"

#include <algorithm>

namespace kestrano {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

void ItemReader::skipDelimiter() {
  // The position of the next comma or line end; npos is clamped to the text's size, so a text
  // without one ends the reading.
  pos_ = std::min(text_.find_first_of(",\r\n", pos_), text_.size());
  if (atEnd()) {
    return;
  }
  // CR LF is one line end: stepping over only the CR would leave the LF to end an empty item of
  // its own.
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
    ++pos_;
  }
  ++pos_;
}

std::string_view ItemReader::next() {
  while (!atEnd() && isBlank(text_[pos_])) {
    ++pos_;
  }
  std::string_view item;
  if (!atEnd() && text_[pos_] == '"') {
    ++pos_;
    // A quoted item stops at its closing quote or at its line's end, whichever comes first. After
    // `"AB" x,C`, the item is AB, and skipDelimiter skips ` x,` so the next item is C.
    item = text_.substr(pos_, std::min(text_.find_first_of("\"\r\n", pos_), text_.size()) - pos_);
    pos_ += item.size();
    if (!atEnd() && text_[pos_] == '"') {
      ++pos_;
    }
  } else {
    item = text_.substr(pos_, std::min(text_.find_first_of(",\r\n", pos_), text_.size()) - pos_);
    pos_ += item.size();
    while (!item.empty() && isBlank(item.back())) {
      item.remove_suffix(1);
    }
  }
  skipDelimiter();
  return item;
}

}  // namespace kestrano
