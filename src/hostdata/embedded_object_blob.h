// The payload of an embedded object: its compound file between a header and the size of its picture in pixels.
#pragma once

#include "platform/byte_reader.h"
#include "platform/host_window.h"

#include <optional>

namespace kvdocx {

Bytes BuildEmbeddedObjectBlob(ByteView storage, uint32_t objectNumber, platform::Extent pixels);

// All embedded objects of a document are of one class, so only the first one's tag is compared.
class EmbeddedObjectReader {
public:
    // The object's compound file; empty when the payload is not a blob.
    ByteView CheckEmbeddedObjectBlob(ByteView payload);

private:
    std::optional<bool> classMatches_;
};

// Hundredths of a millimetre, in which embedded objects are measured.
int32_t TwipsToHimetric(int32_t twips);

}  // namespace kvdocx
