// Item-by-item reading of the player's text files, whatever bytes they hold.
#include "party/ItemReader.h"

namespace kestrano {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

bool ItemReader::atLineEnd() const {
  // Reads the current byte unchecked, so callers test atEnd first.
  return text_[pos_] == '\r' || text_[pos_] == '\n';
}

void ItemReader::skipDelimiter() {
  // Drops what follows an item up to its comma or line end, then steps over that one delimiter,
  // CRLF counting as one.
  while (!atEnd() && text_[pos_] != ',' && !atLineEnd()) {
    ++pos_;
  }
  if (atEnd()) {
    return;
  }
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
    ++pos_;
  }
  ++pos_;
}

std::string ItemReader::next() {
  while (!atEnd() && isBlank(text_[pos_])) {
    ++pos_;
  }
  std::string item;
  // A quoted item keeps commas and blanks; a missing closing quote ends it at the line end.
  if (!atEnd() && text_[pos_] == '"') {
    ++pos_;
    while (!atEnd() && text_[pos_] != '"' && !atLineEnd()) {
      item += text_[pos_++];
    }
    if (!atEnd() && text_[pos_] == '"') {
      ++pos_;
    }
  } else {
    while (!atEnd() && text_[pos_] != ',' && !atLineEnd()) {
      item += text_[pos_++];
    }
    // Blanks before the comma are trimmed: `ab ,` gives "ab".
    while (!item.empty() && isBlank(item.back())) {
      item.pop_back();
    }
  }
  skipDelimiter();
  return item;
}

}  // namespace kestrano
