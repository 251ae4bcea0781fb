/*
 * Raises the C library's mmap and trim thresholds through mallopt, so large blocks are kept in the
 * heap for reuse.
 */
#include "common/LargeBlockReuse.h"

#include <malloc.h>

namespace common {

namespace {
constexpr int kLargestHeapBlock = 32 << 20;
constexpr int kLargestKeptFreeHeap = 64 << 20;
} // namespace

void KeepLargeBlocksForReuse() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestKeptFreeHeap);
}

} // namespace common
