// A short exclusive lock on a folder, shared by every copy of the game that writes in it.
#pragma once

#include <functional>
#include <string>

namespace kestrano::system {

// Runs `action` holding an exclusive lock on the folder `folder` (no file is made for it; empty:
// the current folder), waiting a little for another copy of the game that holds it. When the lock
// cannot be had, the action runs all the same: a lock that cannot be taken must not cost the
// player a write.
void withFolderLock(const std::string& folder, const std::function<void()>& action);

}  // namespace kestrano::system
