// The three functions that the library exports.
#include "entry/entry_frame.h"
#include "export/cf_export.h"
#include "import/cf_import.h"
#include "kvdocx.h"
#include "platform/memory_access.h"

#include <algorithm>
#include <cstring>

namespace kvdocx {
namespace {

static_assert(sizeof(FilterInfo) == 56);

constexpr FilterInfo OwnFilterInfo{
    .LowestHostVersion = KV_LOWEST_HOST_VERSION,
    .HighestHostVersion = KV_HIGHEST_HOST_VERSION,
    .FixedValue = 1,
    .FixedWords = {4, 0, 31, 33},
};

}  // namespace
}  // namespace kvdocx

using namespace kvdocx;

uint16_t KV_CALL KV_Import(KvGlobal memory, KvFile file, const void* pointer, uint32_t* result, HostInfoBlock* info,
                           uint32_t)
{
    return RunConversion([&] {
        if (!platform::HasModuleHeap() || platform::IsBadWriteRange(result, sizeof *result))
            RaiseError(ResultCode::InternalFailure);
        return new CFImport(memory, file, pointer, result, info);
    });
}

uint16_t KV_CALL KV_Export(KvGlobal document, KvFile file, KvGlobal* result, const HostInfoBlock* options,
                           uint32_t* size)
{
    return RunConversion([&] { return new CFExport(document, file, result, options, size); });
}

void KV_CALL GetFilterInfo(FilterInfo* info)
{
    FilterInfo filled = OwnFilterInfo;
    if (platform::IsBadReadRange(info, sizeof filled.Size))
        return;
    const uint32_t offered = info->Size;
    filled.Size = std::min(offered, uint32_t{sizeof filled});
    if (filled.Size >= sizeof filled.Size && !platform::IsBadWriteRange(info, filled.Size))
        std::memcpy(info, &filled, filled.Size);
}
