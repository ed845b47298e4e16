// The payloads of object records: picture files, links to them, and embedded objects.
#pragma once

#include "foundation/vocabulary/content_types.h"
#include "platform/byte_reader.h"
#include "platform/host_window.h"

namespace kvdocx {

// The link that stands for a picture that cannot be carried.
constexpr std::u16string_view UnknownFormatName = u"Unknown Format";

// A metafile's bytes without the placeable header that may start them.
ByteView WithoutPlaceableHeader(ByteView metafile);

Bytes BuildPicturePayload(ContentType format, ByteView file);
Bytes BuildLinkPayload(std::u16string_view name);
Bytes BuildEmbeddedObjectBlob(ByteView storage, uint32_t objectNumber, platform::Extent pixels);

// Hundredths of a millimetre, in which embedded objects are measured.
int32_t TwipsToHimetric(int32_t twips);

// Either a link or a file.
struct PicturePayload {
    std::u16string link;
    ContentType format{};
    std::string_view extension;
    ByteView file;
};

// Nothing for an unknown format, or a payload that does not hold together.
std::optional<PicturePayload> ReadPicturePayload(ByteView payload);

// All embedded objects of a document are of one class, so only the first one's tag is compared.
class EmbeddedObjectReader {
public:
    // The object's compound file; empty when the payload is not a blob.
    ByteView CheckEmbeddedObjectBlob(ByteView payload);

private:
    std::optional<bool> classMatches_;
};

}  // namespace kvdocx
