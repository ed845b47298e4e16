// A Windows metafile as the system holds it, and the ways between that and its bytes.
#pragma once

#include "platform/byte_reader.h"

#include <memory>
#include <windows.h>

namespace kvdocx::platform {

struct MetafileDeleter {
    void operator()(HMETAFILE metafile) const { DeleteMetaFile(metafile); }
};

using MetafileHandle = std::unique_ptr<std::remove_pointer_t<HMETAFILE>, MetafileDeleter>;

// Null when the system refuses the bytes.
MetafileHandle OpenMetafile(ByteView bytes);
// Empty for a null or invalid handle.
Bytes MetafileBytes(HMETAFILE metafile);

}  // namespace kvdocx::platform
