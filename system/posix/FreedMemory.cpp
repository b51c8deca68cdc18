// The C library's own setting for it, where the C library has one.
#include "system/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace kestrano::system {

void returnLargeFreedBlocks() {
#ifdef M_MMAP_THRESHOLD
  // Setting the bar at all keeps it where it is set.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace kestrano::system
