// The payload of a picture record: the picture's file, or a link to it.
#pragma once

#include "foundation/vocabulary/content_types.h"
#include "platform/byte_reader.h"

namespace kvdocx {

// The link that stands for a picture that cannot be carried.
constexpr std::u16string_view UnknownFormatName = u"Unknown Format";

// A metafile's bytes without the placeable header that may start them.
ByteView WithoutPlaceableHeader(ByteView metafile);

Bytes BuildPicturePayload(ContentType format, ByteView file);
Bytes BuildLinkPayload(std::u16string_view name);

// Either a link or a file.
struct PicturePayload {
    std::u16string link;
    ContentType format{};
    std::string_view extension;
    ByteView file;
};

// Nothing for an unknown format, or a payload that does not hold together.
std::optional<PicturePayload> ReadPicturePayload(ByteView payload);

}  // namespace kvdocx
