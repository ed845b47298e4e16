// Which content becomes text, and how runs look.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

const std::string HiddenMark = "<w:rPr><w:vanish/></w:rPr>";

TEST(BodyText, BreaksAndHyphensBecomeControlCodes)
{
    // A break of the unknown type "sideways" gives nothing, and the line feed inside w:t is
    // dropped, so "a&#10;b" comes out as "ab".
    const std::string content =
        "<w:br/><w:cr/><w:br w:type='page'/><w:br w:type='sideways'/><w:tab/><w:softHyphen/>"
        "<w:noBreakHyphen/><w:br w:type='column'/><w:t>a&#10;b</w:t><w:instrText>c</w:instrText>";
    // An octal escape takes at most three digits, so \016 ends before the "a"; a hex escape would
    // swallow the letters after it.
    EXPECT_EQ(ImportRun(content).text, u"\v\v\f\t\037-\016abc\n");
    // Version 1400 gets no column break at all, not a substitute character.
    EXPECT_EQ(ImportRun(content, {.version = 1400}).text, u"\v\v\f\t\037-abc\n");
}

TEST(BodyText, WrappersAreLookedThroughAndChangesAreSkipped)
{
    const auto wrapped = [](const std::string& content) {
        return Element("w:sdt", "<w:sdtPr/>" + Element("w:sdtContent", Element("w:customXml", content)));
    };
    // Only "a" and the capitalised "b" survive. Inserted text is left out like deleted text, and
    // the fallback is not read although no mc:Choice stands beside it.
    const std::string runs = wrapped(TextRun("a")) + Element("w:smartTag", TextRun("b", "<w:caps/>")) +
                             Element("w:ins", TextRun("1")) + Element("w:del", TextRun("2")) +
                             TextRun("3", "<w:vanish/>") +
                             Element("mc:AlternateContent", Element("mc:Fallback", TextRun("4")));
    EXPECT_EQ(ImportBody(wrapped(Paragraph(runs))).text, u"aB\n");
}

TEST(BodyText, EndsWithOneEmptyParagraph)
{
    // The closing empty paragraph has no character in the text, and a last empty w:p merges into
    // it, so two empty paragraphs give one "\n". A table cannot merge, so an empty paragraph and
    // an empty cell give two. A hidden mark removes its paragraph only where that has no content:
    // "a" keeps its line end.
    const std::pair<std::string, std::u16string> cases[] = {
        {"", u""},
        {"<w:p/>", u""},
        {TextParagraph("a"), u"a\n"},
        {TextParagraph("a") + "<w:p/>", u"a\n"},
        {"<w:p/><w:p/>", u"\n"},
        {"<w:p/><w:tbl><w:tr><w:tc/></w:tr></w:tbl>", u"\n\n"},
        {Paragraph("", HiddenMark) + TextParagraph("a", HiddenMark) + Paragraph("", HiddenMark), u"a\n"},
    };
    for (const auto& [xml, text] : cases)
        EXPECT_EQ(ImportBody(xml).text, text) << xml;
}

TEST(BodyText, ADroppedListItemDoesNotNumberTheNextParagraph)
{
    // The list item is empty and its mark hidden, so it vanishes from the text; its numbering must
    // vanish with it and not pass to the paragraph that follows.
    const auto document = Import(
        DocxBuilder(Paragraph("", "<w:numPr><w:numId w:val='1'/></w:numPr>" + HiddenMark) + TextParagraph("plain"))
            .Numbering("<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText "
                       "w:val='%1.'/>"
                       "</w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
    EXPECT_EQ(document.text, u"plain\n");
    EXPECT_FALSE(document.paragraphs.at(0).list.IsList());
}

TEST(RunFormat, TheMarkHasPropertiesOfItsOwn)
{
    // The w:rPr lies among the paragraph's properties and so formats the mark alone; the two runs,
    // equal in format, are found as one run "ab".
    const auto document = ImportBody(Paragraph(TextRun("a") + TextRun("b"), "<w:rPr><w:b/></w:rPr>"));
    EXPECT_FALSE(document.RunWith(u"ab").font.IsBold());
    EXPECT_TRUE(document.RunWith(u"\n").font.IsBold());
}

TEST(RunFormat, PropertiesReachTheirFields)
{
    using Field = int64_t (*)(const ImportedRun&);
    const Field height = [](const ImportedRun& run) -> int64_t { return run.font.height; };
    const Field weight = [](const ImportedRun& run) -> int64_t { return run.font.weight; };
    const Field underline = [](const ImportedRun& run) -> int64_t { return run.font.underline; };
    const Field offset = [](const ImportedRun& run) -> int64_t { return run.baselineOffset; };
    const Field colour = [](const ImportedRun& run) -> int64_t { return run.colour; };
    const Field background = [](const ImportedRun& run) -> int64_t { return run.background; };
    // Sizes count half points and heights negative twips: 24 is 12 points, so -240. Superscript
    // rises by a quarter of the height, 240 / 4 = 60; position 2 is 20 twips up, so -30 means that
    // the subscript takes 50 off. Colours turn from RRGGBB to 0xBBGGRR, and half red on automatic
    // white gives 0x7F7FFF.
    const std::tuple<const char*, Field, int64_t> cases[] = {
        {"<w:sz w:val='24'/><w:szCs w:val='30'/>", height, -240},
        {"<w:sz w:val='24'/><w:szCs w:val='30'/><w:cs/>", height, -300},
        {"<w:sz w:val='99999999999'/>", height, INT16_MIN},
        {"<w:b w:val='off'/><w:bCs/>", weight, 400},
        {"<w:bCs/><w:cs/>", weight, 700},
        {"<w:u w:val='words'/>", underline, 5},
        {"<w:u w:val='dotted'/>", underline, 0},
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
    // The paragraph's fill reaches only the run without shading of its own; run "b" needs no w:val
    // for its fill to count.
    const auto document = ImportBody(
        Paragraph(TextRun("a") + TextRun("b", "<w:shd w:fill='000002'/>"), "<w:shd w:val='clear' w:fill='000001'/>"));
    EXPECT_EQ(document.RunWith(u"a").background, 0x010000u);
    EXPECT_EQ(document.RunWith(u"b").background, 0x020000u);
}

}  // namespace
}  // namespace kvdocx::test
