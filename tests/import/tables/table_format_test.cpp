/*
 * Imports tables formatted through a table style and checks what each cell ends up with.
 * ImportStyled builds a document with one style and one table that uses it, Condition supplies the
 * style's conditional parts and Rows the plain content. Fills or BorderWidths then condense the
 * imported cells to a short string that is compared with the expected one. The fills are single
 * digits, so a string such as "7 5 5" tells which condition won in which cell. The last test sets
 * properties on the table, row and cell directly, without a style.
 */
#include "table_markup.h"

namespace kvdocx::test {
namespace {

// The fill is a red so dark that its COLORREF is the digit.
std::string Fill(int digit)
{
    // The digit has to be 0 to 9: Fill(3) gives 030000, six hex digits, while a two-digit number
    // would give seven.
    return "<w:shd w:val='clear' w:fill='0" + std::to_string(digit) + "0000'/>";
}

std::string Fills(const ImportedStory& story)
{
    // A cell without a background shows as a dash, which keeps it apart from a black fill, printed
    // as 0.
    return DescribeCells(story, [](const ImportedCell& cell) {
        return cell.format.background == NoBackgroundColour ? "-" : std::to_string(cell.format.background);
    });
}

std::string Condition(const std::string& type, const std::string& cellProperties, const std::string& more = {})
{
    // The extra markup goes ahead of w:tcPr, the place for run or table properties in a
    // w:tblStylePr.
    return Element("w:tblStylePr", more + Element("w:tcPr", cellProperties), "w:type='" + type + "'");
}

ImportedDocument ImportStyled(const std::string& style, const std::string& look, const std::string& rows,
                              const std::string& properties = {})
{
    // The look is a hexadecimal bit mask: 0020 turns on the first row, 0040 the last row, 0080 the
    // first column and 0100 the last column, while 0200 turns off the row bands and 0400 the
    // column bands.
    const std::string table = Table({}, rows, "<w:tblStyle w:val='T'/><w:tblLook w:val='" + look + "'/>" + properties);
    return Import(DocxBuilder(table + TextParagraph("after"))
                      .Styles(Element("w:style", "<w:name w:val='T'/>" + style, "w:type='table' w:styleId='T'")));
}

std::string Rows(size_t rows, size_t columns)
{
    return Repeated(Row(Repeated(Cell("x"), columns)), rows);
}

TEST(TableFormat, AHeadingRowIsFormattedAndDoesNotCountInTheBands)
{
    const std::string style = Condition("firstRow", Fill(1), "<w:rPr><w:b/></w:rPr>") + Condition("band1Horz", Fill(2));
    const auto document = ImportStyled(style, "0420", Row(Cell("head")) + Rows(3, 1));
    // Banding starts at the first row below the heading, giving 2, none, 2. Were the heading
    // counted, those rows would read none, 2, none.
    EXPECT_EQ(Fills(document), "1 | 2 | - | 2");
    EXPECT_TRUE(document.RunWith(u"head").font.IsBold());
    EXPECT_FALSE(document.RunWith(u"x").font.IsBold());
    EXPECT_FALSE(document.RunWith(u"after").font.IsBold());
}

TEST(TableFormat, AHeadingThatRecordsNoValueStaysInTheBands)
{
    // A heading whose format gives any value at all is taken out of the bands, even when it changes nothing.
    constexpr const char* InBands = "2 | - | 2 | -";
    // In the bands, the heading is row one and takes the fill of band1Horz. Apart from them it has
    // no fill, and the first band starts at row two.
    constexpr const char* Apart = "- | 2 | - | 2";
    const struct {
        const char* kind;
        const char* children;
        const char* fills;
    } cases[] = {
        {"tcPr", "<w:shd/>", InBands},
        {"tcPr", "<w:shd w:w='1'/>", InBands},
        {"tcPr", "<w:vMerge/><w:hMerge/>", InBands},
        {"tcPr", "<w:vAlign/><w:gridSpan/><w:cnfStyle w:val='100000000000'/>", InBands},
        {"trPr", "<w:jc/><w:gridBefore/><w:gridAfter/>", InBands},
        {"tblPr", "<w:jc/><w:shd/><w:tblLayout/><w:tblLook/>", InBands},
        {"tblPr", "<w:tblStyleRowBandSize w:val='0'/><w:tblStyleColBandSize w:val='-1'/>", InBands},
        {"tcPr", "<w:shd w:themeFill='accent1'/>", Apart},
        {"tcPr", "<w:vMerge w:val='other'/>", Apart},
        {"tcPr", "<w:vAlign w:val='other'/>", Apart},
        {"trPr", "<w:jc w:val='other'/>", Apart},
        {"trPr", "<w:gridAfter w:val='0'/>", Apart},
        {"tblPr", "<w:tblLayout w:type='fixed'/>", Apart},
        {"tblPr", "<w:bidiVisual w:val='0'/>", Apart},
    };
    for (const auto& [kind, children, fills] : cases) {
        // Condition would add a w:tcPr to each case, so the heading is built here with just the
        // one kind of properties.
        const std::string heading =
            Element("w:tblStylePr", Element(std::string("w:") + kind, children), "w:type='firstRow'");
        const auto document = ImportStyled(heading + Condition("band1Horz", Fill(2)), "0020", Rows(4, 1));
        EXPECT_EQ(Fills(document), fills) << kind << children;
    }
}

TEST(TableFormat, TheLookChoosesTheConditionsAndLaterOnesWin)
{
    const std::string bands = Condition("band1Vert", Fill(1)) + Condition("band2Horz", Fill(2));
    const std::string edges = Condition("firstCol", Fill(3)) + Condition("lastCol", Fill(4)) +
                              Condition("firstRow", Fill(5)) + Condition("lastRow", Fill(6)) +
                              Condition("nwCell", Fill(7)) + Condition("seCell", Fill(8));
    // With look 01E0 the corner beats the first row, which beats the last column. The middle cell
    // gets 1: with the edges taken out, its row is the first row band, where band2Horz does not
    // apply, and its column is the first column band.
    const struct {
        std::string style;
        const char* look;
        const char* fills;
    } cases[] = {
        {bands + edges, "0000", "1 - 1 | 2 2 2 | 1 - 1"},
        {bands + edges, "0600", "- - - | - - - | - - -"},
        {bands + edges, "01E0", "7 5 5 | 3 1 4 | 6 6 8"},
        {bands, "01E0", "1 - 1 | 2 2 2 | 1 - 1"},
        {Element("w:tblPr", Value("tblStyleRowBandSize", 2)) + bands, "0400", "- - - | - - - | 2 2 2"},
        {Condition("wholeTable", Fill(9)) + bands, "0200", "1 9 1 | 1 9 1 | 1 9 1"},
    };
    // Where both kinds of band apply the row band wins, hence 2 2 2 in the second row for look
    // 0000. With a band size of 2, rows one and two form the first band and row three starts the
    // second.
    for (const auto& [style, look, fills] : cases)
        EXPECT_EQ(Fills(ImportStyled(style, look, Rows(3, 3))), fills) << look << style;
}

TEST(TableFormat, EachSideTakesTheNearestBorder)
{
    // Sizes go in as eighths of a point and come out as twips, so 4 becomes 10 and 16 becomes 40.
    const std::string table = Borders("tblBorders", {"left", "bottom", "insideV"}, 4);
    const std::string own = Row(Cell("x", Borders("tcBorders", {"left"}, 16)) + Cell("y"));
    EXPECT_EQ(BorderWidths(ImportStyled("", "0000", Rows(1, 2) + own, table)),
              "10,0,10,0 10,0,0,0 | 40,0,10,10 10,0,0,10");

    // The style's left border of 20 beats the table's 10, but just in the first cell of the row;
    // between the cells insideV keeps its 10. Likewise the heading's right border of 30 appears on
    // the last cell alone.
    const std::string style = Element("w:tcPr", Borders("tcBorders", {"left"}, 8)) +
                              Condition("firstRow", Borders("tcBorders", {"right", "bottom"}, 12));
    EXPECT_EQ(BorderWidths(ImportStyled(style, "0020", Rows(1, 2) + own, table)),
              "20,0,10,30 10,0,30,30 | 40,0,10,10 10,0,0,10");

    // The band is framed as a whole: its top border goes to row one, its bottom border to row two,
    // and no line comes between them.
    const std::string band = Element("w:tblPr", Value("tblStyleRowBandSize", 2)) +
                             Condition("band1Horz", Borders("tcBorders", {"top", "bottom"}, 4));
    EXPECT_EQ(BorderWidths(ImportStyled(band, "0000", Rows(3, 1))), "0,10,0,0 | 0,0,0,10 | 0,0,0,0");
}

TEST(TableFormat, RowAndCellPropertiesReachOnlyTheirOwnCells)
{
    const std::string exceptions = Element("w:tblPrEx", Fill(2) + Element("w:tblCellMar", Width("top", 30)));
    const std::string own = Element("w:tcMar", Width("left", 5)) + Borders("tcBorders", {"left"}, 4) + Fill(3) +
                            "<w:vAlign w:val='bottom'/>";
    const std::string rows =
        Row(exceptions + Cell("own", own) + Cell("beside"), "<w:cantSplit/><w:trHeight w:val='400' w:hRule='exact'/>") +
        Row(Cell("below"), "<w:trHeight w:val='400' w:hRule='auto'/>");
    const auto document = ImportBody(Table({}, rows, Fill(1)));

    EXPECT_EQ(Fills(document), "3 2 | 1");
    const auto others = [&](std::u16string_view text) {
        const HostCellFormat format = document.CellWith(text).format;
        return std::vector<int>{format.margins.left, format.margins.top, format.verticalAlignment, format.rowBreakFlags,
                                format.rowHeight};
    };
    // A left margin of 5 less a left border of 10 would be negative, so it ends at 0. The top
    // margin of 30 comes from the row's exceptions and reaches both of its cells.
    EXPECT_THAT(others(u"own"), ElementsAre(0, 30, HostCellFormat::Bottom, HostCellFormat::MayNotBreak, 400));
    EXPECT_THAT(others(u"beside"), ElementsAre(108, 30, HostCellFormat::Top, HostCellFormat::MayNotBreak, 400));
    // Under the rule auto the height of 400 is not taken over, and the row reports 0.
    EXPECT_THAT(others(u"below"), ElementsAre(108, 0, HostCellFormat::Top, HostCellFormat::MayBreak, 0));
}

}  // namespace
}  // namespace kvdocx::test
