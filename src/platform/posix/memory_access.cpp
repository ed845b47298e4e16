/*
 * Looks an address up in the kernel's list of the process's own mappings and reports where its
 * mapping ends and whether it can be read and written.
 */
#include "platform/memory_access.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

namespace kvdocx::platform {

std::optional<MemoryRegion> QueryRegion(uintptr_t address)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> maps(std::fopen("/proc/self/maps", "re"), std::fclose);
    uintptr_t start = 0;
    uintptr_t end = 0;
    char read = 0;
    char write = 0;
    // The rest of each line is skipped unread. A list that cannot be opened gives the same result
    // as an address that is not mapped.
    while (maps && std::fscanf(maps.get(), "%" SCNxPTR "-%" SCNxPTR " %c%c%*[^\n]", &start, &end, &read, &write) == 4) {
        // The end is exclusive: it is the first address after the mapping.
        if (start <= address && address < end)
            return MemoryRegion{end, read == 'r', write == 'w'};
    }
    return std::nullopt;
}

}  // namespace kvdocx::platform
