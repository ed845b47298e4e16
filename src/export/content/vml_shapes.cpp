/*
 * Describes frames and embedded objects as VML shapes, whose size and position are packed into one
 * style string. BuildVmlStyle makes that string for both kinds and draws stacking numbers from the
 * shared counters, so the order of calls decides which shape lies on top. WriteFrameShape builds a
 * whole text frame around it and returns the still empty content element for the caller to fill.
 */
#include "export/content/vml_shapes.h"

#include "export/content/run_properties.h"

namespace kvdocx {
namespace {

using Token = AttributeToken;

std::string Item(const std::string& name, const std::string& value)
{
    return name + ':' + value + ';';
}

std::string WrapDistance(const std::string& side, int32_t twips)
{
    // Zero distances are left out; others are given in EMU, not in points like the sizes and
    // margins.
    return twips == 0 ? std::string() : Item("mso-wrap-distance-" + side, std::to_string(twips * EmuPerTwip));
}

std::string RelativeTo(const std::string& horizontal, const std::string& vertical)
{
    return Item("mso-position-horizontal-relative", horizontal) + Item("mso-position-vertical-relative", vertical);
}

std::string AlignmentName(uint16_t flags)
{
    const int alignment = flags & ObjectFlag::AlignmentMask;
    // The masked bits are compared as a whole, and a value that is neither right nor centre counts
    // as left.
    return alignment == ObjectFlag::AlignRight ? "right" : alignment == ObjectFlag::AlignCentre ? "center" : "left";
}

std::string PositionItems(const ObjectPlacement& placement, int32_t inset, uint32_t zOrder)
{
    std::string items = Item("position", "absolute") + Item("margin-left", FormatPoints(placement.left + inset)) +
                        Item("margin-top", FormatPoints(placement.top + inset)) +
                        Item("z-index", std::to_string(zOrder));
    // The alignment is added to the margins, not put in their place.
    if (placement.Has(ObjectFlag::AlignmentMask))
        items += Item("mso-position-horizontal", AlignmentName(placement.flags));
    const HostSides<uint16_t> distances = placement.distances;
    items += WrapDistance("top", distances.top) + WrapDistance("right", distances.right) +
             WrapDistance("bottom", distances.bottom) + WrapDistance("left", distances.left);
    // The margins of a page frame count from the edges of the page.
    return placement.isPageFrame ? items + RelativeTo("page", "page") : items;
}

void SetFillAndStroke(XmlNode shape, const ExportFrame& frame)
{
    // These three values stand for no colour of the frame's own, so the attribute is left out. The
    // "#" goes only before a plain colour.
    if (frame.fill != AutomaticTextColour && frame.fill != NoBackgroundColour && frame.fill != NoPageColour)
        shape.SetAttribute(Token::fillcolor, (IsPlainColour(frame.fill) ? "#" : "") + FormatColor(frame.fill));
    if (frame.borderWidth == 0)
        shape.SetAttribute(Token::stroked, VmlBoolean::f);
    shape.SetAttribute(Token::strokeweight, frame.borderWidth * EmuPerTwip);
}

void SetFrameShapeAttributes(XmlNode shape, const ObjectPlacement& placement, const ExportFrame& frame,
                             DocumentCounters& counters)
{
    constexpr int TextBoxShapeType = 202;
    if (placement.isPageFrame)
        shape.SetAttribute(Token::id, IgnoredShapeId);
    // The path below runs once around a square of 21600 units, the same extent as the coordinate
    // size. The two must be changed together.
    shape.SetAttribute(Token::coordsize, VmlCoordinateSize)
        .SetAttribute(NamespaceId::Office, Token::spt, TextBoxShapeType);
    shape.SetAttribute(Token::path, "m,l,21600r21600,l21600,xe");
    SetFillAndStroke(shape, frame);
    shape.SetAttribute(Token::style, BuildVmlStyle(placement, frame.borderWidth, VmlShapeKind::TextFrame, counters));
}

// Returns the w:txbxContent.
XmlNode WriteTextBox(XmlNode shape, HostSides<int16_t> insets)
{
    const XmlNode textBox = shape.AddChild(ElementToken::textbox);
    textBox.SetAttribute(Token::inset, FormatPoints(insets.left) + ',' + FormatPoints(insets.top) + ',' +
                                           FormatPoints(insets.right) + ',' + FormatPoints(insets.bottom));
    return textBox.AddChild(NamespaceId::Wordprocessing, ElementToken::txbxContent);
}

}  // namespace

std::string FormatPoints(int64_t twips)
{
    constexpr int64_t Hundred = 100;
    // The sign is written apart, since -1 twip divides to 0 and would lose it.
    std::string text = (twips < 0 ? "-" : "") + std::to_string(std::abs(twips) / TwipsPerPoint);
    // Adding 100 keeps a leading zero: 1 twip gives 5 hundredths, 105, and so "05". For 30 twips,
    // 150 is cut to "5" because the last digit is zero.
    if (const int64_t hundredths = std::abs(twips) % TwipsPerPoint * Hundred / TwipsPerPoint; hundredths != 0)
        text += '.' + std::to_string(Hundred + hundredths).substr(1, hundredths % 10 == 0 ? 1 : 2);
    return text + "pt";
}

std::string BuildVmlStyle(const ObjectPlacement& placement, uint16_t border, VmlShapeKind kind,
                          DocumentCounters& counters)
{
    // Half a border is taken off at each edge, so the size shrinks by a whole one. The inset
    // rounds up: a border of 15 twips moves the shape by 8 and makes it 15 smaller.
    const bool isFrame = kind == VmlShapeKind::TextFrame;
    const std::string size = Item("width", FormatPoints(placement.ScaledWidth() - border)) +
                             Item("height", FormatPoints(placement.ScaledHeight() - border));
    // Only a positioned shape uses up a stacking number, and text frames have a counter separate
    // from that of the objects.
    if (placement.positioned)
        return size +
               PositionItems(placement, (border + 1) / 2, (isFrame ? counters.nextFrameZOrder : counters.nextZOrder)++);
    // A frame in the line is placed relative to its character and line; an object there needs no
    // more than its size.
    return isFrame ? size + RelativeTo("char", "line") : size;
}

void WriteWrap(XmlNode shape, HostWrap wrap)
{
    // Any other kind of wrap is written as none.
    const VmlWrapType type = wrap == HostWrap::TopAndBottom ? VmlWrapType::topAndBottom
                             : wrap == HostWrap::Around     ? VmlWrapType::square
                                                            : VmlWrapType::none;
    shape.AddChild(NamespaceId::OfficeWord, ElementToken::wrap).SetAttribute(Token::type, type);
}

XmlNode WriteFrameShape(XmlNode paragraph, const ObjectPlacement& placement, const ExportFrame& frame,
                        DocumentCounters& counters)
{
    const XmlNode shape = paragraph.AddChild(ElementToken::r)
                              .AddChild(ElementToken::pict)
                              .AddChild(NamespaceId::Vml, ElementToken::shape);
    SetFrameShapeAttributes(shape, placement, frame, counters);
    if (placement.isPageFrame)
        shape.AddChild(NamespaceId::Office, ElementToken::lock)
            .SetAttribute(NamespaceId::Vml, Token::ext, "edit")
            .SetAttribute(Token::selection, VmlBoolean::t);
    shape.AddChild(ElementToken::stroke).SetAttribute(Token::joinstyle, "miter");
    shape.AddChild(ElementToken::path)
        .SetAttribute(Token::gradientshapeok, VmlBoolean::true_)
        .SetAttribute(NamespaceId::Office, Token::connecttype, "rect");
    // The content stays empty until the caller fills it, after the wrap and the lock have been
    // added behind the text box.
    const XmlNode content = WriteTextBox(shape, frame.insets);
    WriteWrap(shape, placement.wrap);
    // A shape without a position of its own stands in the text like a character, and its anchor is
    // locked.
    if (!placement.positioned)
        shape.AddChild(NamespaceId::OfficeWord, ElementToken::anchorlock);
    return content;
}

}  // namespace kvdocx
