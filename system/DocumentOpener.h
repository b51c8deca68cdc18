// Hands a document to the desktop's default program for it (xdg-open), started directly with an
// argument vector (never through a shell) and not waited for.
#pragma once

#include <string>

namespace kestrano::system {

// Returns false, doing nothing, when the document or the opener is missing.
bool openWithDefaultProgram(const std::string& path, const std::string& opener = "xdg-open");

}  // namespace kestrano::system
