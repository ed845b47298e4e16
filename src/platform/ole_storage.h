// The storage of an embedded object: a compound file that may cache pictures of the object, its presentations.
#pragma once

#include "platform/byte_reader.h"

#include <optional>

namespace kvdocx::platform {

struct StoredObject {
    std::u16string progId;  // empty when it is not known
    Bytes metafile;         // empty when there is no such presentation
    Bytes bitmap;           // unchecked, and looked for only when there is no metafile
};

// Nothing when the storage is corrupt.
std::optional<StoredObject> LoadStoredObject(ByteView storage);

struct MetafilePresentation {
    ByteView metafile;
    int32_t width = 0;  // hundredths of a millimetre
    int32_t height = 0;
};

// The storage with this as its first presentation; nothing when it cannot be rebuilt.
std::optional<Bytes> CachePresentation(ByteView storage, const MetafilePresentation& presentation);

}  // namespace kvdocx::platform
