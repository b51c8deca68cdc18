// Large blocks freed go back to the system: after a very large block has come and gone, a large
// one is still mapped on its own (and so unmapped when freed), not cut from the heap, where it
// would stay resident once freed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "system/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace kestrano::system {
namespace {

TEST(FreedMemory, ALargeBlockAfterAVeryLargeOneIsStillMappedOnItsOwn) {
#if defined(__SANITIZE_ADDRESS__) || !defined(M_MMAP_THRESHOLD)
  GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
  returnLargeFreedBlocks();
  // An 8 MB block, as the decoder's working copy of the tile sheet at 2x, then a 3 MB one.
  // (Through a volatile pointer, which the compiler may not leave out as unused.)
  void* volatile veryLarge = std::malloc(8 * 1024 * 1024);
  std::free(veryLarge);
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  void* volatile large = std::malloc(3 * 1024 * 1024);
  ASSERT_NE(large, nullptr);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 3 * 1024 * 1024);
  std::free(large);
  EXPECT_LT(mallinfo2().hblkhd, mappedBefore + 3 * 1024 * 1024) << "freed, and unmapped";
#endif
}

}  // namespace
}  // namespace kestrano::system
