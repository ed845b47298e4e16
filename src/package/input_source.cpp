/*
 * Opens the host's .docx from locked global memory, a file or a bare pointer; each way ends in
 * OpenPackage, and failures are raised as read failures or bad input.
 */
#include "package/input_source.h"

#include "foundation/compound_file_signature.h"
#include "foundation/narrow.h"
#include "platform/file.h"
#include "platform/memory_access.h"

namespace kvdocx {

InputSource::InputSource(KvGlobal memory, KvFile file, const void* pointer) : memory_(memory)
{
    if (memory != 0)
        OpenPackage(memory_.Bytes());
    else if (file != KV_NO_FILE)
        ReadInputFromFile(file);
    else if (pointer)
        OpenPackage({static_cast<const uint8_t*>(pointer), platform::GetReadableRegionSize(pointer)});
    else
        RaiseError(ResultCode::ReadFailure);
}

void InputSource::ReadInputFromFile(KvFile file)
{
    // Parts only borrow their bytes, so the file is kept in a member and not in a local buffer.
    fileContent_.resize(CheckedSize(platform::RemainingFileSize(file)));
    if (!platform::ReadAll(file, fileContent_))
        RaiseError(ResultCode::ReadFailure);
    OpenPackage(fileContent_);
}

void InputSource::OpenPackage(ByteView bytes)
{
    if (IsOleCompoundFile(bytes) || !package_.Open(bytes))
        RaiseError(ResultCode::BadInput);
}

}  // namespace kvdocx
