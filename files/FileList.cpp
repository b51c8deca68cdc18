// Folder listing for the hidden file lists.
#include "files/FileList.h"

#include <algorithm>
#include <filesystem>

#include "words/CodePage.h"

namespace fs = std::filesystem;

namespace kestrano {
namespace {

// Names on disk are UTF-8; the sort key compares them as the player reads them.
std::string sortKey(const std::string& name) {
  return codepage::toUpper(codepage::fromUtf8(name));
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy matching that backs up to the last '*' on a mismatch: linear in practice, no recursion.
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') {
    ++p;
  }
  return p == pattern.size();
}

void FileList::refresh() {
  entries_.clear();
  std::error_code error;
  fs::directory_iterator it(folder_.empty() ? fs::path(".") : fs::path(folder_), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    std::string name = it->path().filename().string();
    if (it->is_regular_file(typeError) && matchesPattern(name, pattern_)) {
      entries_.push_back(std::move(name));
    }
  }
  if (error) {
    entries_.clear();
  }
  std::sort(entries_.begin(), entries_.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = sortKey(a), kb = sortKey(b);
    return ka != kb ? ka < kb : a < b;
  });
}

}  // namespace kestrano
