// Gives the storage of an embedded object a cached picture, so that the host can show it without its application.
#pragma once

#include "foundation/vocabulary/content_types.h"
#include "platform/byte_reader.h"

#include <optional>

namespace kvdocx {

struct OlePreview {
    ContentType format{};
    ByteView file;      // empty when the object has none
    int32_t width = 0;  // twips
    int32_t height = 0;
};

// The storage as it came when the preview gives no metafile; nothing when it cannot be rebuilt.
std::optional<Bytes> ConvertOleObject(Bytes storage, const OlePreview& preview);

}  // namespace kvdocx
