/*
 * Builds a table while its content is read. Rows and cells are opened by StartRow and StartCell,
 * and EndCell works out the cell's format and its columns from what the formatter then holds. The
 * current column runs on from cell to cell and is set anew by the first cell of each row. Finish
 * moves the table out, so a builder serves for one table.
 */
#include "import/tables/table_builder.h"

#include "import/tables/merged_cells.h"

namespace kvdocx {

TableBuilder::TableBuilder(uint32_t length, const Surroundings& surroundings, SpanBudget& budget)
    : surroundings_(surroundings), grid_(budget), table_{{length + 1}}
{
    budget.StartTable();
}

void TableBuilder::StartRow(bool last)
{
    // The formatter is told first, because an empty list of rows is what marks the first row.
    formatter_.StartRow(table_.rows.empty(), last);
    const size_t likelyCells = table_.rows.empty() ? 0 : table_.rows.back().cells.size();
    table_.rows.emplace_back().cells.reserve(likelyCells);
}

void TableBuilder::StartCell(uint32_t length, bool last)
{
    auto& cells = table_.rows.back().cells;
    formatter_.StartCell(cells.empty(), last);
    cells.push_back({{length + 1}});
}

void TableBuilder::EndCell(uint32_t length)
{
    const CellPlace& place = formatter_.Place();
    CellPropertySet properties = formatter_.Cell();
    // At the table's left or top edge there is no cell to continue. This must precede
    // BuildHostCellFormat, which gives a continuing cell no top border.
    properties.horizontalMerge.continues &= !place.atTableEdge[LeftSide];
    properties.verticalMerge.continues &= !place.atTableEdge[TopSide];

    ImportTableCell& cell = CurrentCell();
    cell.text.last = length;
    cell.format = BuildHostCellFormat(properties, formatter_.Row(), place, formatter_.Style());
    cell.horizontalMerge = properties.horizontalMerge;
    cell.verticalMerge = properties.verticalMerge;

    const int32_t tableWidth = formatter_.TableWidth().ToTwips(surroundings_.availableWidth);
    grid_.SetPreferredWidth(tableWidth);
    // The format must be built by now, as the start of the row may depend on its left border.
    // PlaceRowStart also sets column_, which the next lines use.
    const int32_t span = place.atTableEdge[LeftSide] ? PlaceRowStart(properties, cell.format) : properties.gridSpan;
    cell.firstColumn = column_;
    column_ = grid_.PlaceCell(column_, span,
                              properties.width.ToTwips(tableWidth != 0 ? tableWidth : surroundings_.availableWidth));
    cell.endColumn = column_;
}

// Returns the span of the row's first cell.
int32_t TableBuilder::PlaceRowStart(const CellPropertySet& cell, const HostCellFormat& format)
{
    // A table's indent is that of the text in its first cell, but the host wants that of the cell's edge.
    if (surroundings_.isOutermost && table_.rows.size() == 1)
        firstCellMargin_ =
            std::max(cell.margins[LeftSide], surroundings_.firstCellMarginCoversBorder ? format.borders.left / 2 : 0);
    const RowFormat& row = formatter_.Row();
    table_.rows.back().alignment = row.alignment;
    // The margin found in the first row serves all rows, so that they shift alike: an indent of 0
    // with a margin of 108 gives -108. In a nested table it stays 0.
    if (row.alignment == Justification::left)
        table_.rows.back().indent = int64_t{row.indent} - firstCellMargin_;

    column_ = std::clamp(row.gridBefore, 0, SpanBudget::Limit);
    // A row cannot skip more columns than the grid has. With 3 columns and 5 to skip, its first
    // cell starts at column 0 and spans all 3.
    if (column_ > grid_.ColumnCount()) {
        column_ = 0;
        return static_cast<int32_t>(grid_.ColumnCount());
    }
    // The skipped columns are widened if they are too narrow, but not made narrower.
    if (const int32_t before = row.widthBefore.ToTwips(surroundings_.availableWidth);
        column_ != 0 && before > grid_.WidthOf(0, column_))
        grid_.Widen(0, column_, before);
    return cell.gridSpan;
}

ImportTable TableBuilder::Finish(uint32_t length)
{
    table_.text.last = length;
    table_.columnWidths = grid_.TakeWidths();
    // Folding relies on the end columns that EndCell has set, so it waits until all cells are
    // placed.
    for (ImportTableRow& row : table_.rows)
        FoldHorizontalMerges(row);
    return std::move(table_);
}

}  // namespace kvdocx
