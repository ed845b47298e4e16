/*
 * Picks the font and character set for one character at a time. Choose finds the font from the
 * script of the character and the run's theme or direct fonts. For an ANSI font with a signature,
 * ChooseCodePageForCharacter then looks for a code page that the character, the font and the
 * system have in common. The caller passes in the previous selection, which is kept where possible
 * so that the character set changes less often.
 */
#include "import/fonts/font_selector.h"

#include "import/fonts/code_page_masks.h"

namespace kvdocx {
namespace {

constexpr char16_t FirstCodePageCharacter = 0xA0;

struct ScriptRange {
    char16_t first;
    char16_t last;
    Script script;
};

// Everything else is high ANSI. Hebrew and Arabic take the ASCII font unless the run is marked as complex script.
constexpr ScriptRange ScriptRanges[] = {
    {0x0000, 0x007F, AsciiScript},     {0x0590, 0x07BF, AsciiScript},     {0x1100, 0x11FF, EastAsianScript},
    {0x2E80, 0x2FDF, EastAsianScript}, {0x2FF0, 0x319F, EastAsianScript}, {0x3200, 0x4DBF, EastAsianScript},
    {0x4E00, 0x9FAF, EastAsianScript}, {0xA000, 0xA4CF, EastAsianScript}, {0xAC00, 0xD7AF, EastAsianScript},
    {0xF900, 0xFAFF, EastAsianScript}, {0xFB1D, 0xFDFF, AsciiScript},     {0xFE30, 0xFE6F, EastAsianScript},
    {0xFE70, 0xFEFE, AsciiScript},     {0xFF00, 0xFFEF, EastAsianScript},
};
// ScriptOf stops at the first range that ends at or after the character, which is right only while
// the ranges are in order.
static_assert(std::ranges::is_sorted(ScriptRanges, {}, &ScriptRange::last));

Script ScriptOf(char16_t character)
{
    for (const ScriptRange& range : ScriptRanges) {
        // A character in a gap ends here too: U+00E9 stops at the range from 0x0590, lies before
        // its start and is high ANSI.
        if (character <= range.last)
            return character >= range.first ? range.script : HighAnsiScript;
    }
    return HighAnsiScript;
}

}  // namespace

FontSelector::FontSelector(const FontList& fonts) : fonts_(fonts)
{
    for (const platform::CodePageRecord& record : platform::CodePageTable) {
        if (platform::IsCodePageInstalled(record.codePage))
            installedBits_ |= record.signatureBit;
        // If the system's code page is not in the table, ansiBit_ stays 0 and is never preferred.
        if (record.codePage == platform::AnsiCodePage())
            ansiBit_ = record.signatureBit;
    }
}

FontSelection FontSelector::Choose(const RunProperties& run, char16_t character, const FontSelection& previous) const
{
    // The complex script mark overrides the character's own range, even for ASCII letters.
    const Script script = run.Has(IsComplexScript) ? ComplexScript : ScriptOf(character);
    const ThemeFont theme = run.themeFonts[script];
    const uint32_t font = theme == NoThemeFont ? run.fonts[script] : fonts_.ThemeFontIndex(theme);
    const uint8_t charset = fonts_[font].record.attributes.charset;
    if (charset != Charset::Ansi)
        return {font, charset, charset};
    // Spaces, digits and Latin letters below 0xA0 take over the previous code page, so a space
    // between two Cyrillic words does not switch the character set.
    if (character < FirstCodePageCharacter && previous.fontCharset == Charset::Ansi)
        return {font, charset, previous.charset, previous.codePageBit};
    return fonts_[font].HasSignature() ? ChooseCodePageForCharacter(font, character, previous) : FontSelection{font};
}

FontSelection FontSelector::ChooseCodePageForCharacter(uint32_t font, char16_t character,
                                                       const FontSelection& previous) const
{
    const FontSelection western{font};
    const uint32_t mask = CodePageMaskOf(character) & fonts_[font].signature.codePages[0] & installedBits_;
    if (previous.font == font && (mask & previous.codePageBit) != 0)
        return previous;
    // The western page wins if the mask has it, as it is first in the table. Next comes the
    // system's page: with 1251 and 932 in the mask and 932 as the system's, only 932 is left.
    // Otherwise the table's order decides. An empty mask matches nothing and gives the western
    // selection.
    const uint32_t preferred = (mask & western.codePageBit) == 0 && (mask & ansiBit_) != 0 ? ansiBit_ : mask;
    for (const platform::CodePageRecord& record : platform::CodePageTable) {
        if (preferred & record.signatureBit)
            return {font, Charset::Ansi, record.charset, record.signatureBit};
    }
    return western;
}

}  // namespace kvdocx
