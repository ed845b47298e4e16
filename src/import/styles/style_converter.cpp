/*
 * Turns paragraph and character styles into host records and hands them over together with their
 * strings. All styles are numbered first and the kept ones are then converted in the same order,
 * so a host number is the style's place among the converted ones, counted from 1. The base chains
 * must be resolved beforehand, since the formats are built from style.resolved and the mask from
 * the merged tokens.
 */
#include "import/styles/style_converter.h"

#include "foundation/narrow.h"
#include "import/properties/host_character_format.h"
#include "import/properties/host_paragraph_format.h"
#include "import/styles/built_in_styles.h"

namespace kvdocx {
namespace {

// Numbering and output both go by this test; if they differed, host numbers would no longer match
// the order of the records.
bool IsConverted(const StyleRecord& style)
{
    return style.type == StyleType::paragraph ||
           (style.type == StyleType::character && style.builtInNumber != DefaultParagraphFontNumber);
}

// Resets each attribute that has no mark in the mask, so a character style carries only what its
// tokens set. The Face mark also governs the charset and the pitch and family.
void ClearUnmarked(HostCharacterFormat& format, uint32_t mask)
{
    const auto marked = [mask]<typename Value>(uint32_t mark, Value value) { return mask & mark ? value : Value{}; };
    FontAttributes& font = format.font.attributes;
    format.font.face = marked(StyleMask::Face, format.font.face);
    font.charset = marked(StyleMask::Face, font.charset);
    font.pitchAndFamily = marked(StyleMask::Face, font.pitchAndFamily);
    font.height = marked(StyleMask::Size, font.height);
    font.weight = marked(StyleMask::Bold, font.weight);
    font.italic = marked(StyleMask::Italic, font.italic);
    font.underline = marked(StyleMask::Underline, font.underline);
    font.strikeOut = marked(StyleMask::StrikeOut, font.strikeOut);
    format.baselineOffset = marked(StyleMask::BaselineOffset, format.baselineOffset);
    format.colour = marked(StyleMask::Colour, format.colour);
    format.background = marked(StyleMask::Background, format.background);
}

}  // namespace

void StyleConverter::ConvertStyles(DocumentPropertiesRecord& properties)
{
    // A style may be based on, or followed by, one further down the list, so every number must be
    // known before the first conversion.
    AssignHostNumbers();
    for (const StyleRecord& style : styles_.records) {
        if (IsConverted(style))
            properties.styles.push_back(Convert(style));
    }
    // Taken last, because converting a numbered style moves list strings into this pool.
    properties.strings = strings_.Strings();
}

// A reference to a style that the host does not get means the default paragraph style.
void StyleConverter::AssignHostNumbers()
{
    uint32_t count = 0;
    for (StyleRecord& style : styles_.records) {
        if (IsConverted(style))
            style.hostNumber = CheckedCount<int16_t>(++count);
    }
    // Needs a pass of its own, as the default paragraph style may come after a style that borrows
    // its number.
    for (StyleRecord& style : styles_.records) {
        if (!IsConverted(style))
            style.hostNumber = styles_.HostNumber(styles_.defaultParagraphStyle);
    }
}

HostStyleEntry StyleConverter::Convert(const StyleRecord& style)
{
    HostStyleRecord record{
        .kind = style.type == StyleType::paragraph ? HostStyleKind::Paragraph : HostStyleKind::Character,
        .isBuiltIn = style.builtInNumber.has_value(),
        .basedOn = styles_.HostNumber(style.basedOnIndex),
        .mask = style.type == StyleType::character ? style.tokens.run.marks : 0,
        .builtInNumber = static_cast<uint16_t>(style.builtInNumber.value_or(0)),
    };
    if (style.type == StyleType::paragraph && !style.next.empty()) {
        const uint16_t next = styles_.HostNumber(styles_.FindStyleById(style.next));
        // A style that is followed by itself is stored with 0: for host number 3, a next of 3
        // becomes 0 and a next of 5 stays 5.
        record.next = next == style.hostNumber ? 0 : next;
    }
    SetFormats(record, style);
    return {record, std::u16string(CutToSizeField(style.name))};
}

void StyleConverter::SetFormats(HostStyleRecord& record, const StyleRecord& style)
{
    // Works on a copy, so that applying the numbering leaves the style sheet's resolved properties
    // alone.
    TextProperties text = style.resolved;
    const bool numbered = text.paragraph.numId != 0;
    if (numbered)
        record.list.list = MoveListStrings(numbering_.ApplyNumberingToStyle(text), numbering_.Strings(), strings_);
    record.paragraph = BuildHostParagraphFormat(text.paragraph, {.inStyle = true, .numbered = numbered}, settings_);

    HostCharacterFormat format = BuildHostCharacterFormat(text.run, fonts_.Fonts(), fonts_.Choose(text.run, u' ', {}));
    // Paragraph styles have a mask of 0 and keep the whole format.
    if (record.mask != 0)
        ClearUnmarked(format, record.mask);
    record.font = format.font.EntryWithAnsiFace();
    record.face.face = format.font.face;
    record.baselineOffset = format.baselineOffset;
    record.colour = format.colour;
    record.background = format.background;
}

}  // namespace kvdocx
