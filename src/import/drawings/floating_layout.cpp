/*
 * Turns a block's anchors into host objects. Positions are computed first; then each floating
 * shape, with its members, becomes a positioned record, while inline frames are gathered and
 * inserted as characters at the end. A text frame is serialised before its header is made, because
 * measuring the finished content may still enlarge the frame and shrink its wrap distances.
 * Anchors and stories are used up on the way, so a block can be placed only once.
 */
#include "import/drawings/floating_layout.h"

#include "import/drawings/anchor_positions.h"
#include "import/output/document_block.h"
#include "import/text/object_insertion.h"

#include <utility>

namespace kvdocx {
namespace {

template <typename Field>
HostSides<Field> SaturateSides(HostSides<int32_t> sides)
{
    return {Saturate<Field>(sides.left), Saturate<Field>(sides.top), Saturate<Field>(sides.right),
            Saturate<Field>(sides.bottom)};
}

// The host's position includes the wrap distance, so the left and top distances are taken off. The
// saturated values are used for both, which keeps position and distance in agreement.
PositionedObjectHeader HeaderOf(const ShapeRecord& shape, uint32_t anchor)
{
    const auto distances = SaturateSides<uint16_t>(shape.wrapDistances);
    return {
        .kind = HostObjectKind::TextFrame,
        .wrap = shape.wrapsTopAndBottom ? HostWrap::TopAndBottom : HostWrap::Around,
        .anchor = static_cast<uint16_t>(anchor),
        .x = Saturate<int32_t>(shape.x.position - distances.left),
        .y = Saturate<int32_t>(shape.y.position - distances.top),
        .width = shape.x.size,
        .height = shape.y.size,
        .flags = shape.hostFlags,
        .distances = distances,
    };
}

// Grows the size at the cost of the wrap distance behind it, and returns what is left of that.
int32_t MakeRoom(ShapeAxis& axis, int64_t reserved, std::optional<int64_t> needed, int32_t distance)
{
    // With a size of 1000, 200 reserved, 850 needed and a distance of 100, 800 are free and 51 are
    // missing. The size becomes 1051 and the distance 49, so the text around it stays where it
    // was. Once the distance is used up, the frame grows into the text.
    const int64_t free = std::max<int64_t>(axis.size - reserved, 0);
    // Without a measured need, -1 makes the second term zero, and only the reserved part is
    // ensured.
    const int64_t deficit =
        std::max<int64_t>(reserved - axis.size, 0) + std::max<int64_t>(needed.value_or(-1) - free + 1, 0);
    axis.size = Saturate<int32_t>(axis.size + deficit);
    return Saturate<int32_t>(std::max<int64_t>(distance - deficit, 0));
}

}  // namespace

void FloatingLayout::PlaceAnchoredObjects(TextBlock& block)
{
    ComputeAnchorPositions(block, shapes_, sections_);
    std::vector<InsertedObject> inlineFrames;
    for (const AnchorRecord& anchor : std::exchange(block.anchors, {})) {
        ShapeRecord& shape = shapes_[anchor.shape];
        if (!shape.IsInlineFrame()) {
            PlaceShape(shape, anchor.position, block.content);
            continue;
        }
        const SharedBuffer content = BuildTextFrame(shape);
        // Must follow BuildTextFrame, which may have changed the size.
        const InlineObjectHeader header{.kind = HostObjectKind::TextFrame,
                                        .width = Saturate<int16_t>(shape.x.size),
                                        .height = Saturate<int16_t>(shape.y.size)};
        inlineFrames.push_back({anchor.position, InlineObjectRecord::Owning(header, content)});
    }
    // Every inserted character shifts the positions after it, so this waits until all the anchors
    // have been used.
    InsertObjectCharacters(block.content, inlineFrames);
}

void FloatingLayout::PlaceShape(ShapeRecord& shape, uint32_t anchor, HostTextBlock& block)
{
    // The group has its final position only now, so the provisional positions of its members are
    // replaced before they are placed in turn.
    PlaceMembers(shape);
    for (ShapeRecord& member : shape.members)
        PlaceShape(member, anchor, block);
    // Text takes precedence over a picture. A shape with neither, such as a bare group, leaves no
    // object of its own.
    if (!shape.story.empty()) {
        const SharedBuffer content = BuildTextFrame(shape);
        // HeaderOf reads the size and distances that BuildTextFrame has just adjusted, so the two
        // calls cannot be merged or swapped.
        block.positionedObjects.push_back(PositionedObjectRecord::Owning(HeaderOf(shape, anchor), content));
    } else if (shape.picture) {
        block.positionedObjects.push_back(objects_.BuildPositionedRecord(*shape.picture, HeaderOf(shape, anchor)));
    }
}

SharedBuffer FloatingLayout::BuildTextFrame(ShapeRecord& shape)
{
    const auto insets = SaturateSides<int16_t>(shape.insets);
    const HostDocumentProperties frame{.page = {0, 0, insets.left, insets.top, insets.right, insets.bottom},
                                       .background = shape.fillColour,
                                       .frameBorderWidth = Saturate<uint16_t>(shape.stroked ? shape.borderWidth : 0)};
    // Takes the story out of the shape, so a second call would build an empty frame.
    const std::vector<TextBlock> story = std::exchange(shape.story, {});
    SharedBuffer content = objects_.Share(BuildBytes([&](ByteWriter& out) {
        WriteHeaderAndBlocks(out, options_.hostVersion, story);
        properties_.SerializeForFrame(out, frame);
        out.Write(uint16_t{0});  // sections
    }));
    // The size is not part of the content, so it can still change after the content is written.
    AutoSizeFrame(shape, content.View());
    return content;
}

void FloatingLayout::AutoSizeFrame(ShapeRecord& shape, ByteView content) const
{
    // Beyond its insets a frame needs two pixels, or its border on both sides.
    constexpr int64_t SlackPixels = 2;
    // At 96 dpi two pixels are 30 twips; a border of 20 needs 40 and decides instead.
    const int64_t slack = std::max<int64_t>(SlackPixels * TwipsPerInch / dpi_.horizontal,
                                            shape.stroked ? int64_t{2} * shape.borderWidth : 0);
    const auto needed = AskHostWindow(content);
    HostSides<int32_t>& distances = shape.wrapDistances;
    // Only the right and bottom distances give way, since the frame's left and top edges stay in
    // place.
    distances.right = MakeRoom(shape.x, slack + shape.insets.left + shape.insets.right,
                               needed ? std::optional(needed->width) : std::nullopt, distances.right);
    distances.bottom = MakeRoom(shape.y, slack + shape.insets.top + shape.insets.bottom,
                                needed ? std::optional(needed->height) : std::nullopt, distances.bottom);
}

std::optional<platform::Extent> FloatingLayout::AskHostWindow(ByteView content) const
{
    // Without a window nothing can be measured, and the frame is sized by its insets and border
    // alone.
    if (options_.window == 0)
        return std::nullopt;
    const GlobalOutput copy = BuildGlobalOutput([&](ByteWriter& out) { out.WriteTable(content); });
    // The content has to be measured before the window is asked for its tracking size.
    const auto measured = platform::MeasureFrame(options_.window, copy.block.Handle());
    if (!measured)
        return std::nullopt;
    const platform::Extent pixels = platform::MinimumTrackingSize(options_.window);
    // Falls back to the measured extent when the window gives no usable size.
    if (pixels.width <= 0 || pixels.height <= 0)
        return measured;
    // One pixel is added before converting, so 100 pixels at 96 dpi give 1515 twips and not 1500.
    return platform::Extent{MultiplyDivide(Saturate<int32_t>(pixels.width + 1), TwipsPerInch, dpi_.horizontal),
                            MultiplyDivide(Saturate<int32_t>(pixels.height + 1), TwipsPerInch, dpi_.vertical)};
}

}  // namespace kvdocx
