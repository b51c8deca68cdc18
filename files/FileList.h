// The hidden file list of the window system: the regular files of a folder whose names match a
// pattern such as "*.sks", by name with extension and without folder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrano {

class FileList {
 public:
  FileList() = default;
  FileList(std::string folder, std::string pattern)
      : folder_(std::move(folder)), pattern_(std::move(pattern)) {}

  // An empty folder means the current folder.
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  void setPattern(std::string pattern) { pattern_ = std::move(pattern); }

  // Reads the folder again. The names are sorted without regard to letter case; a missing or
  // unreadable folder gives an empty list.
  void refresh();

  const std::vector<std::string>& entries() const { return entries_; }
  std::size_t count() const { return entries_.size(); }

 private:
  std::string folder_;
  std::string pattern_ = "*";
  std::vector<std::string> entries_;
};

// Whether a file name matches a pattern where '*' stands for any run of characters and '?' for
// one. Letter case counts: a party is opened by its exact name.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace kestrano
