// Output in global memory, as the host receives it.
#pragma once

#include "foundation/narrow.h"
#include "platform/byte_writer.h"
#include "platform/global_memory.h"

namespace kvdocx {

struct GlobalOutput {
    platform::GlobalBlock block;
    uint32_t size = 0;
};

// What write(ByteWriter&) writes, in a new block of exactly that size.
GlobalOutput BuildGlobalOutput(const auto& write)
{
    const uint32_t size = CheckedSize(MeasureBytes(write));
    GlobalOutput output{platform::GlobalBlock(size), size};
    const platform::LockedGlobal lock(output.block.Handle());
    if (lock.Bytes().empty())
        RaiseError(ResultCode::OutOfMemory);
    ByteWriter writer(lock.Bytes());
    write(writer);
    return output;
}

}  // namespace kvdocx
