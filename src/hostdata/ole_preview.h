// What the export needs to know about an embedded object, read from its storage.
#pragma once

#include "platform/byte_reader.h"

namespace kvdocx {

struct OleDescription {
    std::u16string progId;  // empty when it has none
    Bytes metafile;         // from its metafile or bitmap presentation, or else an empty rectangle of its size
};

// The size is in twips. A storage that cannot be opened is a write failure.
OleDescription DescribeOleObject(ByteView storage, int32_t width, int32_t height);

}  // namespace kvdocx
