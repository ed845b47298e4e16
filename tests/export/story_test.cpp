// The paragraphs and runs that a story's text becomes.
#include "support/filter.h"

namespace kvdocx::test {
namespace {

// What is left for a paragraph that equals its style: the reference to it and the size of the
// paragraph mark.
const std::string PlainProperties = "<w:pPr><w:pStyle w:val='Normal'/><w:rPr><w:sz w:val='20'/></w:rPr></w:pPr>";

std::string BodyOf(std::vector<BlockBuilder> blocks)
{
    // The style Normal has default properties, so plain blocks differ from it in nothing and the
    // expected XML stays short.
    return Export({.blocks = std::move(blocks), .styles = {{u"Normal"}}}).Body();
}

std::string Kept(const std::string& text)
{
    // Without xml:space, Word drops spaces at the ends of a text element.
    return "<w:t xml:space='preserve'>" + text + "</w:t>";
}

std::vector<std::string> ParagraphTexts(const std::string& body)
{
    std::vector<std::string> texts;
    for (const std::string& paragraph : Elements(body, "w:p"))
        texts.push_back(TextOf(paragraph));
    return texts;
}

TEST(StoryExport, ControlCodesBecomeElementsOfTheRunBefore)
{
    // A tab stays in the text, while a carriage return and the codes 1 and 2 vanish. A break
    // closes its run, so the z after it opens a new one, and two codes in a row get a run each. A
    // page break at the very end also brings an empty paragraph with it.
    const std::pair<std::u16string_view, std::string> cases[] = {
        {u"a\tz\r\x02", "<w:r>" + Kept("a\tz") + "</w:r>"},
        {u"a\x0Bz", "<w:r>" + Kept("a") + "<w:br w:type='textWrapping'/></w:r><w:r>" + Kept("z") + "</w:r>"},
        {u"\x0E\x1E\x1F", "<w:r><w:br w:type='column'/></w:r><w:r><w:softHyphen/></w:r><w:r><w:softHyphen/></w:r>"},
        {u"\x0Cz", "<w:r><w:br w:type='page'/></w:r><w:r>" + Kept("z") + "</w:r>"},
        {u"\x0C", "<w:r><w:br w:type='page'/></w:r></w:p><w:p>" + PlainProperties},
        {u"\x01", ""},
    };
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(BodyOf({BlockBuilder(text)}), "<w:p>" + PlainProperties + runs + "</w:p>");
}

TEST(StoryExport, APageBreakEndingAParagraphIsFollowedByAnEmptyOneUnlessOneLikeItFollows)
{
    // In the first two cases the empty paragraph already there serves, even from the next block.
    // In the third it has to be added. In the last four the one that follows differs by its
    // indent, its font height, a bookmark or its place in a cell, so it doesn't count and two
    // empty ones result.
    const std::pair<std::vector<BlockBuilder>, std::vector<std::string>> cases[] = {
        {{BlockBuilder(u"a\x0C\n\nb")}, {"a", "", "b"}},
        {{BlockBuilder(u"a\x0C\n"), BlockBuilder(u"\nb")}, {"a", "", "b"}},
        {{BlockBuilder(u"a\x0C\nb")}, {"a", "", "b"}},
        {{BlockBuilder(u"a\x0C\n").Format({.format = {.leftIndent = 720}}).Text(u"\nb")}, {"a", "", "", "b"}},
        {{BlockBuilder(u"a\x0C\n").Text(u"\nb", {.font = {.height = -240}})}, {"a", "", "", "b"}},
        {{BlockBuilder(u"a\x0C\n").Marker(HostMarkerKind::Bookmark, u"mark", u"\nb")}, {"a", "", "", "b"}},
        {{BlockBuilder(u"a\x0C\n"), BlockBuilder().Row({u""}).Text(u"b")}, {"a", "", "", "b"}},
    };
    for (const auto& [blocks, texts] : cases)
        EXPECT_EQ(ParagraphTexts(BodyOf(blocks)), texts);
}

TEST(StoryExport, APageBreakAddsItsParagraphOnceAndInsideItsCell)
{
    const std::string pageBreak = "<w:r><w:br w:type='page'/></w:r>";
    const std::string broken = Paragraph(TextRun("a") + pageBreak);
    const std::string table =
        Element("w:tbl", "<w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid>" + Element("w:tr", Element("w:tc", broken)));
    // The shape is dropped, so the paragraph ends in its break.
    const std::string dropped = Element("w:r", Element("w:pict", "<v:oval style='width:50pt;height:50pt'/>"));
    const auto withHeader = [](const std::string& content) {
        return DocxBuilder("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='top'/></w:sectPr>")
            .Header("top", content);
    };
    const DocxBuilder cases[] = {
        DocxBuilder(broken + TextParagraph("b")),
        DocxBuilder(table + TextParagraph("b")),
        DocxBuilder(Paragraph(pageBreak + dropped) + TextParagraph("b")),
        withHeader(broken),
        withHeader(table + "<w:p/>"),
        // The story is cut into blocks after the break.
        DocxBuilder(TextParagraph(std::string(19'998, 'a')) + broken + TextParagraph(std::string(15'000, 'b'))),
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto blocks = ImportsOfRoundTrips(cases[index]);
        // The first export may add a paragraph, so it is the later imports that are compared: once
        // added, the paragraph must be recognised and not added again.
        EXPECT_TRUE(blocks[2] == blocks[1]) << index;
    }
    const std::string body = RoundTrip(cases[1]).Body();
    // The added paragraph belongs to the cell that holds the break, and none appears between the
    // table and b.
    EXPECT_THAT(ParagraphTexts(FirstElement(body, "w:tc")), ElementsAre("a", ""));
    EXPECT_THAT(ParagraphTexts(body.substr(body.find("</w:tbl>"))), ElementsAre("b", ""));
}

TEST(StoryExport, ASurrogatePairStaysWholeAcrossRuns)
{
    // The high surrogate ends one run and the low one starts the next. Written separately, each
    // half would be invalid in UTF-8, so the first run takes the whole character and the italic
    // one keeps only z.
    const std::string body = BodyOf({BlockBuilder(u"a\xD83D").Text(u"\xDE00z", {.font = {.italic = 1}})});
    EXPECT_THAT(Elements(body, "w:t"), ElementsAre(Kept("a\U0001F600"), Kept("z")));
}

TEST(StoryExport, OnlyTheLastBlockWritesItsEmptyLastParagraph)
{
    // A newline at the end of a block leaves an empty paragraph that only the final block writes.
    // The empty block adds nothing, and c ends with its block although no newline follows it.
    EXPECT_THAT(ParagraphTexts(BodyOf({BlockBuilder(u"a\n"), {}, BlockBuilder(u"b\nc"), BlockBuilder(u"d\n")})),
                ElementsAre("a", "b", "c", "d", ""));
}

TEST(StoryExport, ADocumentWithoutStylesIsWrittenInFull)
{
    // With no style to differ from, each property is stated, even those with plain values. The
    // offset of -45 twips is -4.5 half-points and is written as -4.
    const std::string body = ExportBlock(BlockBuilder(u"a\n").Text(u"b", {.baselineOffset = -45})).Body();
    EXPECT_THAT(ParagraphTexts(body), ElementsAre("a", "b"));
    EXPECT_EQ(Elements(body, "w:p").back(),
              "<w:p><w:pPr><w:widowControl w:val='off'/><w:spacing w:before='0' w:after='0' w:line='240' "
              "w:lineRule='auto'/><w:ind w:left='0' w:right='0' w:firstLine='0'/><w:jc w:val='left'/>"
              "<w:rPr><w:sz w:val='20'/></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:ascii='Arial' w:hAnsi='Arial' "
              "w:eastAsia='Arial'/><w:b w:val='off'/><w:i w:val='off'/><w:strike w:val='off'/><w:color w:val='auto'/>"
              "<w:position w:val='-4'/><w:sz w:val='20'/><w:shd w:val='clear' w:fill='auto'/></w:rPr>" +
                  Kept("b") + "</w:r></w:p>");
}

TEST(StoryExport, AnOverlongLinkIsNotRepeatedInEveryParagraph)
{
    // The link covers three paragraphs and is normally opened anew in each, giving three fields.
    // At 3000 characters it is written just once, while the text of all three paragraphs is kept.
    for (const auto& [length, fields] : {std::pair(2000U, 3U), std::pair(3000U, 1U)}) {
        const std::string body =
            BodyOf({BlockBuilder().Marker(HostMarkerKind::InternalLink, std::u16string(length, u'x'), u"a\nb\nc")});
        EXPECT_THAT(Elements(body, "w:instrText"), SizeIs(fields));
        EXPECT_THAT(Elements(body, "w:t"), SizeIs(3));
    }
}

TEST(StoryExport, RoundTripsAddNoParagraphs)
{
    const std::string sectionEnd = TextParagraph("a", "<w:sectPr/>");
    // The bodies are a plain paragraph, two sections with text, and a section that consists of one
    // empty paragraph, where an extra one would be easiest to add.
    for (const std::string& body : {TextParagraph("a"), sectionEnd + TextParagraph("b") + "<w:sectPr/>",
                                    sectionEnd + Paragraph("", "<w:sectPr/>") + "<w:p/><w:sectPr/>"}) {
        // The braces give both versions one type, which the list in the loop needs.
        for (const uint16_t version : {uint16_t{KV_LOWEST_HOST_VERSION}, HostVersion1500}) {
            const std::string first = ImportBytes(DocxBuilder(body).Build(), {.version = version});
            const std::string second = ImportBytes(ExportBytes(first), {.version = version});
            // Both texts come from an import, so what the first import normalises does not count
            // as a difference; only export and second import are under test.
            EXPECT_EQ(ImportedDocument::Read(second).text, ImportedDocument::Read(first).text) << version << body;
        }
    }
}

}  // namespace
}  // namespace kvdocx::test
