// Symbolic links in the player's folders: a player may keep the scores or a party in another place
// (a synced folder) through a link, and the game then writes where the link leads.
#pragma once

#include <string>
#include <system_error>

namespace kestrano::system {

// Whether `path` is itself a symbolic link (one that leads nowhere included).
bool isLink(const std::string& path);

// The file a path finally leads to, following the links of its last part one after another; each
// relative link is read from the folder of the link that holds it, which need not be the folder
// of the first. `path` itself when it is no link. False (and why) for a loop of links or a link
// that cannot be read.
bool finalTarget(const std::string& path, std::string& target, std::error_code& error);

}  // namespace kestrano::system
