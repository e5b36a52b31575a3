/*
 * Passes three malloc settings, in bytes, to glibc; with other C libraries it does nothing.
 */
#include "core/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vm::core {

void keepHeapWarm()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

} // namespace vm::core
