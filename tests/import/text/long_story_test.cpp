// Where stories are cut that are too long for one block.
#include "support/drawing_fixtures.h"
#include "support/filter.h"

namespace kvdocx::test {
namespace {

std::string Letters(size_t count)
{
    return std::string(count, 'x');
}

// Of 100 characters each, with their marks.
std::string Paragraphs(size_t count)
{
    // A paragraph of n letters counts n + 1 with its mark, hence the 99.
    std::string xml;
    for (size_t i = 0; i < count; ++i)
        xml += TextParagraph(Letters(99));
    return xml;
}

// Of 100 characters each, with their marks, and a bookmark before each letter: two runs for each character.
std::string BookmarkedParagraphs(int count)
{
    std::string xml;
    // i * 99 is the number of letters already written, so the numbering goes on from one paragraph
    // to the next: 0, 99, 198.
    for (int i = 0; i < count; ++i)
        xml += Paragraph(BookmarkedLetters(99, i * 99));
    return xml;
}

// A bookmark before each letter, the letters formatted in turn as the pattern says: '.' plain, 'b' bold.
std::string BookmarkedPattern(int count, std::string_view pattern)
{
    std::string xml;
    // The pattern repeats along the letters: with "..b", letters 2, 5, 8 and so on are bold. The
    // number in a bookmark's name is the position of its letter, counted from 0.
    for (int id = 0; id < count; ++id) {
        const std::string number = std::to_string(id);
        xml += "<w:bookmarkStart w:id='" + number + "' w:name='b" + number + "'/>";
        xml += TextRun("x", pattern[id % pattern.size()] == 'b' ? "<w:b/>" : "");
    }
    return xml;
}

// Each an empty link before a letter: two runs for each character, and no bookmark among them.
std::string EmptyLinks(int count)
{
    std::string xml;
    for (int i = 0; i < count; ++i)
        xml += "<w:hyperlink w:anchor='a'/>" + TextRun("x");
    return xml;
}

std::string Table(const std::string& cell)
{
    // All the content sits in a single row, which is never split between blocks, so a test can
    // force a long stretch to stay together.
    return Element("w:tbl", Element("w:tr", Element("w:tc", cell)));
}

// The id h has to match the id under which a test adds its header part.
const std::string HeaderSection = "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>";

std::vector<size_t> BlockLengths(const ImportedStory& story)
{
    // The lengths count UTF-16 units and include paragraph marks, so an emoji adds 2.
    std::vector<size_t> lengths;
    for (const BlockRecords& block : story.blocks)
        lengths.push_back(block.text.size());
    return lengths;
}

TEST(LongStory, IsCutAtTheBestPlaceThatFits)
{
    // A story below 30,000 characters stays whole. In a longer one the end of a row is preferred
    // to a paragraph end nearer 20,000, as 12,000 shows, and a long row moves whole into a block
    // of its own. Text without a better place is cut after 60,000 letters, and the added mark
    // makes 60,001. A surrogate pair there moves the cut one letter back: 59,999 + 1 = 60,000,
    // then 2 + 9 + 1 = 12.
    const std::tuple<const char*, std::string, std::vector<size_t>> cases[] = {
        {"longest that stays whole", Paragraphs(299) + TextParagraph(Letters(98)), {29'999}},
        {"one character more", Paragraphs(300), {20'000, 10'000}},
        {"short paragraphs", Paragraphs(450), {20'000, 25'000}},
        {"after a row", Table(Paragraphs(120)) + Paragraphs(200), {12'000, 20'000}},
        {"before a long row", Paragraphs(1) + Table(Paragraphs(400)), {100, 40'000}},
        {"longest row", Table(TextParagraph(Letters(65'533))), {65'534}},
        {"at a line break",
         Paragraph(TextRun(Letters(49'999)) + "<w:r><w:br/></w:r>" + TextRun(Letters(20'000))),
         {50'000, 20'001}},
        {"inside the text", TextParagraph(Letters(70'000)), {60'001, 10'001}},
        {"before a surrogate pair", TextParagraph(Letters(59'999) + "😀" + Letters(9)), {60'000, 12}},
        {"as many runs as a block can hold", Paragraph(BookmarkedLetters(32'767)) + TextParagraph("x"), {32'768, 2}},
        {"a row of as many", Table(Paragraph(BookmarkedLetters(32'767))) + TextParagraph("x"), {32'768, 2}},
        {"more runs than a block can hold", Paragraph(BookmarkedLetters(34'000)), {32'768, 1'234}},
        {"table too far off",
         TextParagraph("x") + TextParagraph(Letters(70'000)) + Table(Paragraphs(1)),
         {2, 60'001, 10'101}},
    };
    // The run limit shows in the case of 34,000 letters: 32,767 of them, at two runs each, fill
    // the first block together with an added mark, and 1,233 and a mark remain.
    for (const auto& [name, body, lengths] : cases)
        EXPECT_EQ(BlockLengths(ImportBody(body)), lengths) << name;
}

TEST(LongStory, ComesBackWithoutAParagraphAtTheSeam)
{
    // The first import cuts the story, and the export writes both blocks into one document. A
    // paragraph added at the seam would change the lengths of the second import.
    const std::string once = ExportBytes(ImportBytes(DocxBuilder(Paragraphs(450)).Build()));
    EXPECT_THAT(BlockLengths(ImportedDocument::Read(ImportBytes(once))), ElementsAre(20'000, 25'000));
}

// A round trip writes the text of each block of a cut paragraph as a paragraph of its own, which the next import
// must keep whole.
TEST(LongStory, AParagraphCutInsideItsTextComesBackAsTheFirstImportCutIt)
{
    // In the second case the cut turns 65,000 letters into 60,000 and 5,000, each with a mark, the
    // same blocks as two separate paragraphs give. In the last case the block ends at the line
    // break after 50,000 characters, and the remaining 10,001 join the next paragraph's 5,001.
    const std::tuple<const char*, std::string, std::vector<size_t>> cases[] = {
        {"as long as a cut keeps", TextParagraph(Letters(60'000)) + TextParagraph(Letters(5'000)), {60'001, 5'001}},
        {"longer", TextParagraph(Letters(65'000)), {60'001, 5'001}},
        {"twice as long", TextParagraph(Letters(120'000)), {60'001, 60'001}},
        {"as long as a cut keeps, with a line break to cut at",
         Paragraph("<w:r><w:t>" + Letters(49'999) + "</w:t><w:br/><w:t>" + Letters(10'000) + "</w:t></w:r>") +
             TextParagraph(Letters(5'000)),
         {50'000, 15'002}},
    };
    for (const auto& [name, body, lengths] : cases) {
        const auto blocks = ImportsOfRoundTrips(DocxBuilder(body));
        for (const std::string& block : blocks)
            EXPECT_EQ(BlockLengths(ImportedDocument::Read(block)), lengths) << name;
        // Equal lengths are not enough: the bytes of the second and third imports must match the
        // first, so nothing may drift from one round trip to the next. Inside EXPECT_TRUE a
        // mismatch prints the name and not the long blocks.
        EXPECT_TRUE(blocks[1] == blocks[0] && blocks[2] == blocks[1]) << name;
    }
}

// With too many characters, or too many runs that no bookmark makes.
TEST(LongStory, ARowThatFitsNoBlockFailsTheImport)
{
    // With its mark the first cell has 65,535 characters, one more than the longest row that fits.
    // The second needs 65,536 runs, and it has no bookmarks that could be given up to save some.
    for (const std::string& cell : {TextParagraph(Letters(65'534)), Paragraph(EmptyLinks(32'768))})
        EXPECT_EQ(TryImport(DocxBuilder(Table(cell)).Build()).code, 9);
}

// The runs merge back where the bookmarks were, so every character stays.
TEST(LongStory, ARowOrAHeaderWithMoreRunsThanABlockLosesItsLastBookmarks)
{
    using Importer = std::function<ImportedStory(const std::string&)>;
    const Importer inBody = [](const std::string& content) { return ImportBody(content); };
    // The shape is absolute in neither position nor wrapping type; its story is read from the
    // frame of the first positioned object.
    const Importer inTextBox = [](const std::string& content) {
        const std::string box =
            Element("v:shape", TextBox(content) + "<w10:wrap/>", "style='width:300pt;height:300pt'");
        return Import(DocxBuilder(Paragraph(Pict(box)))).positionedObjects.at(0).Frame();
    };
    const Importer inHeader = [](const std::string& content) {
        return Import(DocxBuilder(HeaderSection).Header("h", content)).Story(DefaultHeader);
    };
    // 34,000 letters at two runs each need 68,000 runs. Dropping 1,233 bookmarks saves two runs
    // apiece and leaves 65,534, so 32,767 bookmarks remain, the last being b32766.
    const std::string bookmarked = Paragraph(BookmarkedLetters(34'000));
    // In "..b" the bookmark between the two plain letters is the kind that saves two runs. Enough
    // of these exist to cover the excess, so the very last bookmark, b33999, survives.
    const std::string alike = Paragraph(BookmarkedPattern(34'000, "..b"));
    // Here neighbouring letters always differ, so their runs cannot merge and a dropped bookmark
    // saves one run. It takes 2,466 of them to get from 68,000 to 65,534, which leaves 31,534.
    const std::string changing = Paragraph(BookmarkedPattern(34'000, "b."));
    // The bookmarks kept of 34,000, and the last of them.
    const std::tuple<const char*, Importer, std::string, size_t, std::u16string_view> cases[] = {
        // Each that goes saves its own run and merges the letters on each side.
        {"body", inBody, Table(bookmarked) + TextParagraph("after"), 32'767, u"b32766"},
        {"text box", inTextBox, Table(bookmarked), 32'767, u"b32766"},
        {"header", inHeader, bookmarked + TextParagraph("after"), 32'767, u"b32766"},
        // The run of what follows counts too.
        {"header going on", inHeader, bookmarked + Paragraph(TextRun("after", "<w:b/>")), 32'766, u"b32765"},
        // Those between letters alike save more and go first.
        {"letters alike in pairs", inBody, Table(alike), 32'767, u"b33999"},
        // Each that goes saves only its own run.
        {"a format for each letter", inBody, Table(changing), 31'534, u"b31533"},
    };
    for (const auto& [name, import, content, kept, last] : cases) {
        const ImportedStory story = import(content);
        // Losing bookmarks must not cost text. The texts that follow the letters contain no x, so
        // the count covers exactly the 34,000.
        EXPECT_EQ(std::ranges::count(story.text, u'x'), 34'000) << name;
        ASSERT_THAT(story.markers, SizeIs(kept)) << name;
        EXPECT_EQ(story.markers.back().Target(), last) << name;
    }
}

TEST(LongStory, ALinkThatMustBeCutHasItsRecordInBothBlocks)
{
    const auto document = ImportParagraph(Element("w:hyperlink", TextRun(Letters(70'000)), "w:anchor='there'"));
    ASSERT_THAT(document.markers, SizeIs(2));
    // Both records carry the same id and target, so each block describes the link without the
    // other.
    for (const ImportedMarker& marker : document.markers) {
        EXPECT_EQ(marker.id, 1);
        EXPECT_EQ(marker.Target(), u"there");
    }
}

TEST(LongStory, SectionsGoOnAcrossACut)
{
    // The section properties sit in the last paragraph of a section, so the sections are 20,000,
    // 25,000 and 10,000 characters long.
    const std::string sectionEnd = TextParagraph(Letters(99), "<w:sectPr/>");
    const auto document =
        ImportBody(Paragraphs(199) + sectionEnd + Paragraphs(249) + sectionEnd + Paragraphs(100) + "<w:sectPr/>");
    ASSERT_THAT(document.blocks, SizeIs(3));
    // The fourth field is left open; the first three are the section number and the first and last
    // position, counted from 1.
    const auto mark = [](int section, int first, int last) {
        return testing::FieldsAre(section, first, last, testing::_);
    };
    // The cut falls exactly at the end of section 1, yet the first block also has a mark for
    // section 2, at the position just past its text. The last mark of a block reaches to that
    // position, here 20,001.
    EXPECT_THAT(document.blocks[0].sectionMarks, ElementsAre(mark(1, 1, 20'000), mark(2, 20'001, 20'001)));
    EXPECT_THAT(document.blocks[1].sectionMarks, ElementsAre(mark(2, 1, 20'001)));
    // Section 2 has 5,000 characters left after the second block, so section 3 starts at 5,001.
    EXPECT_THAT(document.blocks[2].sectionMarks, ElementsAre(mark(2, 1, 5'000), mark(3, 5'001, 15'001)));
}

TEST(LongStory, AHeaderKeepsTheWholeParagraphsAndRowsThatFitOneBlock)
{
    // Keeping stops at the first paragraph or row that does not fit, even if a later one would:
    // the table after the 70,000 letters is dropped too. Of 660 paragraphs, 655 fit. A header kept
    // whole does not count the mark of a closing paragraph, as in 33,000 + 1 + 6 = 33,007, but
    // after a table that mark counts, giving 33,008.
    const std::pair<std::string, size_t> cases[] = {
        {TextParagraph(Letters(65'534)), 65'534},
        {TextParagraph(Letters(65'535)), 0},
        {Paragraphs(660), 65'500},
        {Paragraphs(600) + Table(Paragraphs(60)), 60'000},
        {Paragraphs(1) + TextParagraph(Letters(70'000)) + Table(Paragraphs(1)), 100},
        {BookmarkedParagraphs(340), 33'000},
        {Paragraph(BookmarkedLetters(32'767)) + Paragraph(TextRun("after", "<w:b/>")), 32'768},
        {Paragraph(BookmarkedLetters(33'000)) + Paragraph(TextRun("second", "<w:b/>")), 33'007},
        {Table(Paragraph(BookmarkedLetters(33'000))) + Table(Paragraph(TextRun("second", "<w:b/>"))), 33'008},
        {Paragraph(BookmarkedLetters(100)) + Paragraph(EmptyLinks(32'768)), 101},
    };
    // Bookmarks give way when the first paragraph or row alone has too many runs, as with 33,000
    // letters, and the second then stays. With 32,767 the first fits as it is, and the second is
    // dropped instead.
    for (const auto& [content, length] : cases) {
        const auto docx = DocxBuilder(HeaderSection).Header("h", content);
        EXPECT_EQ(Import(docx).Story(DefaultHeader).text.size(), length);
    }
}

TEST(LongStory, AHeaderWhoseFirstParagraphIsTooLongKeepsItEmptyWithItsBordersButNoNumber)
{
    const std::string properties = "<w:pBdr><w:top w:val='single' w:sz='8' w:space='4'/></w:pBdr>"
                                   "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr>";
    const std::string numbering = "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/>"
                                  "<w:lvlText w:val='%1.'/></w:lvl></w:abstractNum>"
                                  "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";
    // The two headers differ in nothing but the length of their text, so the short one serves as
    // the model for the long one.
    const auto header = [&](size_t length) {
        const auto docx =
            DocxBuilder(HeaderSection).Header("h", TextParagraph(Letters(length), properties)).Numbering(numbering);
        return Import(docx).Story(DefaultHeader).paragraphs;
    };
    const auto whole = header(6);
    // One letter more than the longest paragraph a header can keep.
    const auto cut = header(65'535);
    ASSERT_THAT(whole, SizeIs(1));
    ASSERT_THAT(cut, SizeIs(1));
    EXPECT_TRUE(whole[0].list.IsList());
    // Without this check the comparison of borders below would also pass if neither paragraph had
    // any.
    EXPECT_NE(whole[0].format.borders.flags, 0);
    EXPECT_EQ(cut[0].text, u"");
    EXPECT_FALSE(cut[0].list.IsList());
    EXPECT_EQ(cut[0].format.borders, whole[0].format.borders);
}

}  // namespace
}  // namespace kvdocx::test
