// Memory the program frees goes back to the system.
#pragma once

namespace kestrano::system {

// From now on every block of a quarter megabyte and more is mapped on its own and unmapped when
// freed. The C library would otherwise raise that bar to the largest block freed so far (the WebP
// decoder's working copy of the tile sheet at 2x: 8 MB), then keep the blocks below it on its heap
// when they are freed, resident for good though unused: 8 MB more during play at 2x.
void returnLargeFreedBlocks();

}  // namespace kestrano::system
