/*
 * Checks that merged cells import as plain rows and cells: a horizontal merge turns into one wide
 * cell, and a vertical one into a row whose other cells hold the rows beside it as nested tables.
 * Each test builds table markup from the helpers, imports it and compares short digests. In the
 * digest of texts "/" parts the paragraphs of a cell, a space the cells and "|" the rows, an outer
 * row before the rows nested in it. Nesting moves text, so several tests follow what is tied to
 * it, such as formats, links and bookmarks. The last one runs random tables through import and
 * export.
 */
#include "table_markup.h"

#include <random>

namespace kvdocx::test {
namespace {

const std::string Start = "<w:vMerge w:val='restart'/>";
// Without a w:val the element continues a merge, so it needs a matching start above it to have an
// effect.
const std::string Continue = "<w:vMerge/>";
const std::string StartAcross = "<w:hMerge w:val='restart'/>";
const std::string ContinueAcross = "<w:hMerge/>";

TEST(MergedCells, AHorizontalMergeBecomesOneCellAtAnyDepth)
{
    // The three merged columns add up to 100 + 200 + 400 = 700, where B then begins. The right
    // border stands on the last of the merged cells, whose text goes, and has to pass to the cell
    // that remains.
    const std::string table =
        Table({100, 200, 400, 800}, Row(Cell("A", StartAcross) + Cell("gone", ContinueAcross) +
                                        Cell("gone", ContinueAcross + Borders("tcBorders", {"right"}, 4)) + Cell("B")));
    const auto document = ImportBody(table + TextParagraph("after"));
    EXPECT_EQ(document.text, u"A\nB\nafter\n");
    EXPECT_EQ(Geometry(document), "0+700 700+800");
    EXPECT_EQ(BorderWidths(document), "0,0,10,0 0,0,0,0");

    // The same table inside a cell. The w:p after it is needed because a cell has to end with a
    // paragraph, but it doesn't show in the result.
    EXPECT_EQ(Texts(ImportBody(Table({5000, 100}, Row(CellOf(table + "<w:p/>") + Cell("C"))))), "A/B C | A B");
}

TEST(MergedCells, AVerticalMergeBecomesNestingAndAllMovesWithItsText)
{
    const std::string link = Element("w:hyperlink", TextRun("M", "<w:b/>"), "w:anchor='there'");
    // The picture stands both in the first cell of the merge and in a continuation. The latter is
    // deleted with its cell, so a single object may remain.
    const std::string picture = "<w:r><w:pict><v:shape style='width:9pt;height:9pt' type='#_x0000_t75'>"
                                "<v:imagedata r:id='image'/></v:shape></w:pict></w:r>";
    const std::string rows = Row(Cell("A") + CellOf(Paragraph(link + picture, "<w:jc w:val='center'/>"), Start)) +
                             Row(Cell("B") + CellOf(Paragraph(picture), Continue)) +
                             Row(Cell("C") + Cell("gone", Continue + Borders("tcBorders", {"bottom"}, 4)));
    const auto document = Import(DocxBuilder(Table({1000, 2000}, rows) + "<w:p/>").Image("image", "a.png", "picture"));

    EXPECT_EQ(Texts(document), "A/B/C M\x01 | A | B | C");
    // The merged cell keeps its place at 1000, and the three rows beside it are now nested in the
    // cell at 0. The bottom border comes from the last continuation, which is the lower end of the
    // merge.
    EXPECT_EQ(Geometry(document), "0+1000 1000+2000 | 0+1000 | 0+1000 | 0+1000");
    EXPECT_THAT(BorderWidths(document), StartsWith("0,0,0,0 0,0,0,10 |"));
    // M stood between A and B in the source and now follows C. Formats, link and picture are tied
    // to positions in the text, so each would land on other text if it didn't move along.
    EXPECT_TRUE(document.RunWith(u"M").font.IsBold());
    EXPECT_FALSE(document.RunWith(u"B").font.IsBold());
    EXPECT_NE(document.ParagraphWith(u"M").formatIndex, +document.ParagraphWith(u"B").formatIndex);
    ASSERT_THAT(document.markers, SizeIs(1));
    EXPECT_EQ(document.markers[0].text, u"M");
    EXPECT_THAT(document.inlineObjects, SizeIs(1));
}

const std::string LinkBegin = "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>HYPERLINK "
                              "\"http://h/\"</w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r>";
const std::string LinkEnd = "<w:r><w:fldChar w:fldCharType='end'/></w:r>";

TEST(MergedCells, ALinkThatRunsIntoAMergedCellStaysOneMarker)
{
    // The link begins in the cell of A and ends after M. Nesting puts B between the two, and B
    // must not become part of the link.
    const std::string rows =
        Row(CellOf(Paragraph(LinkBegin + TextRun("A"))) + CellOf(Paragraph(TextRun("M") + LinkEnd), Start)) +
        Row(Cell("B") + Cell("", Continue));
    const auto document = ImportBody(Table({1000, 1000}, rows) + "<w:p/>");

    EXPECT_EQ(Texts(document), "A/B M | A | B");
    ASSERT_THAT(document.markers, SizeIs(1));
    EXPECT_EQ(document.markers[0].Target(), u"http://h/");
    // The marker's text skips B, although B now stands between its two parts.
    EXPECT_EQ(document.markers[0].text, u"A\nM");
}

// Moved text can part a link's runs by a bookmark, and each part needs a number of its own.
TEST(MergedCells, APartOfALinkBeyondTheLastNumberOfAStoryKeepsItsText)
{
    const std::string rows =
        Row(Cell("A") + CellOf(Paragraph(LinkBegin + TextRun("M")), Start)) +
        Row(CellOf(Paragraph(TextRun("B") + LinkEnd + "<w:bookmarkStart w:id='-1' w:name='late'/>")) +
            Cell("", Continue));
    // The filler uses 65533 numbers, the link takes the next and the bookmark "late" the last,
    // 65535. Nesting moves M behind B and that bookmark, so the link is in two parts and the
    // second finds no number left.
    const std::string filler = Paragraph(BookmarkedLetters(UINT16_MAX - 2));
    const auto document = ImportBody(filler + Table({1000, 1000}, rows) + "<w:p/>");

    EXPECT_EQ(Texts(document), "A/B M | A | B");
    ASSERT_THAT(document.markers, SizeIs(UINT16_MAX));
    // The last marker is the bookmark, and the one before it is the part of the link that kept its
    // number. M stays as plain text.
    EXPECT_EQ(document.markers.end()[-2].text, u"B");
    EXPECT_EQ(document.RunWith(u"M").markerKind, HostMarkerKind::None);
}

// Where a table deletes text, a bookmark at its start stays, and stands before the text that followed it.
TEST(MergedCells, ABookmarkWhereDeletedTextBeginsStays)
{
    const std::string bookmark = "<w:bookmarkStart w:id='1' w:name='here'/><w:bookmarkEnd w:id='1'/>";
    // The bookmark stands in the empty paragraph that has to follow a nested table. That paragraph
    // is dropped, and the bookmark moves on to the next cell.
    const std::string spare = CellOf(Table({1000}, Row(Cell("a"))) + Paragraph(bookmark));
    // Each pair names the text that must follow the bookmark. In the last row "x" comes before the
    // bookmark in the deleted text, so the bookmark isn't at its start and goes too, which the
    // empty string stands for.
    const std::pair<std::string, std::u16string_view> cases[] = {
        {Row(spare + Cell("c")), u"c"},
        {Row(Cell("A", StartAcross) + CellOf(Paragraph(bookmark), ContinueAcross)), u"after"},
        {Row(Cell("A", Start) + Cell("B")) + Row(CellOf(Paragraph(bookmark), Continue) + Cell("C")), u"C"},
        {Row(Cell("A", Start) + Cell("B")) + Row(CellOf(Paragraph(TextRun("x") + bookmark), Continue) + Cell("C")),
         u""},
    };
    for (const auto& [rows, following] : cases) {
        const auto document = ImportBody(Table({2000, 3000}, rows) + TextParagraph("after"));
        const auto run = std::ranges::find(document.runs, HostMarkerKind::Bookmark, &ImportedRun::markerKind);
        if (following.empty()) {
            EXPECT_EQ(run, document.runs.end()) << rows;
            continue;
        }
        ASSERT_NE(run, document.runs.end()) << rows;
        EXPECT_EQ(document.markers.at(0).Target(), u"here");
        // The run's first position is one more than its index in the text, hence the - 1.
        EXPECT_TRUE(std::u16string_view(document.text).substr(run->first - 1).starts_with(following)) << rows;
    }
}

TEST(MergedCells, BlocksAreCutAlongTheEdgesThatTheirRowsShare)
{
    const std::string below = Cell("gone", Continue);
    const std::string two = Value("gridSpan", 2);
    // Rows joined by a merge form a block, which is cut where all its rows have an edge. In the
    // third case the edges at 1000 and 2000 are shared, so the cells on both sides of M are
    // nested. In the fourth the edge between B and C is missing in the first row, so A, B and C go
    // into one cell. A row with nothing but continuations disappears, and a start or continuation
    // without a partner is an ordinary cell.
    const std::pair<std::string, const char*> cases[] = {
        {Row(Cell("A", Start)) + Row(below) + Row(Cell("B")), "A | B"},
        {Row(Cell("A", Continue) + Cell("B", Start)) + Row(Cell("C")), "A B | C"},
        {Row(Cell("A") + Cell("M", Start) + Cell("B")) + Row(Cell("C") + below + Cell("D")),
         "A/C M B/D | A | C | B | D"},
        {Row(Cell("A", two) + Cell("M", Start)) + Row(Cell("B") + Cell("C") + below), "A/B/C M | A | B C"},
        {Row(Cell("A") + Cell("M", Start)) + Row(below, Value("gridBefore", 1)), "A M | A"},
        // A continuation of another width continues nothing.
        {Row(Cell("A", Start) + Cell("B") + Cell("C")) + Row(Cell("D", two + Continue) + Cell("E")), "A B C | D E"},
        // Staggered: no merge runs through all rows.
        {Row(Cell("A", Start) + Cell("B")) + Row(below + Cell("C", Start)) + Row(Cell("D") + below),
         "A/D B/C | A | D | B | C"},
    };
    for (const auto& [rows, texts] : cases)
        EXPECT_EQ(Texts(ImportBody(Table({1000, 1000, 1000}, rows))), texts) << rows;
}

TEST(MergedCells, EdgesThatNearlyMeetCountAsOne)
{
    const auto geometry = [](int offset) {
        // M begins at 1000 and its continuation at 1000 + offset. Up to a difference of 5 they
        // share an edge, and A and B are nested beside M. At 6 the rows have no common edge, and
        // both stay as they are.
        const std::string rows = Row(Cell("A") + Cell("M", Start + Value("gridSpan", 2))) +
                                 Row(Cell("B", Value("gridSpan", 2)) + Cell("", Continue));
        return Geometry(ImportBody(Table({1000, offset, 1000}, rows)));
    };
    EXPECT_EQ(geometry(5), "0+1000 1000+1005 | 0+1000 | 0+1000");
    EXPECT_EQ(geometry(6), "0+1000 1000+1006 | 0+1006 1006+1000");
}

TEST(MergedCells, ABlockTooLongForOneTextBlockStaysUnmerged)
{
    // Nesting would put the text of all three rows, 75,000 letters, into a single cell of the
    // outer row. The rows keep their two cells each instead.
    const std::string text = Cell(std::string(25'000, 'x'));
    const auto document =
        ImportBody(Table({1000, 1000}, Row(text + Cell("M", Start)) + Repeated(Row(text + Cell("", Continue)), 2)));
    EXPECT_EQ(Geometry(document), "0+1000 1000+1000 | 0+1000 1000+1000 | 0+1000 1000+1000");
}

// Every cell holds a word of its own.
class RandomTable {
public:
    // Building the table draws numbers, counts words and fills keptWords, so xml has to be
    // declared after those three members: members are initialised in the order of their
    // declaration, not in that of this list.
    explicit RandomTable(unsigned seed) : random_(seed), xml(MakeTable(0, true)) {}

private:
    // The sequence of std::mt19937 is fixed by the standard, but what the standard distributions
    // make of it is not. With a plain remainder a seed gives the same table with each library. The
    // limit must be greater than 0.
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    // The markup is built before the draw, so a Below among its arguments uses up a number even if
    // the result is dropped.
    std::string Sometimes(int oneIn, const std::string& markup) { return Below(oneIn) == 0 ? markup : ""; }
    // Widths of 3 and 1003 make edges that nearly meet, within the tolerance of 5, and 7 lies just
    // beyond it. The repeated widths make it likelier that edges of different rows meet.
    int AnyWidth() { return std::array{0, 3, 7, 500, 500, 1000, 1000, 1003}[Below(8)]; }

    std::string MakeTable(int depth, bool kept)
    {
        // The grid has 0 to 5 columns, chosen without regard to the cells, so rows may be longer
        // or shorter than it. There may also be no rows, or rows without cells.
        std::vector<int> grid(Below(6));
        std::ranges::generate(grid, [this] { return AnyWidth(); });
        std::string rows;
        for (int count = Below(7); count > 0; --count) {
            std::string properties = Sometimes(6, Value("gridBefore", Below(3)));
            properties += Sometimes(12, "<w:jc w:val='center'/>");
            std::string cells;
            for (int cell = Below(5); cell > 0; --cell)
                cells += MakeCell(depth, kept);
            rows += Row(cells, properties);
        }
        return Table(grid, rows, Sometimes(4, Width("tblW", 2000)));
    }

    std::string MakeCell(int depth, bool kept)
    {
        // The repeated entries are weights: out of nine draws two start a vertical merge and three
        // continue one, which makes merges over several rows common.
        const std::string merges[] = {"", "", Start, Start, Continue, Continue, Continue, StartAcross, ContinueAcross};
        std::string properties = merges[Below(std::size(merges))];
        // This has to come before other properties are added, or the comparison would no longer
        // match. The flag is handed down, so words in a table nested in a continuation don't count
        // as kept either. A continuation without a start does keep its text, but its word isn't
        // listed.
        kept &= properties != Continue && properties != ContinueAcross;
        properties += Sometimes(6, Value("gridSpan", Below(4)));
        properties += Sometimes(10, Width("tcW", AnyWidth()));

        // The brackets keep a word from being found within another, as 1 would be in 11.
        const std::string word = "(" + std::to_string(++words_) + ")";
        if (kept)
            keptWords.push_back(word);
        std::string content = TextParagraph(word, Sometimes(40, "<w:sectPr/>"));
        // Tables nest at most two levels deep, and the w:p after the nested one gives the cell the
        // paragraph that it has to end with.
        if (depth < 2 && Below(8) == 0)
            content += MakeTable(depth + 1, kept) + "<w:p/>";
        return CellOf(content, properties);
    }

    std::mt19937 random_;
    int words_ = 0;

public:
    std::vector<std::string> keptWords;  // those outside cells that continue another
    std::string xml;
};

TEST(MergedCells, RandomTablesKeepTheirTextAndExportSoundly)
{
    // The first failing seed ends the loop, so the trace shows the markup of one table only.
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed) {
        const RandomTable table(seed);
        SCOPED_TRACE(table.xml);
        const std::string block = ImportBytes(DocxBuilder(table.xml + "<w:p/><w:sectPr/>").Build());
        const std::u16string imported = ImportedDocument::Read(block).text;
        // The words are plain ASCII, so cutting each UTF-16 unit down to a char loses nothing.
        // Line and cell ends are control characters and are taken out next, as they don't appear
        // in the exported text.
        std::string text(imported.begin(), imported.end());
        std::erase_if(text, [](char character) { return character < ' '; });
        for (const std::string& word : table.keptWords)
            EXPECT_TRUE(text.find(word) != text.npos && text.find(word) == text.rfind(word)) << word;

        const std::string body = ExportedPackage(ExportBytes(block)).Body();
        // This compares the whole text, including words of continuations that keptWords leaves
        // out.
        EXPECT_EQ(TextOf(body), text);
        // A cell has to end with a paragraph, so neither a nested table nor its bare properties
        // may come last in it. A paragraph right after a cell or a row would stand outside any
        // cell.
        for (const char* unsound : {"</w:tbl></w:tc>", "</w:tcPr></w:tc>", "</w:tc><w:p", "</w:tr><w:p"})
            EXPECT_THAT(body, Not(HasSubstr(unsound)));
    }
}

}  // namespace
}  // namespace kvdocx::test
