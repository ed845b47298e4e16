/*
 * Builds a table element from cells that are known only by their left edge, width and format. The
 * constructor settles the cells' places, derives the grid from their edges, picks borders and
 * margins for the table as a whole, and writes the properties and the grid. AddCell then adds rows
 * and cells, and states a border or margin only where the cell departs from what the table already
 * says. Cells are held in one flat list, in which each run of columns_ entries is a row.
 */
#include "export/content/table_writer.h"

#include "export/content/paragraph_properties.h"
#include "export/content/run_properties.h"
#include "foundation/vocabulary/enum_values.h"

namespace kvdocx {
namespace {

using Sides = HostSides<int32_t>;

// In the order of the schema.
constexpr std::pair<ElementToken, int32_t Sides::*> SideElements[] = {
    {ElementToken::top, &Sides::top},
    {ElementToken::left, &Sides::left},
    {ElementToken::bottom, &Sides::bottom},
    {ElementToken::right, &Sides::right},
};

Sides BordersOf(HostCellFormat format)
{
    return {format.borders.left, format.borders.top, format.borders.right, format.borders.bottom};
}

// The left and right margins include the border on that side, the top and bottom ones do not.
// TextWidthOf uses the bare margins instead.
Sides MarginsOf(HostCellFormat format)
{
    return {format.margins.left + format.borders.left, format.margins.top, format.margins.right + format.borders.right,
            format.margins.bottom};
}

void WriteWidth(XmlNode parent, ElementToken token, int64_t width, WidthType type = WidthType::dxa)
{
    parent.AddChild(token).SetAttribute(AttributeToken::w, width).SetAttribute(AttributeToken::type, type);
}

// A side without width gets only a style. The table says "none" there, a cell "nil", which is how
// a cell turns off a border that the table has.
void WriteBorder(XmlNode borders, ElementToken side, int32_t width, BorderStyle absent)
{
    const XmlNode border = borders.AddValue(side, width == 0 ? absent : BorderStyle::single);
    if (width != 0) {
        border.SetAttribute(AttributeToken::sz, BorderSizeOf(static_cast<uint16_t>(width)));
        border.SetAttribute(AttributeToken::space, 0).SetAttribute(AttributeToken::color, "000000");
    }
}

// The element is written only when a side differs from the table's.
void WriteDifferingSides(XmlNode properties, ElementToken token, Sides cell, Sides table, const auto& write)
{
    // Created at the first difference, so that a cell like its table leaves no empty element
    // behind.
    std::optional<XmlNode> group;
    for (const auto& [element, side] : SideElements) {
        if (cell.*side == table.*side)
            continue;
        group = group ? *group : properties.AddChild(token);
        write(*group, element, cell.*side);
    }
}

}  // namespace

// The order matters: the grid needs the final edges of the cells, and the properties need the
// grid's first line as well as the borders and margins. Until the first call of AddCell, row_
// merely holds the table node.
ExportTable::ExportTable(XmlNode container, const HostTable& record, const HostTextBlock& block, bool nested)
    : table_(container.AddChild(ElementToken::tbl)), row_(table_), columns_(record.header.columns)
{
    PlaceCells(record, block);
    ComputeGrid();
    ComputeMetrics();
    WriteTableProperties(nested);
    WriteTableGrid();
}

// A cell must have some width; one without takes a twip from the next that can spare it.
void ExportTable::PlaceCells(const HostTable& record, const HostTextBlock& block)
{
    cells_.reserve(record.cells.size());
    int64_t shift = 0;
    for (const HostTableCell host : record.cells) {
        if (cells_.size() % columns_ == 0)
            shift = 0;
        // Format numbers count from 1 and must be in range, which TableIndex demands of its
        // records. As an example of the shift, take two cells at left 0 with widths 0 and 100: the
        // first becomes 1 wide, the second moves to 1 and shrinks to 99, so the row still ends at
        // 100.
        Cell cell{host.left + shift, host.width, block.cellFormats[host.formatIndex - 1]};
        if (cell.width > shift) {
            cell.width -= shift;
            shift = 0;
        } else if (cell.width <= 0) {
            cell.width = 1;
            ++shift;
        }
        // A cell that is no wider than the shift, but has some width, keeps it and is only moved;
        // the shift goes on to the next cell.
        cells_.push_back(cell);
    }
}

// The grid has a line at every edge of every row, and a cell spans the columns between its edges:
//   | A | B     |   edges 0 1 3
//   | C     | D |   edges 0 2 3   ->  grid 0 1 2 3, on which B and C span two columns each
void ExportTable::ComputeGrid()
{
    for (size_t index = 0; index < cells_.size(); ++index) {
        // Only the first left edge of a row is entered. The other cells are expected to start
        // where the one before ends, and PlaceRowOnGrid copes with those that do not.
        if (index % columns_ == 0)
            grid_.push_back(cells_[index].left);
        grid_.push_back(cells_[index].Right());
    }
    std::ranges::sort(grid_);
    grid_.erase(std::unique(grid_.begin(), grid_.end()), grid_.end());
    // With no more lines than one row needs, the cells keep their default span of one column.
    if (grid_.size() == columns_ + 1)
        return;
    for (size_t index = 0; index < cells_.size(); index += columns_)
        PlaceRowOnGrid(std::span(cells_).subspan(index, columns_));
}

// Cells may overlap, and then there are fewer columns than their edges ask for.
void ExportTable::PlaceRowOnGrid(std::span<Cell> cells) const
{
    const size_t columnCount = grid_.size() - 1;
    // ComputeGrid has entered this edge and every right edge, so these lookups find a line. The
    // left edge of a later cell may have none.
    size_t used = cells.front().gridBefore = GridIndexOf(cells.front().left).value();
    for (Cell& cell : cells) {
        const size_t end = GridIndexOf(cell.Right()).value();
        if (const auto start = GridIndexOf(cell.left); start && used + end - *start <= columnCount)
            cell.gridSpan = end - *start;
        used += cell.gridSpan;
    }
    // The columns after the row are claimed only if the spans given out leave room for them.
    if (const size_t after = columnCount - GridIndexOf(cells.back().Right()).value(); used + after <= columnCount)
        cells.back().gridAfter = after;
}

// These values are what the cells are measured against later. The outer borders come from the
// first and the last cell, the inner ones from the first, and are zero when there is no second row
// or column. The margins are those of the second cell if a row has one.
void ExportTable::ComputeMetrics()
{
    const Sides first = BordersOf(cells_.front().format);
    const Sides last = BordersOf(cells_.back().format);
    borders_ = {first.left, first.top, last.right, last.bottom};
    insideH_ = cells_.size() > columns_ ? first.bottom : 0;
    insideV_ = columns_ > 1 ? first.right : 0;
    margins_ = MarginsOf(cells_[columns_ > 1 ? 1 : 0].format);
}

std::optional<size_t> ExportTable::GridIndexOf(int64_t edge) const
{
    // The binary search relies on grid_ being sorted.
    const auto found = std::ranges::lower_bound(grid_, edge);
    return found != grid_.end() && *found == edge ? std::optional<size_t>(found - grid_.begin()) : std::nullopt;
}

void ExportTable::WriteTableProperties(bool nested) const
{
    const XmlNode properties = table_.AddChild(ElementToken::tblPr);
    WriteWidth(properties, ElementToken::tblW, 0, WidthType::auto_);
    properties.AddValue(ElementToken::jc, Justification::left);
    // The leftmost edge of any row is the base. With that edge at 0, a left margin of 100 and a
    // border of 10, an outer table is indented by 110 and a nested one by 0.
    WriteWidth(properties, ElementToken::tblInd, grid_.front() + (nested ? 0 : MarginsOf(cells_.front().format).left));

    WriteTableBorders(properties.AddChild(ElementToken::tblBorders));
    properties.AddChild(ElementToken::tblLayout).SetAttribute(AttributeToken::type, TableLayout::fixed);
    const XmlNode margins = properties.AddChild(ElementToken::tblCellMar);
    for (const auto& [element, side] : SideElements)
        WriteWidth(margins, element, margins_.*side);
}

void ExportTable::WriteTableBorders(XmlNode borders) const
{
    for (const auto& [element, side] : SideElements)
        WriteBorder(borders, element, borders_.*side, BorderStyle::none);
    WriteBorder(borders, ElementToken::insideH, insideH_, BorderStyle::none);
    WriteBorder(borders, ElementToken::insideV, insideV_, BorderStyle::none);
}

void ExportTable::WriteTableGrid() const
{
    const XmlNode grid = table_.AddChild(ElementToken::tblGrid);
    for (size_t index = 1; index < grid_.size(); ++index)
        grid.AddChild(ElementToken::gridCol).SetAttribute(AttributeToken::w, grid_[index] - grid_[index - 1]);
}

// Cells must be added in ascending order from 0, because a cell goes into the row opened last.
// With two columns, index 2 opens the second row.
XmlNode ExportTable::AddCell(size_t index)
{
    if (index % columns_ == 0) {
        row_ = table_.AddChild(ElementToken::tr);
        WriteRowProperties(row_.AddChild(ElementToken::trPr), std::span(cells_).subspan(index, columns_));
    }
    const XmlNode cell = row_.AddChild(ElementToken::tc);
    WriteCellProperties(cell.AddChild(ElementToken::tcPr), index);
    return cell;
}

int64_t ExportTable::TextWidthOf(size_t index) const
{
    const Cell& cell = cells_[index];
    return cell.width - cell.format.margins.left - cell.format.margins.right;
}

void ExportTable::WriteRowProperties(XmlNode properties, std::span<const Cell> cells) const
{
    // The first cell speaks for the whole row.
    if (cells.front().format.rowBreakFlags & HostCellFormat::MayNotBreak)
        properties.AddChild(ElementToken::cantSplit);
    if (cells.front().gridBefore != 0) {
        properties.AddValue(ElementToken::gridBefore, cells.front().gridBefore);
        WriteWidth(properties, ElementToken::wBefore, cells.front().left - grid_.front());
    }
    if (cells.back().gridAfter != 0) {
        properties.AddValue(ElementToken::gridAfter, cells.back().gridAfter);
        WriteWidth(properties, ElementToken::wAfter, grid_.back() - cells.back().Right());
    }
    // The tallest cell sets the height, and as a minimum, so that the row can still grow with its
    // text.
    const uint16_t height =
        std::ranges::max(cells, {}, [](const Cell& cell) { return cell.format.rowHeight; }).format.rowHeight;
    properties.AddValue(ElementToken::trHeight, height).SetAttribute(AttributeToken::hRule, HeightRule::atLeast);
}

// Gives the borders that the table's own properties imply for this cell. In a table of two by two,
// index 3 has inner borders left and top, and outer ones right and bottom.
ExportTable::Sides ExportTable::TableBordersAt(size_t index) const
{
    const size_t column = index % columns_;
    return {column == 0 ? borders_.left : insideV_, index < columns_ ? borders_.top : insideH_,
            column + 1 == columns_ ? borders_.right : insideV_,
            index + columns_ >= cells_.size() ? borders_.bottom : insideH_};
}

void ExportTable::WriteCellProperties(XmlNode properties, size_t index) const
{
    constexpr VerticalAlignCell Alignments[] = {VerticalAlignCell::top, VerticalAlignCell::center,
                                                VerticalAlignCell::bottom};
    const Cell& cell = cells_[index];
    // The schema fixes the order of these elements: width, span, borders, shading, margins,
    // alignment.
    WriteWidth(properties, ElementToken::tcW, cell.width);
    if (cell.gridSpan > 1)
        properties.AddValue(ElementToken::gridSpan, cell.gridSpan);
    WriteDifferingSides(
        properties, ElementToken::tcBorders, BordersOf(cell.format), TableBordersAt(index),
        [](XmlNode group, ElementToken side, int32_t width) { WriteBorder(group, side, width, BorderStyle::nil); });
    WriteShading(properties, cell.format.background);
    WriteDifferingSides(properties, ElementToken::tcMar, MarginsOf(cell.format), margins_,
                        [](XmlNode group, ElementToken side, int32_t margin) { WriteWidth(group, side, margin); });
    // A value beyond the three alignments is left out.
    if (cell.format.verticalAlignment < std::size(Alignments))
        properties.AddValue(ElementToken::vAlign, Alignments[cell.format.verticalAlignment]);
}

}  // namespace kvdocx
