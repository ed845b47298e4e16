/*
 * Writes a picture as a DrawingML drawing in a run of its own, either inline in the text or
 * anchored at a position. WritePicture registers the image with the owning part, builds the
 * container with distances, position, size and wrap, and then adds the description and the picture
 * element. The children must come in this order, because the schema fixes their sequence. The
 * counters supply the drawing's id and, for anchored pictures, the stacking order, so they must be
 * shared by all calls for a document.
 */
#include "export/content/picture_writer.h"

#include "foundation/numbers.h"

namespace kvdocx {
namespace {

using Token = AttributeToken;

// The schema's limits for positions and for sizes.
int32_t OffsetInEmu(int64_t twips)
{
    // An inch of 1440 twips is 914400 EMU. Larger values stop at the 32-bit limits instead of
    // wrapping round to the other side.
    return Saturate<int32_t>(twips * EmuPerTwip);
}

void SetExtent(XmlNode node, const ObjectPlacement& placement)
{
    constexpr int64_t LargestExtent = 27'273'042'316'900;
    // The unary plus makes a temporary copy of the constant. std::clamp takes references, and
    // naming the constant directly would require the lambda to capture it.
    const auto emu = [](int64_t twips) { return std::clamp<int64_t>(twips * EmuPerTwip, 0, +LargestExtent); };
    node.SetAttribute(Token::cx, emu(placement.ScaledWidth())).SetAttribute(Token::cy, emu(placement.ScaledHeight()));
}

void WritePosition(XmlNode anchor, const ObjectPlacement& placement)
{
    // The schema wants this element in each anchor, even though the simplePos attribute turns its
    // use off.
    anchor.AddChild(ElementToken::simplePos).SetAttribute(Token::x, 0).SetAttribute(Token::y, 0);
    const XmlNode horizontal =
        anchor.AddChild(ElementToken::positionH).SetAttribute(Token::relativeFrom, RelativeFromH::column);
    // An alignment replaces the horizontal offset, as only one of the two may be given. Centre is
    // tested first, then left, and what else the mask holds counts as right. The vertical position
    // is an offset from the paragraph in either case.
    if (placement.Has(ObjectFlag::AlignmentMask))
        horizontal.AddChild(ElementToken::align)
            .SetText(placement.Has(ObjectFlag::AlignCentre) ? "center"
                     : placement.Has(ObjectFlag::AlignLeft) ? "left"
                                                            : "right");
    else
        horizontal.AddChild(ElementToken::posOffset).SetText(OffsetInEmu(placement.left));
    const XmlNode vertical =
        anchor.AddChild(ElementToken::positionV).SetAttribute(Token::relativeFrom, RelativeFromV::paragraph);
    vertical.AddChild(ElementToken::posOffset).SetText(OffsetInEmu(placement.top));
}

void WriteAnchoring(XmlNode anchor, const ObjectPlacement& placement, uint32_t zOrder)
{
    anchor.SetAttribute(Token::simplePos, 0).SetAttribute(Token::relativeHeight, zOrder);
    anchor.SetAttribute(Token::behindDoc, placement.Has(ObjectFlag::BehindText))
        .SetAttribute(Token::locked, placement.Has(ObjectFlag::NoMove));
    anchor.SetAttribute(Token::layoutInCell, 1).SetAttribute(Token::allowOverlap, 1);
    anchor.SetAttribute(Token::hidden, placement.Has(ObjectFlag::Hidden) ? "true" : "false");
    WritePosition(anchor, placement);
}

// Makes a wp:anchor for a positioned picture and a wp:inline for one in the text line. The caller
// appends the description and the graphic to the returned node.
XmlNode WriteContainer(XmlNode drawing, const ObjectPlacement& placement, DocumentCounters& counters)
{
    const XmlNode node = drawing.AddChild(NamespaceId::WordprocessingDrawing,
                                          placement.positioned ? ElementToken::anchor : ElementToken::inline_);
    const HostSides<uint16_t> distances = placement.distances;
    node.SetAttribute(Token::distT, OffsetInEmu(distances.top))
        .SetAttribute(Token::distB, OffsetInEmu(distances.bottom));
    node.SetAttribute(Token::distL, OffsetInEmu(distances.left))
        .SetAttribute(Token::distR, OffsetInEmu(distances.right));
    // Only anchored pictures use up a stacking number, and a later one gets a higher number and so
    // lies above the earlier ones.
    if (placement.positioned)
        WriteAnchoring(node, placement, counters.nextZOrder++);
    SetExtent(node.AddChild(ElementToken::extent), placement);
    // A positioned picture with a wrap other than top and bottom gets square wrapping on both
    // sides.
    if (placement.wrap == HostWrap::TopAndBottom)
        node.AddChild(ElementToken::wrapTopAndBottom);
    else if (placement.positioned)
        node.AddChild(ElementToken::wrapSquare).SetAttribute(Token::wrapText, WrapText::bothSides);
    return node;
}

// Has is true if either flag is set, so the element is left out only when there is nothing to
// lock.
void WriteLocks(XmlNode properties, const ObjectPlacement& placement)
{
    if (!placement.Has(ObjectFlag::NoMove | ObjectFlag::NoResize))
        return;
    const XmlNode locks = properties.AddChild(NamespaceId::Drawing, ElementToken::picLocks);
    if (placement.Has(ObjectFlag::NoMove))
        locks.SetAttribute(Token::noMove, 1);
    if (placement.Has(ObjectFlag::NoResize))
        locks.SetAttribute(Token::noResize, 1);
}

// The same relationship id serves both cases: embed for an image stored in the package, link for
// one that stays in its own file.
void WriteFill(XmlNode fill, const ExportPicture& picture)
{
    fill.AddChild(NamespaceId::Drawing, ElementToken::blip)
        .SetAttribute(NamespaceId::Relationships, picture.linkPath.empty() ? Token::embed : Token::link,
                      FormatRelationshipId(picture.image.id));
    fill.AddChild(NamespaceId::Drawing, ElementToken::stretch).AddChild(ElementToken::fillRect);
}

// The size repeats the container's extent, and both come from SetExtent so that they agree.
void WriteGeometry(XmlNode shape, const ObjectPlacement& placement)
{
    const XmlNode transform = shape.AddChild(NamespaceId::Drawing, ElementToken::xfrm);
    transform.AddChild(ElementToken::off).SetAttribute(Token::x, 0).SetAttribute(Token::y, 0);
    SetExtent(transform.AddChild(ElementToken::ext), placement);
    shape.AddChild(NamespaceId::Drawing, ElementToken::prstGeom)
        .SetAttribute(Token::prst, "rect")
        .AddChild(ElementToken::avLst);
}

void WriteDescription(XmlNode container, uint32_t id, std::u16string_view name, std::u16string_view link)
{
    const XmlNode description =
        container.AddChild(ElementToken::docPr).SetAttribute(Token::id, id).SetAttribute(Token::name, name);
    if (!link.empty())
        description.SetAttribute(Token::descr, link);
}

// A linked picture is named after its file.
void WritePictureElement(XmlNode data, const ObjectPlacement& placement, const ExportPicture& picture, uint32_t id,
                         std::u16string_view name)
{
    const std::u16string_view link = picture.linkPath;
    const XmlNode node =
        data.SetAttribute(Token::uri, NamespaceId::Picture).AddChild(NamespaceId::Picture, ElementToken::pic);
    const XmlNode properties = node.AddChild(ElementToken::nvPicPr);
    // The id is at least 1, because WritePicture increments the counter before use, so id - 1
    // can't wrap. The name is what follows the last backslash: C:\pics\cat.png gives cat.png.
    // Without a backslash, rfind returns npos, and npos + 1 is 0, which keeps the whole path.
    properties.AddChild(ElementToken::cNvPr)
        .SetAttribute(Token::id, id - 1)
        .SetAttribute(Token::name, link.empty() ? name : link.substr(link.rfind(u'\\') + 1));
    WriteLocks(properties.AddChild(ElementToken::cNvPicPr), placement);
    WriteFill(node.AddChild(ElementToken::blipFill), picture);
    WriteGeometry(node.AddChild(ElementToken::spPr), placement);
}

}  // namespace

void WritePicture(XmlNode paragraph, ExportPart& owner, const ObjectPlacement& placement, const ExportPicture& picture,
                  DocumentCounters& counters)
{
    owner.AddRelationship(picture.image);
    const XmlNode container =
        WriteContainer(paragraph.AddChild(ElementToken::r).AddChild(ElementToken::drawing), placement, counters);
    // With the counter at 4, this drawing gets id 5 and the name Image 5, and the picture element
    // inside gets id 4.
    const uint32_t id = ++counters.drawings;
    const std::u16string name = u"Image " + FormatInteger(id);
    WriteDescription(container, id, name, picture.linkPath);
    WritePictureElement(
        container.AddChild(NamespaceId::Drawing, ElementToken::graphic).AddChild(ElementToken::graphicData), placement,
        picture, id, name);
}

}  // namespace kvdocx
