#include "system/host_system.h"

#include "kvdocx_host.h"

namespace kvdocx::host {

std::vector<std::filesystem::path> ProgramArguments(int argc, char** argv)
{
    return {argv + (argc > 0), argv + argc};
}

KvGlobal AllocateBlock(uint32_t size)
{
    return KvGlobalAlloc(size);
}

void FreeBlock(KvGlobal block)
{
    KvGlobalFree(block);
}

std::span<uint8_t> LockBlock(KvGlobal block)
{
    return {static_cast<uint8_t*>(KvGlobalLock(block)), KvGlobalSize(block)};
}

void UnlockBlock(KvGlobal block)
{
    KvGlobalUnlock(block);
}

KvText TextReference(KvGlobal block, [[maybe_unused]] const void* text)
{
    if constexpr (sizeof text == sizeof(KvText))
        return static_cast<KvText>(reinterpret_cast<uintptr_t>(text));
    return block;
}

}  // namespace kvdocx::host
