#include "engine/resources/LargeAllocations.h"

#include <malloc.h>

namespace engine {
namespace {

// Above the glyph and text buffers of a frame, below any picture worth caring about.
constexpr int MAPPED_BLOCK_BYTES = 256 * 1024;

}  // namespace

void KeepLargeAllocationsReturnable() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
