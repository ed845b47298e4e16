#include "import/ole/ole_conversion.h"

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

// Empty when the preview is damaged or of another format.
Bytes RenderPreview(const OlePreview& preview)
{
    switch (preview.format) {
    case ContentType::Wmf: return CheckedMetafile(WithoutPlaceableHeader(preview.file));
    case ContentType::Emf: return platform::RenderEmfToMetafile(preview.file);
    case ContentType::Png: return RenderPngToMetafile(preview.file);
    default: return {};
    }
}

}  // namespace

std::optional<Bytes> ConvertOleObject(Bytes storage, const OlePreview& preview)
{
    try {
        const Bytes metafile = RenderPreview(preview);
        if (metafile.empty())
            return storage;
        return platform::CachePresentation(storage,
                                           {metafile, TwipsToHimetric(preview.width), TwipsToHimetric(preview.height)});
    } catch (const std::bad_alloc&) {
        // The object is worth more than its picture.
        return storage;
    }
}

}  // namespace kvdocx
