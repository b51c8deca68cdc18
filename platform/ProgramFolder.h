// The folder the program's file lies in, where its pictures, sounds and help are.
#pragma once

#include <string>

namespace kestrano::platform {

// The folder of the running program's file.
std::string programFolder();

// The folder with exactly one trailing separator ("/games/kestrano/" for "/games/kestrano" and
// for "/games/kestrano/"; "/" for the root).
std::string withTrailingSeparator(std::string folder);

}  // namespace kestrano::platform
