/*
 * Turns a preview picture into a metafile and puts it into an object's storage, falling back to no
 * picture or to the unchanged storage when memory runs out.
 */
#include "import/ole/ole_conversion.h"

#include "hostdata/embedded_object_blob.h"
#include "hostdata/object_payloads.h"
#include "import/ole/png_metafile.h"
#include "platform/metafile.h"
#include "platform/ole_storage.h"

#include <new>

namespace kvdocx {
namespace {

Bytes CheckedMetafile(ByteView bytes)
{
    return platform::IsMetafile(bytes) ? Bytes(bytes.begin(), bytes.end()) : Bytes();
}

}  // namespace

// The object is worth more than its picture, so both functions do without that when memory runs out.
Bytes RenderOlePreview(ContentType format, ByteView file)
{
    try {
        switch (format) {
        // The check comes after the placeable header is taken off, so it judges the bytes that are
        // kept.
        case ContentType::Wmf: return CheckedMetafile(WithoutPlaceableHeader(file));
        case ContentType::Emf: return platform::RenderEmfToMetafile(file);
        case ContentType::Png: return RenderPngToMetafile(file);
        default: return {};
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::optional<Bytes> ConvertOleObject(Bytes storage, ByteView metafile, int32_t width, int32_t height)
{
    // A preview that could not be rendered also arrives here as an empty metafile.
    if (metafile.empty())
        return storage;
    try {
        // The storage is not moved from, because the handler below may still have to return it.
        return platform::CachePresentation(storage, {metafile, TwipsToHimetric(width), TwipsToHimetric(height)});
    } catch (const std::bad_alloc&) {
        return storage;
    }
}

}  // namespace kvdocx
