// Gives the storage of an embedded object a cached picture, so that the host can show it without its application.
#pragma once

#include "foundation/vocabulary/content_types.h"
#include "platform/byte_reader.h"

#include <optional>

namespace kvdocx {

// Empty when the preview is damaged or of another format.
Bytes RenderOlePreview(ContentType format, ByteView file);

// The size is in twips. The storage as it came when the metafile is empty; nothing when it cannot be rebuilt.
std::optional<Bytes> ConvertOleObject(Bytes storage, ByteView metafile, int32_t width, int32_t height);

}  // namespace kvdocx
