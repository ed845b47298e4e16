/*
 * Builds the host's character format from a run and the font selected for it. The record from the
 * font list is the starting point, and the run's size, weight, lines and colours are then written
 * over it. The complex script flag decides which size, bold and italic count, and the height found
 * that way also sets how far superscript and subscript move.
 */
#include "import/properties/host_character_format.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

uint8_t UnderlineOf(UnderlineStyle style)
{
    switch (style) {
    case UnderlineStyle::single:
    case UnderlineStyle::thick: return FontAttributes::SingleUnderline;
    case UnderlineStyle::double_: return FontAttributes::DoubleUnderline;
    case UnderlineStyle::words: return FontAttributes::SingleUnderline | FontAttributes::WordsUnderline;
    default: return 0;
    }
}

// Superscript raises the text by a quarter of its height, and subscript lowers it as much.
int16_t BaselineOffsetOf(const RunProperties& run, int64_t height)
{
    constexpr int64_t Limit = 960;  // twips, either way
    // A position of 6 half-points is 60 twips. Superscript at 12 points, 240 twips high, adds 240
    // / 4 = 60, which makes 120.
    int64_t offset = int64_t{run.position} * TwipsPerHalfPoint;
    if (run.verticalAlign != VerticalAlignRun::baseline)
        offset += (run.verticalAlign == VerticalAlignRun::superscript ? height : -height) / 4;
    return static_cast<int16_t>(std::clamp(offset, -Limit, Limit));
}

}  // namespace

HostCharacterFormat BuildHostCharacterFormat(const RunProperties& run, const FontList& fonts,
                                             const FontSelection& selection)
{
    const bool complex = run.Has(IsComplexScript);
    const int64_t height = int64_t{complex ? run.complexSize : run.size} * TwipsPerHalfPoint;

    HostCharacterFormat format{fonts[selection.font].record, BaselineOffsetOf(run, height)};
    FontAttributes& font = format.font.attributes;
    font.charset = selection.charset == Charset::Macintosh ? Charset::Ansi : selection.charset;
    // Negative, as in a Windows font description, where that asks for the character height and not
    // the cell height: 12 points give -240.
    font.height = Saturate<int16_t>(-height);
    font.weight = run.Has(complex ? ComplexBold : Bold) ? FontAttributes::BoldWeight : FontAttributes::NormalWeight;
    font.italic = run.Has(complex ? ComplexItalic : Italic);
    font.underline = UnderlineOf(run.underline);
    font.strikeOut = run.Has(Strike) || run.Has(DoubleStrike);

    format.colour = run.colour == AutomaticColour ? AutomaticTextColour : run.colour;
    // A highlight wins over shading, which counts only when the highlight is automatic.
    format.background =
        run.highlight != AutomaticColour ? run.highlight : ResolveShadingColour(run.shading, NoBackgroundColour);
    return format;
}

}  // namespace kvdocx
