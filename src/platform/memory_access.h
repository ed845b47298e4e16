// Tests of the memory that the host hands in.
#pragma once

#include <cstdint>
#include <optional>

namespace kvdocx::platform {

// Addresses whose pages all allow the same access, from the address asked for to the end.
struct MemoryRegion {
    uintptr_t end = 0;
    bool readable = false;
    bool writable = false;
};

std::optional<MemoryRegion> QueryRegion(uintptr_t address);

bool IsBadReadRange(const void* pointer, uint32_t size);
bool IsBadWriteRange(const void* pointer, uint32_t size);
// The bytes from the pointer to the end of its region; 0 when they cannot be read.
uint32_t GetReadableRegionSize(const void* pointer);

}  // namespace kvdocx::platform
