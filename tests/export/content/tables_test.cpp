/*
 * Checks how row records over a block's text become tables: the grid and spans, the properties of
 * table, row and cell, nesting, and the refusal of unsound records. A BlockBuilder lays out rows
 * and cells, an Edit callback then changes the raw records, and the exported body is searched for
 * the elements that result. JoinRows has to run before cells of the second row are addressed
 * through the first record. Refusals are checked by the result code, as there is no body to look
 * at.
 */
#include "support/filter.h"

namespace kvdocx::test {
namespace {

using Edges = std::vector<std::pair<int32_t, int32_t>>;  // left and width

// Makes one record of the first two rows.
void JoinRows(BlockRecords& records)
{
    // Needs at least two records; at() throws otherwise. The cells are appended in text order,
    // because a record whose cells descend is refused. Erasing the second record leaves the
    // reference to the first one valid.
    RowRecord& first = records.rows.at(0);
    std::ranges::copy(records.rows.at(1).cells, std::back_inserter(first.cells));
    first.rows = 2;
    records.rows.erase(records.rows.begin() + 1);
}

std::string ExportTwoByTwo(const Edges& edges)
{
    // `edges` lists the cells as A, B, C, D. Indexes 2 and 3 exist in the first record only once
    // JoinRows has moved the second row's cells there, so the call must stay ahead of the loop.
    // More than four edges would run past the cells.
    return ExportBlock(BlockBuilder().Row({u"A", u"B"}).Row({u"C", u"D"}).Edit([&](BlockRecords& records) {
               JoinRows(records);
               for (size_t index = 0; index < edges.size(); ++index) {
                   records.rows[0].cells[index].left = edges[index].first;
                   records.rows[0].cells[index].width = edges[index].second;
               }
           }))
        .Body();
}

std::string ValuesOf(const std::string& xml, const std::string& element, const std::string& attribute)
{
    // The result is one string with spaces between values, and an empty string means that the
    // element does not occur, which is how the grid cases express "no span".
    std::string values;
    for (const std::string& found : Elements(xml, element))
        values += (values.empty() ? "" : " ") + Attribute(found, attribute);
    return values;
}

TEST(TableExport, TheGridIsMadeOfTheEdgesOfAllRows)
{
    // Each distinct edge of either row starts or ends a column. In the second case the rows cover
    // 0, 100, 500 and 100, 250, 300, so the edges 0, 100, 250, 300, 500 give widths 100, 150, 50,
    // 200. B then spans three columns, and the second row skips one before and one after. In the
    // third case a cell of width 0 still takes a whole column, leaving B the other one.
    const struct {
        Edges edges;
        const char* grid;
        const char* spans;
        const char* before;
        const char* after;
    } cases[] = {
        {{{0, 100}, {100, 200}, {0, 100}, {100, 200}}, "100 200", "", "", ""},
        {{{0, 100}, {100, 400}, {100, 150}, {250, 50}}, "100 150 50 200", "3", "1", "1"},
        {{{0, 0}, {0, 200}, {0, 1}, {1, 199}}, "1 199", "", "", ""},
        // The cells of the first row overlap, and there are no columns left for a second span.
        {{{0, 300}, {100, 300}, {0, 100}, {100, 300}}, "100 200 100", "2 2", "", ""},
    };
    for (const auto& [edges, grid, spans, before, after] : cases) {
        const std::string body = ExportTwoByTwo(edges);
        EXPECT_EQ(ValuesOf(body, "w:gridCol", "w:w"), grid);
        EXPECT_EQ(ValuesOf(body, "w:gridSpan", "w:val"), spans) << grid;
        EXPECT_EQ(ValuesOf(body, "w:gridBefore", "w:val"), before) << grid;
        EXPECT_EQ(ValuesOf(body, "w:gridAfter", "w:val"), after) << grid;
        // Both rows came from a single record, so this shows that its `rows` count splits the
        // cells again.
        EXPECT_THAT(Elements(body, "w:tr"), SizeIs(2));
    }
}

TEST(TableExport, CellsStateOnlyWhatDiffersFromTheirTable)
{
    // Borders and margins are given as left, top, right, bottom. The left margins written include
    // the left border: 70 + 30 gives 100 for this cell, 0 + 300 gives 300 for the other.
    const HostCellFormat usual{
        .borders = {30, 30, 0, 0}, .margins = {70, 5, 100, 0}, .rowBreakFlags = HostCellFormat::MayNotBreak};
    // A height of 40'000 does not fit a signed 16-bit number and would turn negative if it were
    // read as one.
    const HostCellFormat other{.borders = {300, 0, 0, 0},
                               .margins = {0, 5, 100, 0},
                               .background = 0x0000FF,
                               .verticalAlignment = HostCellFormat::Centre,
                               .rowHeight = 40'000};
    BlockBuilder block;
    block.BeginRow(500).BeginCell(1000, usual).EndCell().BeginCell(1000, other).EndCell().EndRow();
    const std::string body = ExportBlock(block).Body();

    // A border width of 30 twips is 1.5 points, or 12 eighths.
    const std::string line = " w:val='single' w:sz='12' w:space='0' w:color='000000'/>";
    // The table's indent of 600 is the row's 500 plus the first cell's left margin of 100, so that
    // the text and not the edge is what the offset accounts for.
    EXPECT_EQ(Content(FirstElement(body, "w:tblPr")),
              "<w:tblW w:w='0' w:type='auto'/><w:jc w:val='left'/><w:tblInd w:w='600' w:type='dxa'/>"
              "<w:tblBorders><w:top" +
                  line + "<w:left" + line +
                  "<w:bottom w:val='none'/><w:right w:val='none'/>"
                  "<w:insideH w:val='none'/><w:insideV w:val='none'/></w:tblBorders><w:tblLayout w:type='fixed'/>"
                  "<w:tblCellMar><w:top w:w='5' w:type='dxa'/><w:left w:w='300' w:type='dxa'/>"
                  "<w:bottom w:w='0' w:type='dxa'/><w:right w:w='100' w:type='dxa'/></w:tblCellMar>");
    // The row's properties are gathered from different cells: the ban on breaking comes from the
    // first, the height from the second.
    EXPECT_EQ(Content(FirstElement(body, "w:trPr")), "<w:cantSplit/><w:trHeight w:val='40000' w:hRule='atLeast'/>");
    // A single w:tcMar for two cells shows that the cell matching the table's margins states none,
    // and the other only the side that differs.
    EXPECT_THAT(Elements(body, "w:tcMar"), ElementsAre("<w:tcMar><w:left w:w='100' w:type='dxa'/></w:tcMar>"));
    // "nil" takes away the top line that the table would otherwise give this cell. The left width
    // of 300 meets the limit of 96 eighths.
    EXPECT_THAT(Elements(body, "w:tcBorders"),
                ElementsAre("<w:tcBorders><w:top w:val='nil'/>"
                            "<w:left w:val='single' w:sz='96' w:space='0' w:color='000000'/></w:tcBorders>"));
    EXPECT_THAT(ValuesOf(body, "w:shd", "w:fill"), EndsWith("FF0000"));
    EXPECT_EQ(ValuesOf(body, "w:vAlign", "w:val"), "top center");
}

TEST(TableExport, NestedRowsComeFromEitherSectionAndACellEndsWithAParagraph)
{
    BlockBuilder block;
    // The newline after C ends its paragraph, so the nested table is the last thing in the cell.
    block.Row({u"A", u"B"}).BeginRow().BeginCell().Text(u"C\n").Row({u"n"}).EndCell();
    block.BeginCell().Text(u"D").EndCell().EndRow().Text(u"after").Edit(JoinRows);
    const std::string body = ExportBlock(block).Body();

    const auto cells = Elements(body, "w:tc");
    ASSERT_THAT(cells, SizeIs(4));
    EXPECT_EQ(TextOf(FirstElement(cells[2], "w:tbl")), "n");
    // WordprocessingML wants a paragraph at the end of each cell, so an empty one has to follow a
    // table that ends it.
    EXPECT_THAT(cells[2], EndsWith("</w:tbl><w:p/></w:tc>"));
    EXPECT_EQ(TextOf(body), "ABCnDafter");

    // After JoinRows the last record is the nested row. Moved to the other section it must give
    // the very same body, so the place a record is stored in carries no meaning.
    block.Edit([](BlockRecords& records) {
        records.nestedRows = {records.rows.back()};
        records.rows.pop_back();
    });
    EXPECT_EQ(ExportBlock(block).Body(), body);
}

TEST(TableExport, EqualRecordsNestOnceEachUpToALimit)
{
    // All records cover the same stretch of text, so none is outside another and each is taken as
    // nested in the one before. The depth of tables therefore equals `count`.
    const auto copies = [](size_t count) {
        return BlockBuilder().Row({u"x"}).Edit(
            [=](BlockRecords& records) { records.rows.resize(count, records.rows[0]); });
    };
    const std::string body = ExportBlock(copies(256)).Body();
    size_t tables = 0;
    // The search includes the closing bracket so that w:tblPr and its like are not counted.
    // Stepping one on after a match keeps find from returning the same place.
    for (size_t at = 0; (at = body.find("<w:tbl>", at)) != body.npos; ++at)
        ++tables;
    EXPECT_EQ(tables, 256U);
    EXPECT_EQ(TryExport(BuildDocument({.blocks = {copies(257)}})).code, KV_INTERNAL_FAILURE);
}

TEST(TableExport, UnsoundRecordsAreRefused)
{
    // Each entry breaks one rule of a sound record: there are cells, they adjoin, they ascend,
    // they lie within the text, and their format index counts from 1 and exists. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(RowRecord&)> defects[] = {
        {"no cells", [](RowRecord& row) { row.cells.clear(); }},
        {"a gap", [](RowRecord& row) { ++row.cells[1].first; }},
        {"descending", [](RowRecord& row) { std::swap(row.cells[0], row.cells[1]); }},
        {"beyond the text", [](RowRecord& row) { row.cells[1].last = 99; }},
        {"format 0", [](RowRecord& row) { row.cells[0].formatIndex = 0; }},
        {"a missing format", [](RowRecord& row) { row.cells[0].formatIndex = 3; }},
    };
    for (const auto& defect : defects) {
        // The defect is captured by reference, so the block has to be built within the same turn
        // of the loop.
        const auto damage = [&](BlockRecords& records) { defect.second(records.rows[0]); };
        const BlockBuilder block = BlockBuilder().Row({u"one", u"two"}).Edit(damage);
        EXPECT_EQ(TryExport(BuildDocument({.blocks = {block}})).code, KV_INTERNAL_FAILURE) << defect.first;
    }
}

}  // namespace
}  // namespace kvdocx::test
