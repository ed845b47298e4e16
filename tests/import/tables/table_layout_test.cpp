/*
 * Checks where imported tables and their cells lie, what text they hold, and how the import copes
 * with deep nesting and extreme numbers. ImportTable puts a table on a page of known width;
 * Geometry and Texts then condense the cells into one string, with an outer row ahead of the rows
 * nested in it. Positions and widths are in twips. Most expected edges follow from the grid, the
 * preferred widths, the alignment and the default cell margin of 108.
 */
#include "table_markup.h"

namespace kvdocx::test {
namespace {

const std::string TwoCells = Cell("A") + Cell("B");

// On a page whose text is 9000 twips wide.
ImportedDocument ImportTable(const std::string& table)
{
    // 11000 less two margins of 1000 leaves the 9000, on which the results for centred,
    // right-aligned and percentage tables depend.
    return ImportBody(table + "<w:p/><w:sectPr><w:pgSz w:w='11000' w:h='16000'/>"
                              "<w:pgMar w:left='1000' w:right='1000'/></w:sectPr>");
}

std::string Nested(int depth, const std::string& content = TextParagraph("x"))
{
    // Each closed table is followed by an empty paragraph, so a cell that holds a nested table
    // still ends with a paragraph.
    return Repeated("<w:tbl><w:tr><w:tc>", depth) + content + Repeated("</w:tc></w:tr></w:tbl><w:p/>", depth);
}

TEST(TableLayout, CellsCoverTheirTextAndShareEqualFormats)
{
    const std::string lines = Borders("tblBorders", {"top", "left", "bottom", "right", "insideH", "insideV"}, 4);
    const auto document =
        ImportTable(Table({2000, 3000}, Row(TwoCells) + Row(Cell("C") + Cell("D")), Width("tblInd", 500) + lines));

    EXPECT_EQ(document.text, u"A\nB\nC\nD\n");
    EXPECT_EQ(Texts(document), "A B | C D");
    // The indent tells where the text starts, so the edge of the table lies one default margin
    // further left: 500 - 108 = 392.
    EXPECT_EQ(Geometry(document), "392+2000 2392+3000 | 392+2000 2392+3000");
    // The outer and inner lines have one width, so the four cells come out with equal borders and
    // share a single format record.
    ASSERT_THAT(document.blocks.at(0).cellFormats, SizeIs(1));
    EXPECT_THAT(BorderWidths(document), StartsWith("10,10,10,10 "));
    const auto margins = document.CellWith(u"D").format.margins;
    // The border of 10 is taken off the default margin of 108.
    EXPECT_EQ(+margins.left, 98);
    EXPECT_EQ(+margins.right, 98);
}

TEST(TableLayout, GridAndPreferredWidthsGiveTheEdges)
{
    const auto wide = [](int width, const char* type = "dxa") { return Cell("x", Width("tcW", width, type)); };
    // Cells without any width get 283. In percentages 5000 is the whole: a table of 2500 is 4500
    // wide, and cells of 1000 and 4000 take 900 and 3600 of it. A cell that prefers 1500 widens
    // its column of 1000, but one that prefers 500 does not narrow its own. A negative column
    // counts as 0.
    const std::pair<std::string, const char*> cases[] = {
        {Table({}, Row(TwoCells)), "0+283 283+283"},
        {Table({}, Row(wide(2500) + wide(2500)), Width("tblW", 4000)), "0+2000 2000+2000"},
        {Table({}, Row(wide(4000) + wide(4000)), Width("tblW", 5000)), "0+2500 2500+2500"},
        {Table({}, Row(wide(1000, "pct") + wide(4000, "pct")), Width("tblW", 2500, "pct")), "0+900 900+3600"},
        {Table({1000, 1000}, Row(wide(1500) + wide(500))), "0+1500 1500+1000"},
        {Table({-700, 1000}, Row(TwoCells)), "0+0 0+1000"},
        {Table({100, 200, 400}, Row(Cell("x", Value("gridSpan", 2)) + Cell("y"))), "0+300 300+400"},
        {Table({100, 200}, Row(Cell("x"), Value("gridBefore", 1) + Width("wBefore", 150))), "150+200"},
        {Table({100, 200}, Row(Cell("x"), Value("gridBefore", 3))), "0+300"},
        {Table({2000}, Row(Cell("x")) + Row(Cell("y"), "<w:jc w:val='right'/>"), "<w:jc w:val='center'/>"),
         "3500+2000 | 7000+2000"},
        {Table({9500}, Row(Cell("x")), "<w:jc w:val='center'/>"), "0+9500"},
        {Table({2000}, Row(Cell("x")) + Row(Cell("y"), "<w:jc w:val='center'/>"), Width("tblInd", -392)),
         "0+2000 | 4000+2000"},
    };
    // A table that would start left of 0 moves right as a whole. In the last case the indent puts
    // the edge at -392 - 108 = -500, so both rows shift by 500: the first to 0, the centred one
    // from 3500 to 4000.
    for (const auto& [table, geometry] : cases)
        EXPECT_EQ(Geometry(ImportTable(table)), geometry) << table;
}

TEST(TableLayout, NestedTablesAreFittedIntoTheirCell)
{
    // Columns of 3000 and 1000 are halved to fit a room of 2000, narrower grids keep their widths,
    // and a room below zero scales nothing.
    const struct {
        int room;
        std::string table;
        const char* geometry;
    } cases[] = {
        {2000, Table({3000, 1000}, Row(TwoCells)), "| 0+1500 1500+500"},
        {2000, Table({500, 500}, Row(TwoCells), "<w:jc w:val='right'/>"), "| 1000+500 1500+500"},
        {2000, Table({500, 500}, Row(TwoCells), Width("tblInd", 300)), "| 300+500 800+500"},
        // The indent leaves no room to scale the grid to, so the cells give up equal shares.
        {2000, Table({1500, 1499}, Row(TwoCells), Width("tblInd", 2000)), "| 0+1000 1000+999"},
        {-100, Table({10, 10}, Row(TwoCells)), "| 0+10 10+10"},
    };
    // The outer cell is wider by its two default margins, so exactly the given room remains
    // between them.
    for (const auto& [room, table, geometry] : cases)
        EXPECT_THAT(Geometry(ImportTable(Table({room + 2 * 108}, Row(CellOf(table + "<w:p/>"))))), EndsWith(geometry));
}

TEST(TableLayout, OnlyCellsMakeRecordsAndEachHasAParagraph)
{
    const std::string inner = Table({}, Row(Cell("n")));
    const std::string hidden = Paragraph("", "<w:rPr><w:vanish/></w:rPr>");
    // A row without cells leaves nothing, but a cell without content still gets an empty
    // paragraph, shown as a dash. The text of a nested table also counts as text of the outer
    // cell, so n appears twice. An empty paragraph after the nested table is dropped, while one
    // with text stays, as in n/t.
    const std::pair<std::string, const char*> cases[] = {
        {Table({100}, ""), ""},
        {Table({}, Row("") + Row(Cell("A")) + Row("")), "A"},
        {Table({}, Row(CellOf("") + CellOf(Table({}, "")) + Cell("A"))), "- - A"},
        {Table({}, Row(CellOf(hidden + hidden) + Cell("A"))), "- A"},
        {Table({}, Row(CellOf(inner + "<w:p/>") + Cell("A"))), "n A | n"},
        {Table({}, Row(CellOf(inner) + Cell("A"))), "n A | n"},
        {Table({}, Row(CellOf(inner + TextParagraph("t")))), "n/t | n"},
        {Table({}, Element("w:customXml", Row(Element("w:sdt", Element("w:sdtContent", TwoCells))))), "A B"},
    };
    for (const auto& [table, texts] : cases)
        EXPECT_EQ(Texts(ImportTable(table)), texts) << table;
}

TEST(TableLayout, TheParagraphAfterANestedTableStaysForWhatIsAnchoredInIt)
{
    const std::string box =
        "<w:r><w:pict><v:shape style='position:absolute;width:50pt;height:50pt' type='#_x0000_t202'>"
        "<v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox><w10:wrap "
        "type='square'/></v:shape></w:pict></w:r>";
    const auto document = ImportTable(Table({3000}, Row(CellOf(Table({}, Row(Cell("n"))) + Paragraph(box)))));
    // The slash shows that the paragraph is still there; without the box such a cell reads just n.
    EXPECT_EQ(Texts(document), "n/ | n");
    EXPECT_THAT(document.positionedObjects, SizeIs(1));
}

TEST(TableLayout, AHeaderCutShortInsideATableLeavesTheNextPartAlone)
{
    DocxBuilder docx("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='head'/>"
                     "<w:footerReference w:type='default' r:id='foot'/></w:sectPr>");
    // The header breaks off with two tables still open. If that state lasted into the footer, its
    // table would not come out as a plain row of two cells.
    docx.Header("head", "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><").Footer("foot", Table({}, Row(TwoCells)) + "<w:p/>");
    EXPECT_EQ(Texts(Import(docx).Story(DefaultFooter)), "A B");
}

TEST(TableLayout, NestingHasALimit)
{
    EXPECT_THAT(Elements(RoundTrip(DocxBuilder(Nested(256))).Body(), "w:t"), SizeIs(1));
    EXPECT_EQ(TryImport(DocxBuilder(Nested(257)).Build()).code, KV_INTERNAL_FAILURE);

    const std::string merged =
        Table({}, Row(Cell("A") + Cell("M", "<w:vMerge w:val='restart'/>")) + Row(Cell("B") + Cell("", "<w:vMerge/>")));
    // This also makes 256 levels, which plain tables may reach, so it is the vertical merge that
    // takes it over the limit.
    EXPECT_EQ(TryImport(DocxBuilder(Nested(255, merged)).Build()).code, KV_INTERNAL_FAILURE);
}

TEST(TableLayout, HugeNumbersCostLittle)
{
    // With 2000 such spans, any work or memory spent per spanned column would be far too much. The
    // 2001 rows are these and the outer one.
    const std::string spanning = Table({}, Row(Cell("x", Value("gridSpan", INT32_MAX))));
    const auto tables = ImportTable(Table({}, Row(CellOf(Repeated(spanning + "<w:p/>", 2000)))));
    EXPECT_THAT(tables.rows, SizeIs(2001));

    // The third cell would start at 4294967294, so its left edge is held at INT32_MAX instead of
    // overflowing.
    const std::string huge = Cell("x", Width("tcW", INT32_MAX));
    EXPECT_THAT(Geometry(ImportTable(Table({}, Row(huge + huge + huge)))), EndsWith(" 2147483647+2147483647"));

    // Scaling 30,001 cells to 9000 must not let rounding errors add up: the last cell has to end
    // at exactly 9000.
    const std::string longRow = Row(Repeated("<w:tc/>", 30'000) + huge);
    const ImportedCell last = ImportTable(Table({}, longRow, Width("tblW", 9000))).rows.at(0).back();
    EXPECT_EQ(last.left + last.width, 9000);
    EXPECT_THAT(ImportTable(Table({0}, Row(CellOf(Table({}, longRow))))).rows, SizeIs(2));
}

}  // namespace
}  // namespace kvdocx::test
