#include "import/drawings/object_records.h"

#include "foundation/compound_file_signature.h"
#include "foundation/narrow.h"
#include "hostdata/embedded_object_blob.h"
#include "hostdata/object_payloads.h"
#include "import/ole/ole_conversion.h"
#include "package/opc_reader.h"

namespace kvdocx {

InlineObjectRecord ObjectRecords::BuildInlineRecord(const PictureRecord& picture)
{
    const Content content = ContentOf(picture);
    return InlineObjectRecord::Owning({.kind = content.kind,
                                       .flags = content.flags,
                                       .width = Saturate<int16_t>(picture.width),
                                       .height = Saturate<int16_t>(picture.height)},
                                      content.payload);
}

PositionedObjectRecord ObjectRecords::BuildPositionedRecord(const PictureRecord& picture, PositionedObjectHeader header)
{
    PictureRecord sized = picture;
    sized.width = header.width;
    sized.height = header.height;
    const Content content = ContentOf(sized);
    header.kind = content.kind;
    header.flags |= content.flags;
    return PositionedObjectRecord::Owning(header, content.payload);
}

SharedBuffer ObjectRecords::Share(Bytes payload)
{
    totalSize_ = CheckedSize(uint64_t{totalSize_} + payload.size());
    return SharedBuffer(std::move(payload));
}

ObjectRecords::Content ObjectRecords::ContentOf(const PictureRecord& picture)
{
    if (const auto payload = EmbeddedObjectPayload(picture))
        return {HostObjectKind::OleObject, ObjectFlag::OleObject, *payload};
    const int locks = (picture.noMove ? ObjectFlag::NoMove : 0) | (picture.noResize ? ObjectFlag::NoResize : 0);
    return {HostObjectKind::Picture, static_cast<uint16_t>(locks), PicturePayloadOf(picture)};
}

// Nothing leaves the object as its preview picture.
std::optional<SharedBuffer> ObjectRecords::EmbeddedObjectPayload(const PictureRecord& picture)
{
    if (!picture.oleStorage || unusableStorages_.contains(picture.oleStorage))
        return std::nullopt;
    const auto storage = ConvertedStorage(picture);
    if (!storage) {
        unusableStorages_.insert(picture.oleStorage);
        return std::nullopt;
    }
    const platform::Extent pixels{MultiplyDivide(picture.width, dpi_.horizontal, TwipsPerInch),
                                  MultiplyDivide(picture.height, dpi_.vertical, TwipsPerInch)};
    return Share(BuildEmbeddedObjectBlob(*storage, ++objectCount_, pixels));
}

std::optional<Bytes> ObjectRecords::ConvertedStorage(const PictureRecord& picture)
{
    auto storage = TryExtractPart(*picture.oleStorage);
    if (!storage || !IsOleCompoundFile(*storage))
        return std::nullopt;
    // Rebuilding drops a storage's free room, so the limit on the payloads would not bound the time spent reading.
    storagesSize_ = CheckedSize(uint64_t{storagesSize_} + storage->size());
    return ConvertOleObject(std::move(*storage), PreviewOf(picture), picture.width, picture.height);
}

ByteView ObjectRecords::PreviewOf(const PictureRecord& picture)
{
    const auto [entry, isNew] = previews_.try_emplace(picture.part);
    if (isNew && picture.part)
        entry->second = RenderOlePreview(picture.format, TryExtractPart(*picture.part).value_or(Bytes()));
    return entry->second;
}

// A damaged metafile counts as no picture; any other damaged picture fails the import.
SharedBuffer ObjectRecords::PicturePayloadOf(const PictureRecord& picture)
{
    if (picture.part) {
        const auto [entry, isNew] = picturePayloads_.try_emplace(picture.part);
        if (isNew) {
            if (const auto file =
                    picture.format == ContentType::Wmf ? TryExtractPart(*picture.part) : ExtractPart(*picture.part))
                entry->second = Share(BuildPicturePayload(picture.format, *file));
        }
        if (!entry->second.View().empty())
            return entry->second;
    }
    return Share(BuildLinkPayload(picture.linkName.empty() ? UnknownFormatName : picture.linkName));
}

}  // namespace kvdocx
