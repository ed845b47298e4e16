#include "platform/memory_access.h"

#include <algorithm>

namespace kvdocx::platform {
namespace {

bool IsBadRange(const void* pointer, uint32_t size, bool MemoryRegion::*access)
{
    const auto start = reinterpret_cast<uintptr_t>(pointer);
    for (uintptr_t address = start; address - start < size;) {
        const auto region = pointer ? QueryRegion(address) : std::nullopt;
        if (!region || !((*region).*access))
            return true;
        address = region->end;
    }
    return false;
}

}  // namespace

bool IsBadReadRange(const void* pointer, uint32_t size)
{
    return IsBadRange(pointer, size, &MemoryRegion::readable);
}

bool IsBadWriteRange(const void* pointer, uint32_t size)
{
    return IsBadRange(pointer, size, &MemoryRegion::writable);
}

uint32_t GetReadableRegionSize(const void* pointer)
{
    const auto address = reinterpret_cast<uintptr_t>(pointer);
    const auto region = QueryRegion(address);
    if (!region || !region->readable)
        return 0;
    return static_cast<uint32_t>(std::min<uintptr_t>(region->end - address, INT32_MAX));
}

}  // namespace kvdocx::platform
