/*
 * Walks down the theme part to its font scheme and assigns the fonts found there to the theme
 * slots of the font list. Each handler enters just the element that leads further down, so the
 * rest of the theme is passed over. Slots that the theme does not mention keep the font they had.
 */
#include "import/fonts/theme_reader.h"

namespace kvdocx {

void ThemeReader::ReadTheme()
{
    opc_.ParsePart(ContentType::Theme, {NamespaceId::Drawing, ElementToken::theme},
                   Bind<&ThemeReader::HandleThemeChild>(this));
}

void ThemeReader::HandleThemeChild()
{
    if (Token() == ElementToken::themeElements)
        sax_.EnterElement(Bind<&ThemeReader::HandleThemeElementsChild>(this));
}

void ThemeReader::HandleThemeElementsChild()
{
    if (Token() == ElementToken::fontScheme)
        sax_.EnterElement(Bind<&ThemeReader::HandleFontSchemeChild>(this));
}

void ThemeReader::HandleFontSchemeChild()
{
    // Must be set before entering: the handler inside sees just latin, ea or cs, and SetThemeFont
    // needs to know which of the two fonts they belong to.
    inMajorFont_ = Token() == ElementToken::majorFont;
    if (inMajorFont_ || Token() == ElementToken::minorFont)
        sax_.EnterElement(Bind<&ThemeReader::HandleThemeFont>(this));
}

void ThemeReader::HandleThemeFont()
{
    using enum ThemeFont;
    switch (Token()) {
    // The Latin face serves two slots, ASCII and high ANSI; the other two scripts have one each.
    case ElementToken::latin: return SetThemeFont({{majorAscii, minorAscii}, {majorHAnsi, minorHAnsi}});
    case ElementToken::ea: return SetThemeFont({{majorEastAsia, minorEastAsia}});
    case ElementToken::cs: return SetThemeFont({{majorBidi, minorBidi}});
    default: return;
    }
}

void ThemeReader::SetThemeFont(std::initializer_list<std::pair<ThemeFont, ThemeFont>> majorAndMinor)
{
    const std::u16string_view face = sax_.ReadText(AttributeToken::typeface);
    // An empty typeface is not skipped. It gives the slot the default face.
    ImportFontEntry entry(face.empty() ? DefaultFace : face);
    // DrawingML writes these two bytes as signed numbers.
    entry.record.attributes.charset = static_cast<uint8_t>(sax_.ReadInt(AttributeToken::charset).value_or(0));
    entry.record.attributes.pitchAndFamily =
        static_cast<uint8_t>(sax_.ReadInt(AttributeToken::pitchFamily).value_or(0));
    // Reuses a font with the same face and character set, so several slots can share one index.
    const uint32_t index = fonts_.AddWorkingFont(entry);
    for (const auto& slots : majorAndMinor)
        fonts_.SetThemeFont(inMajorFont_ ? slots.first : slots.second, index);
}

}  // namespace kvdocx
