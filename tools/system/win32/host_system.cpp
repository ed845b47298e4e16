#include "system/host_system.h"

#include <memory>
#include <windows.h>

namespace kvdocx::host {

// The narrow arguments have lost whatever the ANSI code page lacks.
std::vector<std::filesystem::path> ProgramArguments(int, char**)
{
    int count = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> arguments(CommandLineToArgvW(GetCommandLineW(), &count),
                                                                    LocalFree);
    if (!arguments)
        throw std::bad_alloc();
    return {arguments.get() + (count > 0), arguments.get() + count};
}

KvGlobal AllocateBlock(uint32_t size)
{
    return reinterpret_cast<KvGlobal>(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
}

void FreeBlock(KvGlobal block)
{
    GlobalFree(reinterpret_cast<HGLOBAL>(block));
}

std::span<uint8_t> LockBlock(KvGlobal block)
{
    auto* bytes = static_cast<uint8_t*>(GlobalLock(reinterpret_cast<HGLOBAL>(block)));
    return {bytes, bytes ? GlobalSize(reinterpret_cast<HGLOBAL>(block)) : 0};
}

void UnlockBlock(KvGlobal block)
{
    GlobalUnlock(reinterpret_cast<HGLOBAL>(block));
}

KvText TextReference(KvGlobal, const void* text)
{
    return reinterpret_cast<KvText>(text);
}

}  // namespace kvdocx::host
