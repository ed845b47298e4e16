/*
 * Writes a host character format as the children of a w:rPr, with helpers for colours, faces and
 * sizes that other writers use too. WriteRunProperties starts from the caller's mask and, over a
 * paragraph style, narrows it to what Differences finds. Each remaining bit then writes its
 * property, in the schema's order. Over another kind of base, the mask stays as it was given.
 */
#include "export/content/run_properties.h"

#include "foundation/vocabulary/enum_values.h"

#include <bit>

namespace kvdocx {
namespace {

// The words bit is tested first and wins over the line styles, which must match the whole value.
UnderlineStyle UnderlineOf(uint8_t underline)
{
    if (underline & FontAttributes::WordsUnderline)
        return UnderlineStyle::words;
    switch (underline) {
    case FontAttributes::SingleUnderline: return UnderlineStyle::single;
    case FontAttributes::DoubleUnderline: return UnderlineStyle::double_;
    case FontAttributes::WaveUnderline: return UnderlineStyle::wave;
    default: return UnderlineStyle::none;
    }
}

// Sizes are compared as they are written, so heights of 240 and 245 twips, both 24 half points,
// count as equal. The baseline offset is marked in every case, because WriteRunProperties makes
// its own test for it.
uint32_t Differences(const HostCharacterFormat& format, const HostCharacterFormat& base)
{
    const FontAttributes a = format.font.attributes;
    const FontAttributes b = base.font.attributes;
    const auto when = [](bool differs, uint32_t mark) { return differs ? mark : 0; };
    return when(format.font.Face() != base.font.Face(), StyleMask::Face) | when(a.weight != b.weight, StyleMask::Bold) |
           when(a.italic != b.italic, StyleMask::Italic) | when(a.strikeOut != b.strikeOut, StyleMask::StrikeOut) |
           when(format.colour != base.colour, StyleMask::Colour) |
           when(HalfPointsOf(format.font) != HalfPointsOf(base.font), StyleMask::Size) |
           when(a.underline != b.underline, StyleMask::Underline) |
           when(format.background != base.background, StyleMask::Background) | StyleMask::BaselineOffset;
}

}  // namespace

// 0xAB is 171, and 171 / 16 = 10 and 171 % 16 = 11 select A and B.
std::string FormatHexByte(uint8_t byte)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    return {Digits[byte / Digits.size()], Digits[byte % Digits.size()]};
}

std::string FormatColor(uint32_t colour)
{
    if (!IsPlainColour(colour))
        return "auto";
    // The bytes are taken in memory order, with red in the lowest one on a little-endian machine:
    // 0x00FF8000 gives 0080FF.
    const auto [red, green, blue, special] = std::bit_cast<std::array<uint8_t, sizeof colour>>(colour);
    return FormatHexByte(red) + FormatHexByte(green) + FormatHexByte(blue);
}

void WriteShading(XmlNode properties, uint32_t colour)
{
    properties.AddValue(ElementToken::shd, ShadingPattern::clear)
        .SetAttribute(AttributeToken::fill, FormatColor(colour));
}

void WriteOnOff(XmlNode properties, ElementToken token, bool on)
{
    properties.AddValue(token, on ? "on" : "off");
}

void WriteFaces(XmlNode fonts, std::u16string_view face)
{
    for (const AttributeToken script : {AttributeToken::ascii, AttributeToken::hAnsi, AttributeToken::eastAsia})
        fonts.SetAttribute(script, face);
}

// The height may be negative, so its sign is dropped. 240 twips give 24 half points, and a
// remainder is cut off.
int32_t HalfPointsOf(const FontRecord& font)
{
    return std::abs(font.attributes.height) / TwipsPerHalfPoint;
}

void WriteRunProperties(XmlNode properties, const HostCharacterFormat& format, RunBase base, uint32_t mask)
{
    const FontAttributes font = format.font.attributes;
    const bool baseIsRaised = base.style && base.style->baselineOffset != 0;
    // A base marked as a paragraph style must have a style, since it is dereferenced here.
    if (base.isParagraphStyle)
        mask &= Differences(format, *base.style);

    if (mask & StyleMask::Face)
        WriteFaces(properties.AddChild(ElementToken::rFonts), format.font.Face());
    if (mask & StyleMask::Bold)
        WriteOnOff(properties, ElementToken::b, font.IsBold());
    if (mask & StyleMask::Italic)
        WriteOnOff(properties, ElementToken::i, font.italic != 0);
    if (mask & StyleMask::StrikeOut)
        WriteOnOff(properties, ElementToken::strike, font.strikeOut != 0);
    if (mask & StyleMask::Colour)
        properties.AddValue(ElementToken::color, FormatColor(format.colour));
    // An offset of 0 is written only to bring the text back from a raised or lowered base.
    if (mask & StyleMask::BaselineOffset && (format.baselineOffset != 0 || baseIsRaised))
        properties.AddValue(ElementToken::position, format.baselineOffset / TwipsPerHalfPoint);
    if (mask & StyleMask::Size)
        properties.AddValue(ElementToken::sz, HalfPointsOf(format.font));
    // With a style below, even no underline is written, so that it cancels one the style may have.
    if (mask & StyleMask::Underline && (font.underline != 0 || base.style))
        properties.AddValue(ElementToken::u, UnderlineOf(font.underline));
    if (mask & StyleMask::Background)
        WriteShading(properties, format.background);
}

}  // namespace kvdocx
