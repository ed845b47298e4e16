/*
 * Gathers the objects of text blocks into a story and adds their data to the package as parts.
 * Collect goes through the blocks, and CollectObject picks the treatment by kind. A text frame
 * comes back through CollectFrame to Collect with inFrame set, so the nesting ends after one
 * frame. FindPageAnchoredFrame leads the document's page frame into the same path. A story points
 * at the blocks it was made from, so they must outlive it.
 */
#include "export/content/object_collector.h"

#include "export/document_parts.h"
#include "foundation/text.h"
#include "hostdata/ole_preview.h"

namespace kvdocx {
namespace {

ObjectPlacement PlacementOf(InlineObjectHeader header)
{
    // A uniform scale other than zero replaces both: with 50 there, scales of 100 and 80 both
    // become 50.
    const bool uniform = header.uniformScale != 0;
    return {.flags = header.flags,
            .scaleX = uniform ? header.uniformScale : header.scaleX,
            .scaleY = uniform ? header.uniformScale : header.scaleY,
            .width = header.width,
            .height = header.height};
}

ObjectPlacement PlacementOf(PositionedObjectHeader header)
{
    // The distances move the object inwards, added in 64 bits against overflow: an x of 100 with a
    // left distance of 20 gives 120.
    return {.positioned = true,
            .flags = header.flags,
            .scaleX = header.scaleX,
            .scaleY = header.scaleY,
            .width = header.width,
            .height = header.height,
            .wrap = header.wrap,
            .anchor = header.anchor,
            .left = int64_t{header.x} + header.distances.left,
            .top = int64_t{header.y} + header.distances.top,
            .distances = header.distances};
}

ObjectPlacement PlacementOf(PageObjectHeader header, PageSetup page, uint16_t border)
{
    // The host keeps a frame's top 1 cm further down. Taken off without sign, that wraps a top above 1 cm beyond the
    // page, so such a frame starts at 1 cm, as one below the page does.
    constexpr int64_t StandardTop = 567;
    // Signed and wide, so that a top above the page shows as negative: 867 gives 300, while 500
    // gives -67 and falls back to 567.
    const int64_t top = header.flags & ObjectFlag::ShortTop ? int64_t{static_cast<uint16_t>(header.top)}
                                                            : int64_t{header.top} - StandardTop;
    // The size is held to the page between its margins and gives up half the border rounded up,
    // while the position moves in by half rounded down. A border of 15 takes 8 from the width and
    // adds 7 to the left.
    return {
        .positioned = true,
        .isPageFrame = true,
        .width = std::min<int64_t>(header.width, int64_t{page.width} - page.leftMargin - page.rightMargin) -
                 (border + 1) / 2,
        .height = std::min<int64_t>(header.height, int64_t{page.height} - page.topMargin - page.bottomMargin) -
                  (border + 1) / 2,
        .left = (header.left >= page.width ? +page.leftMargin : +header.left) + border / 2,
        .top = (top < 0 || top >= page.height ? StandardTop : top) + border / 2,
    };
}

// The size is tested before the header is read, and a payload of the header alone has no room for
// blocks.
bool IsPageFrame(const PageObjectRecord& record)
{
    return record.header.kind == HostObjectKind::PageFrame && record.payload.size() > sizeof(HostDocumentHeader) &&
           ByteReader(record.payload).Read<HostDocumentHeader>().blockCount != 0;
}

}  // namespace

std::optional<ExportObject> ObjectCollector::FindPageAnchoredFrame(const HostDocument& document, const PageSetup& page)
{
    const auto record = std::ranges::find_if(document.content.pageObjects, IsPageFrame);
    if (record == document.content.pageObjects.end())
        return std::nullopt;
    HostContent content = ReadHostContent(record->payload);
    // Missing properties give zero margins here, where CollectObject raises an error for a frame
    // in the text.
    HostDocumentProperties properties =
        FindFrameProperties(content.rest).value_or(HostDocumentProperties{.page = {0, 0, 0, 0, 0, 0}});
    // The page frame takes the document's background in place of its own.
    properties.background = document.properties.header.background;
    return ExportObject{PlacementOf(record->header, page, properties.frameBorderWidth),
                        CollectFrame(std::move(content), properties)};
}

ExportStory ObjectCollector::Collect(std::span<const HostTextBlock> blocks, bool inFrame)
{
    ExportStory story;
    for (const HostTextBlock& text : blocks) {
        ExportBlock& block = story.emplace_back(ExportBlock{&text});
        for (const InlineObjectRecord& record : text.inlineObjects) {
            // A record with a high kind still leaves an empty entry, so the entries keep step with
            // the host's records.
            if (record.header.kindHigh == 0)
                block.inlineObjects.push_back(
                    CollectObject(record.header.kind, PlacementOf(record.header), record.payload, inFrame));
            else
                block.inlineObjects.emplace_back();
        }
        for (const PositionedObjectRecord& record : text.positionedObjects)
            block.positionedObjects.push_back(
                CollectObject(record.header.kind, PlacementOf(record.header), record.payload, inFrame));
        // Stable, so objects at the same anchor keep the host's order.
        std::ranges::stable_sort(block.positionedObjects, {},
                                 [](const ExportObject& object) { return object.placement.anchor; });
    }
    return story;
}

// A text box cannot hold another.
ExportObject ObjectCollector::CollectObject(HostObjectKind kind, const ObjectPlacement& placement, ByteView payload,
                                            bool inFrame)
{
    // An unreadable picture, a frame within a frame and any other kind end as a placement without
    // data. An OLE object whose storage comes back empty is marked as damaged.
    if (kind == HostObjectKind::Picture || kind == HostObjectKind::OldPicture) {
        if (const auto picture = ReadPicturePayload(payload))
            return {placement, CollectPicture(*picture)};
    } else if (kind == HostObjectKind::OleObject) {
        const ByteView storage = blobs_.CheckEmbeddedObjectBlob(payload);
        return storage.empty() ? ExportObject{placement, DamagedOleObject()}
                               : ExportObject{placement, CollectOleObject(storage, placement)};
    } else if (kind == HostObjectKind::TextFrame && !inFrame) {
        HostContent content = ReadHostContent(payload);
        const auto properties = FindFrameProperties(content.rest);
        if (!properties)
            RaiseError(ResultCode::InternalFailure);
        return {placement, CollectFrame(std::move(content), *properties)};
    }
    return {placement};
}

// The relationships name their type: GCC 12 destroys an aggregate in bare inner braces twice if a later member throws.
ExportPicture ObjectCollector::CollectPicture(const PicturePayload& picture)
{
    // A linked picture adds no part and uses up no number.
    if (!picture.link.empty())
        return {ExportRelationship{RelationshipType::Image, MakeExternalUri(picture.link), TargetMode::External},
                picture.link};
    ExportPart& part = package_.AddPart(
        u"/word/media/image" + PartNumber(++pictureCount_) + u'.' + Widen(picture.extension), picture.format);
    part.data = picture.file;
    return {ExportRelationship{RelationshipType::Image, part.name}};
}

ExportOleObject ObjectCollector::CollectOleObject(ByteView storage, const ObjectPlacement& placement)
{
    // Described before the count and the package change, so an exception here leaves both as they
    // were. The 64-bit sizes are clamped to 32 bits.
    OleDescription description =
        DescribeOleObject(storage, Saturate<int32_t>(placement.width), Saturate<int32_t>(placement.height));
    const std::u16string number = PartNumber(++oleObjectCount_);
    // The preview's name is read again after the second AddPart, so AddPart must not move parts
    // already added.
    ExportPart& preview = package_.AddPart(u"/word/media/OLEImage" + number + u".wmf", ContentType::Wmf);
    preview.TakeData(std::move(description.metafile));
    ExportPart& embedding = package_.AddPart(u"/word/embeddings/OLEObject" + number + u".bin", ContentType::OleObject);
    embedding.data = storage;
    return {ExportRelationship{RelationshipType::Image, preview.name},
            ExportRelationship{RelationshipType::OleObject, embedding.name}, std::move(description.progId)};
}

std::unique_ptr<ExportFrame> ObjectCollector::CollectFrame(HostContent content,
                                                           const HostDocumentProperties& properties)
{
    const PageSetup page = properties.page;
    auto frame = std::make_unique<ExportFrame>(
        ExportFrame{std::move(content.blocks),
                    {},
                    {page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin},
                    properties.frameBorderWidth,
                    properties.background});
    // Collected only once the blocks have moved into the frame, because the story points at them
    // there and the frame keeps both together on the heap.
    frame->story = Collect(frame->blocks, true);
    return frame;
}

}  // namespace kvdocx
