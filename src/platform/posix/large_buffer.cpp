/*
 * Advises the kernel to back the large, aligned part of a buffer with huge pages.
 */
#include "platform/large_buffer.h"

#include <memory>
#include <sys/mman.h>

namespace kvdocx::platform {

void PreferLargePages(void* memory, size_t size)
{
    constexpr size_t HugePageSize = 2 << 20;
    // Moves the start up to a 2 MiB boundary and shrinks the size to match, or fails if no whole
    // page fits. For 5 MiB that begin 1 MiB past a boundary, 4 MiB are advised.
    if (std::align(HugePageSize, HugePageSize, memory, size))
        madvise(memory, size - size % HugePageSize, MADV_HUGEPAGE);
}

}  // namespace kvdocx::platform
