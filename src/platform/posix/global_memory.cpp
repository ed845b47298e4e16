/*
 * Passes the filter's operations on shared memory blocks straight to the host's functions.
 */
#include "platform/global_memory.h"

#include "kvdocx_host.h"

namespace kvdocx::platform {

KvGlobal AllocateGlobal(uint32_t size)
{
    return KvGlobalAlloc(size);
}

void FreeGlobal(KvGlobal block)
{
    KvGlobalFree(block);
}

bool IsValidGlobal(KvGlobal block)
{
    // An unknown handle has a lock count of -1, a block that nobody has locked 0.
    return KvGlobalLockCount(block) >= 0;
}

std::span<uint8_t> LockGlobal(KvGlobal block)
{
    return {static_cast<uint8_t*>(KvGlobalLock(block)), KvGlobalSize(block)};
}

void UnlockGlobal(KvGlobal block)
{
    KvGlobalUnlock(block);
}

}  // namespace kvdocx::platform
