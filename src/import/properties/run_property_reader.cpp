/*
 * Reads the children of a run's properties into a caller-owned token stream, and notes in its
 * marks which kinds of formatting were stated. Enter or Start must run first, since they clear the
 * stream and set the pointer and origin that the rest relies on. OnChild then has ReadChild pick a
 * reader, which stores the value and returns a mask for OnChild to merge. The origin changes how a
 * zero size and a font face are treated.
 */
#include "import/properties/run_property_reader.h"

#include "hostdata/document_records.h"

namespace kvdocx {

void RunPropertyReader::Enter(RunTokenStream& tokens, PropertyOrigin origin, Handler end)
{
    Start(tokens, origin);
    sax_.EnterElement(Bind<&RunPropertyReader::OnChild>(this), end);
}

void RunPropertyReader::Start(RunTokenStream& tokens, PropertyOrigin origin)
{
    tokens = {};
    tokens_ = &tokens;
    origin_ = origin;
}

void RunPropertyReader::OnChild()
{
    // Marks only accumulate, so a later child that returns 0 does not withdraw an earlier mark.
    tokens_->marks |= ReadChild();
}

// Each reader returns the StyleMask of what it has read.
uint32_t RunPropertyReader::ReadChild()
{
    switch (sax_.WordElement()) {
    case ElementToken::b: return ReadFlag(Bold, StyleMask::Bold);
    case ElementToken::i: return ReadFlag(Italic, StyleMask::Italic);
    // Flags read without a mark argument are stored but leave no trace in marks.
    case ElementToken::cs: return ReadFlag(IsComplexScript);
    case ElementToken::bCs: return ReadFlag(ComplexBold);
    case ElementToken::iCs: return ReadFlag(ComplexItalic);
    case ElementToken::caps: return ReadFlag(Caps);
    case ElementToken::strike: return ReadFlag(Strike, StyleMask::StrikeOut);
    case ElementToken::dstrike: return ReadFlag(DoubleStrike, StyleMask::StrikeOut);
    case ElementToken::vanish: return ReadFlag(Vanish);
    case ElementToken::sz: return ReadSize(tokens_->size, StyleMask::Size);
    case ElementToken::szCs: return ReadSize(tokens_->complexSize, 0);
    case ElementToken::color: return ReadColour();
    case ElementToken::rFonts: return ReadFonts();
    case ElementToken::shd: return tokens_->shading.ReadShading(sax_) ? StyleMask::Background : 0;
    case ElementToken::highlight: return ReadHighlight();
    case ElementToken::position: return ReadPosition();
    case ElementToken::vertAlign: return ReadVerticalAlign();
    case ElementToken::u: return ReadUnderline();
    default: return 0;
    }
}

uint32_t RunPropertyReader::ReadFlag(RunFlag flag, uint32_t mark)
{
    tokens_->SetFlag(flag, sax_.ReadBoolVal());
    return mark;
}

uint32_t RunPropertyReader::ReadSize(std::optional<int32_t>& size, uint32_t mark)
{
    const auto value = sax_.ReadIntVal();
    // A zero size in a style or list level is ignored, leaving any earlier size and the marks as
    // they were; written directly, zero is stored.
    if (!value || (value == 0 && origin_ == PropertyOrigin::Recorded))
        return 0;
    size = value;
    return mark;
}

// Theme colours are not resolved: w:val holds the colour that they had when the document was saved.
uint32_t RunPropertyReader::ReadColour()
{
    const auto value = sax_.ReadVal();
    if (value)
        tokens_->colour = ParseColourOrAuto(*value);
    // An element with only theme attributes sets no colour but still yields the mark.
    const bool stated = value || sax_.FindAttribute(AttributeToken::themeColor) ||
                        sax_.FindAttribute(AttributeToken::themeShade) || sax_.FindAttribute(AttributeToken::themeTint);
    return stated ? StyleMask::Colour : 0;
}

uint32_t RunPropertyReader::ReadHighlight()
{
    tokens_->highlight = ParseHighlightColour(sax_.ReadText(AttributeToken::val));
    return StyleMask::Background;
}

uint32_t RunPropertyReader::ReadPosition()
{
    // When ReadIntVal gives nothing, the position is stated as 0, where a size would be left
    // alone.
    tokens_->position = sax_.ReadIntVal().value_or(0);
    return StyleMask::BaselineOffset;
}

uint32_t RunPropertyReader::ReadVerticalAlign()
{
    if (!sax_.ReadVal())
        return 0;
    tokens_->verticalAlign = sax_.ReadEnum<VerticalAlignRun>().value_or(VerticalAlignRun::baseline);
    return StyleMask::BaselineOffset;
}

// Unlike w:sz, w:u needs no value: without one, as with an unknown one, it is single.
uint32_t RunPropertyReader::ReadUnderline()
{
    tokens_->underline = sax_.ReadEnum<UnderlineStyle>().value_or(UnderlineStyle::single);
    return StyleMask::Underline;
}

uint32_t RunPropertyReader::ReadFonts()
{
    while (const auto attribute = sax_.NextAttribute()) {
        const auto setTheme = [&](Script script) {
            // An unknown theme name is stored as NoThemeFont, which is a stated value and not an
            // absent one.
            tokens_->themeFonts[script] = FindValue<ThemeFont>(attribute->value).value_or(NoThemeFont);
        };
        switch (attribute->token) {
        case AttributeToken::ascii: SetFace(AsciiScript, attribute->value); break;
        case AttributeToken::eastAsia: SetFace(EastAsianScript, attribute->value); break;
        case AttributeToken::hAnsi: SetFace(HighAnsiScript, attribute->value); break;
        case AttributeToken::cs: SetFace(ComplexScript, attribute->value); break;
        case AttributeToken::asciiTheme: setTheme(AsciiScript); break;
        case AttributeToken::eastAsiaTheme: setTheme(EastAsianScript); break;
        case AttributeToken::hAnsiTheme: setTheme(HighAnsiScript); break;
        case AttributeToken::cstheme: setTheme(ComplexScript); break;
        default: break;
        }
    }
    // Only the ASCII slots decide the mark: in a fresh stream, an element with w:eastAsia alone
    // stores its font but returns 0. NoThemeFont in the slot counts as stated.
    return tokens_->fonts[AsciiScript] || tokens_->themeFonts[AsciiScript] ? StyleMask::Face : 0;
}

void RunPropertyReader::SetFace(Script script, std::u16string_view face)
{
    tokens_->fonts[script] = fonts_.FindOrAddFontByName(face);
    // A direct face also states NoThemeFont for its script; a recorded face leaves the theme slot
    // alone. A theme attribute that follows in the same element sets the slot again.
    if (origin_ == PropertyOrigin::Direct)
        tokens_->themeFonts[script] = NoThemeFont;
}

}  // namespace kvdocx
