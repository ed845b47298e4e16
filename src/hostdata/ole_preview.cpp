#include "hostdata/ole_preview.h"

#include "foundation/narrow.h"
#include "hostdata/embedded_object_blob.h"
#include "platform/metafile.h"
#include "platform/metafile_records.h"
#include "platform/ole_storage.h"

namespace kvdocx {
namespace {

using platform::BitmapCompression;
using platform::BitmapHeader;

uint64_t InfoSize(const BitmapHeader& header)
{
    // The longer headers hold the masks themselves.
    constexpr size_t MasksSize = 3 * sizeof(uint32_t);
    const bool masksFollow = header.compression == BitmapCompression::BitFields && header.size == sizeof header;
    return uint64_t{header.size} + (masksFollow ? MasksSize : 0) +
           uint64_t{header.ColourCount()} * sizeof(platform::BitmapColour);
}

uint64_t PixelsSize(const BitmapHeader& header)
{
    const bool plain =
        header.compression == BitmapCompression::None || header.compression == BitmapCompression::BitFields;
    return plain ? header.RowSize() * header.Rows() : header.imageSize;
}

// Empty when the bytes hold no whole bitmap.
Bytes RenderDibPresentationToMetafile(ByteView dib)
{
    ByteReader reader(dib);
    if (!reader.Has(sizeof(BitmapHeader)))
        return {};
    const auto header = reader.Peek<BitmapHeader>();
    if (header.size < sizeof header || !header.FitsMetafile())
        return {};
    const uint64_t infoSize = InfoSize(header);
    const uint64_t pixelsSize = PixelsSize(header);
    if (pixelsSize == 0 || !reader.Has(infoSize + pixelsSize))
        return {};
    return platform::RecordBitmap({reader.ReadBytes(infoSize), reader.ReadBytes(pixelsSize)});
}

Bytes BuildPlaceholderMetafile(int32_t width, int32_t height)
{
    const platform::MetafilePoint extent{Saturate<int16_t>(height), Saturate<int16_t>(width)};
    return platform::BuildMetafile([&](platform::MetafileWriter& records) {
        records.SetWindow(extent);
        records.Add(platform::MetafileFunction::Rectangle, extent, platform::MetafilePoint{});
    });
}

}  // namespace

OleDescription DescribeOleObject(ByteView storage, int32_t width, int32_t height)
{
    std::optional<platform::StoredObject> object = platform::LoadStoredObject(storage);
    if (!object)
        RaiseError(ResultCode::WriteFailure);
    OleDescription description{std::move(object->progId), std::move(object->metafile)};
    if (description.metafile.empty())
        description.metafile = RenderDibPresentationToMetafile(object->bitmap);
    if (description.metafile.empty())
        description.metafile = BuildPlaceholderMetafile(TwipsToHimetric(width), TwipsToHimetric(height));
    return description;
}

}  // namespace kvdocx
