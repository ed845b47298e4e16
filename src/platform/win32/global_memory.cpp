#include "platform/global_memory.h"

#include "platform/win32/handles.h"

namespace kvdocx::platform {

KvGlobal AllocateGlobal(uint32_t size)
{
    return reinterpret_cast<KvGlobal>(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
}

void FreeGlobal(KvGlobal block)
{
    GlobalFree(ToHandle(block));
}

bool IsValidGlobal(KvGlobal block)
{
    return (GlobalFlags(ToHandle(block)) & GMEM_INVALID_HANDLE) == 0;
}

std::span<uint8_t> LockGlobal(KvGlobal block)
{
    const size_t size = GlobalSize(ToHandle(block));
    auto* bytes = size != 0 ? static_cast<uint8_t*>(GlobalLock(ToHandle(block))) : nullptr;
    return {bytes, bytes ? size : 0};
}

void UnlockGlobal(KvGlobal block)
{
    GlobalUnlock(ToHandle(block));
}

}  // namespace kvdocx::platform
