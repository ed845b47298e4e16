/*
 * Forwards the filter's exports to a DLL that is loaded on first use. Each forwarding function
 * asks Exported for its address on every call, so no pointer outlives UnloadFilter. The module
 * handle is the only state they share.
 */
#include "support/win32/loaded_filter.h"

#include "kvdocx.h"
#include "support/binary.h"

#include <bit>
#include <utility>
#include <windows.h>

namespace kvdocx::test {
namespace {

HMODULE filter = nullptr;

// Function is the export's own type, taken with decltype at the call, so the cast keeps the
// signature and calling convention of the public header.
template <typename Function>
Function* Exported(const char* name)
{
    if (!filter)
        filter = LoadLibraryA(FilterFileName);
    Require(filter != nullptr, "cannot load the filter");
    const FARPROC function = GetProcAddress(filter, name);
    Require(function != nullptr, std::string("the filter does not export ") + name);
    return std::bit_cast<Function*>(function);
}

}  // namespace

void UnloadFilter()
{
    // Resetting the handle to null is what makes the next Exported call load the DLL again.
    FreeLibrary(std::exchange(filter, nullptr));
}

}  // namespace kvdocx::test

// These take the place of the import library's entries.

using kvdocx::test::Exported;

uint16_t KV_CALL KV_Import(KvGlobal memory, KvFile file, const void* pointer, uint32_t* result, HostInfoBlock* info,
                           uint32_t unused)
{
    return Exported<decltype(KV_Import)>("KV_Import")(memory, file, pointer, result, info, unused);
}

uint16_t KV_CALL KV_Export(KvGlobal document, KvFile file, KvGlobal* result, const HostInfoBlock* options,
                           uint32_t* size)
{
    return Exported<decltype(KV_Export)>("KV_Export")(document, file, result, options, size);
}

void KV_CALL GetFilterInfo(FilterInfo* info)
{
    Exported<decltype(GetFilterInfo)>("GetFilterInfo")(info);
}
