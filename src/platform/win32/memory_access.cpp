#include "platform/memory_access.h"

#include <windows.h>

namespace kvdocx::platform {
namespace {

constexpr DWORD Unreadable = PAGE_NOACCESS | PAGE_EXECUTE | PAGE_GUARD;
constexpr DWORD Unwritable = Unreadable | PAGE_READONLY | PAGE_EXECUTE_READ;

}  // namespace

std::optional<MemoryRegion> QueryRegion(uintptr_t address)
{
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(reinterpret_cast<const void*>(address), &region, sizeof region) == 0 || region.State != MEM_COMMIT)
        return std::nullopt;
    return MemoryRegion{
        .end = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize,
        .readable = (region.Protect & Unreadable) == 0,
        .writable = (region.Protect & Unwritable) == 0,
    };
}

}  // namespace kvdocx::platform
