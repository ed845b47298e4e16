// Which content becomes text.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

const std::string HiddenMark = "<w:rPr><w:vanish/></w:rPr>";

TEST(BodyText, BreaksAndHyphensBecomeControlCodes)
{
    const std::string content =
        "<w:br/><w:cr/><w:br w:type='page'/><w:br w:type='sideways'/><w:tab/><w:softHyphen/>"
        "<w:noBreakHyphen/><w:br w:type='column'/><w:t>a&#10;b</w:t><w:instrText>c</w:instrText>";
    EXPECT_EQ(ImportRun(content).text, u"\v\v\f\t\037-\016abc\n");
    EXPECT_EQ(ImportRun(content, {.version = 1400}).text, u"\v\v\f\t\037-abc\n");
}

TEST(BodyText, WrappersAreLookedThroughAndChangesAreSkipped)
{
    const auto wrapped = [](const std::string& content) {
        return Element("w:sdt", "<w:sdtPr/>" + Element("w:sdtContent", Element("w:customXml", content)));
    };
    const std::string runs =
        wrapped(TextRun("a")) + Element("w:smartTag", TextRun("b", "<w:caps/>")) + Element("w:ins", TextRun("1")) +
        Element("w:del", TextRun("2")) + TextRun("3", "<w:vanish/>") +
        Element("mc:AlternateContent",
                Element("mc:Choice", TextRun("5"), "Requires='w'") + Element("mc:Fallback", TextRun("4")));
    EXPECT_EQ(ImportBody(wrapped(Paragraph(runs))).text, u"aB4\n");
}

TEST(BodyText, EndsWithOneEmptyParagraph)
{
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
    const auto document = Import(
        DocxBuilder(Paragraph("", "<w:numPr><w:numId w:val='1'/></w:numPr>" + HiddenMark) + TextParagraph("plain"))
            .Numbering("<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText "
                       "w:val='%1.'/>"
                       "</w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
    EXPECT_EQ(document.text, u"plain\n");
    EXPECT_FALSE(document.paragraphs.at(0).list.IsList());
}

}  // namespace
}  // namespace kvdocx::test
