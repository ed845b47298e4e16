// How runs look: their font, position and colours in the host's terms.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

TEST(RunFormat, TheMarkHasPropertiesOfItsOwn)
{
    // The w:rPr within the paragraph's properties belongs to its mark alone. The two equal runs
    // are found as one, "ab", while the mark is a run of its own with the text "\n".
    const auto document = ImportBody(Paragraph(TextRun("a") + TextRun("b"), "<w:rPr><w:b/></w:rPr>"));
    EXPECT_FALSE(document.RunWith(u"ab").font.IsBold());
    EXPECT_TRUE(document.RunWith(u"\n").font.IsBold());
}

TEST(RunFormat, PropertiesReachTheirFields)
{
    using Field = int64_t (*)(const ImportedRun&);
    // Sizes come in half points and are stored as negated twentieths of a point: 24 is 12 points,
    // hence -240. The size for complex scripts counts only with w:cs, and a size beyond the range
    // ends at INT16_MIN.
    const Field height = [](const ImportedRun& run) -> int64_t { return run.font.height; };
    const Field weight = [](const ImportedRun& run) -> int64_t { return run.font.weight; };
    // An unknown kind, or a w:u with nothing but a colour, still underlines with a single line,
    // whereas a dotted one is expected to give none.
    const Field underline = [](const ImportedRun& run) -> int64_t { return run.font.underline; };
    // A raised or lowered run moves by a quarter of its height, 240 / 4 = 60, and w:position, in
    // half points, is added: 2 gives 20, and 20 - 50 = -30 at the default height of 200.
    const Field offset = [](const ImportedRun& run) -> int64_t { return run.baselineOffset; };
    // Red is in the lowest byte, so FF8000 turns into 0x0080FF. Three digits are doubled each, f80
    // to FF8800, and an explicit value wins over the theme colour beside it.
    const Field colour = [](const ImportedRun& run) -> int64_t { return run.colour; };
    // A highlight wins over shading. A pattern is mixed into one colour: half red on an automatic,
    // here white, ground leaves 255 / 2 = 127 for green and blue, which gives 0x7F7FFF.
    const Field background = [](const ImportedRun& run) -> int64_t { return run.background; };
    const std::tuple<const char*, Field, int64_t> cases[] = {
        {"<w:sz w:val='24'/><w:szCs w:val='30'/>", height, -240},
        {"<w:sz w:val='24'/><w:szCs w:val='30'/><w:cs/>", height, -300},
        {"<w:sz w:val='99999999999'/>", height, INT16_MIN},
        {"<w:b w:val='off'/><w:bCs/>", weight, FontAttributes::NormalWeight},
        {"<w:bCs/><w:cs/>", weight, FontAttributes::BoldWeight},
        {"<w:u w:val='words'/>", underline, FontAttributes::SingleUnderline | FontAttributes::WordsUnderline},
        {"<w:u w:val='dotted'/>", underline, 0},
        {"<w:u w:val='bogus'/>", underline, FontAttributes::SingleUnderline},
        {"<w:u w:color='000000'/>", underline, FontAttributes::SingleUnderline},
        {"<w:sz w:val='24'/><w:vertAlign w:val='superscript'/>", offset, 60},
        {"<w:position w:val='2'/><w:vertAlign w:val='subscript'/>", offset, -30},
        {"<w:position w:val='2147483647'/>", offset, 960},
        {"<w:color w:val='FF8000' w:themeColor='accent1'/>", colour, 0x0080FF},
        {"<w:color w:val='#f80'/>", colour, 0x0088FF},
        {"<w:color w:val='auto'/>", colour, AutomaticTextColour},
        {"<w:highlight w:val='red'/><w:shd w:val='clear' w:fill='00FF00'/>", background, 0x0000FF},
        {"<w:shd w:val='pct50' w:color='FF0000' w:fill='auto'/>", background, 0x7F7FFF},
        {"<w:shd w:val='clear' w:fill='auto'/>", background, NoBackgroundColour},
    };
    for (const auto& [xml, field, value] : cases)
        EXPECT_EQ(field(ImportParagraph(TextRun("a", xml)).RunWith(u"a")), value) << xml;
}

TEST(RunFormat, RunsTakeTheShadingOfTheirParagraph)
{
    // The shading of the second run replaces that of the paragraph instead of mixing with it. The
    // fill 000001 is blue 1, which ends up in the third byte as 0x010000.
    const auto document = ImportBody(
        Paragraph(TextRun("a") + TextRun("b", "<w:shd w:fill='000002'/>"), "<w:shd w:val='clear' w:fill='000001'/>"));
    EXPECT_EQ(document.RunWith(u"a").background, 0x010000u);
    EXPECT_EQ(document.RunWith(u"b").background, 0x020000u);
}

}  // namespace
}  // namespace kvdocx::test
