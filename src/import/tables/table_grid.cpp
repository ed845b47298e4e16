/*
 * Builds the column widths of a table while its cells are placed. Placing a cell adds the columns
 * it needs beyond the grid's end, as far as the shared budget allows, then widens its last column
 * if the cell asks for more. Each change of width may scale the grid back to the table's preferred
 * width, so gridWidth_ has to stay equal to the sum of the widths.
 */
#include "import/tables/table_grid.h"

#include "foundation/narrow.h"

#include <numeric>

namespace kvdocx {
namespace {

// Scaling visits every column, so a grid larger than any real one is scaled only once, at its end.
constexpr uint32_t MostColumnsScaledPerCell = 1024;

}  // namespace

int32_t SpanBudget::Take(int32_t columns)
{
    // Grants what is left when too much is asked: with 256 left, a request for 300 gets 256 and
    // the next one gets 0.
    const int32_t granted = std::min(columns, columns_);
    columns_ -= granted;
    return granted;
}

void TableGrid::AddColumn(int32_t width)
{
    gridWidth_ += widths_.emplace_back(std::max(width, 0));
}

uint32_t TableGrid::PlaceCell(uint32_t firstColumn, int32_t span, int32_t preferredWidth)
{
    constexpr int32_t DefaultColumnWidth = 283;
    const int64_t wantedEnd = int64_t{firstColumn} + std::clamp(span, 1, SpanBudget::Limit);
    // A cell that starts at the grid's end gets its first column outside the budget. It thus
    // covers at least one column even when the budget is used up, and Widen relies on that when it
    // writes to endColumn - 1.
    const int32_t ownColumn = firstColumn == ColumnCount() ? 1 : 0;
    const auto wanted = static_cast<int32_t>(std::max<int64_t>(wantedEnd - ColumnCount(), 0));
    const int32_t missing = ownColumn + budget_.Take(wanted - ownColumn);

    const bool sharesWidth = preferredWidth != 0 && ownColumn != 0;
    // A new cell of width 1000 over three new columns gives each 333, and Widen then adds the
    // remaining 1 to the last.
    for (int32_t added = 0; added < missing; ++added)
        AddColumn(sharesWidth ? preferredWidth / missing : DefaultColumnWidth);
    const auto endColumn = static_cast<uint32_t>(std::min<int64_t>(wantedEnd, ColumnCount()));
    Widen(firstColumn, endColumn, preferredWidth);
    return endColumn;
}

int64_t TableGrid::WidthOf(uint32_t firstColumn, uint32_t endColumn) const
{
    return std::accumulate(widths_.begin() + firstColumn, widths_.begin() + endColumn, int64_t{0});
}

void TableGrid::Widen(uint32_t firstColumn, uint32_t endColumn, int32_t width)
{
    const int64_t lacking = width == 0 ? 0 : std::max<int64_t>(width - WidthOf(firstColumn, endColumn), 0);
    widths_[endColumn - 1] += static_cast<int32_t>(lacking);
    // Called even when nothing is lacking, because AddColumn raises the total without scaling.
    AddGridWidth(lacking);
}

std::vector<int32_t> TableGrid::TakeWidths()
{
    if (ColumnCount() > MostColumnsScaledPerCell)
        ScaleToPreferredWidth();
    return std::move(widths_);
}

void TableGrid::AddGridWidth(int64_t delta)
{
    gridWidth_ += delta;
    if (ColumnCount() <= MostColumnsScaledPerCell)
        ScaleToPreferredWidth();
}

void TableGrid::ScaleToPreferredWidth()
{
    if (preferredWidth_ == 0 || preferredWidth_ >= gridWidth_)
        return;
    for (int32_t& width : widths_)
        width = static_cast<int32_t>((int64_t{width} * preferredWidth_ + gridWidth_ / 2) / gridWidth_);
    // The last column absorbs the rounding: three columns of 100 scaled to 200 become 67, 67 and
    // 66.
    widths_.back() = Saturate<int32_t>(std::max<int64_t>(preferredWidth_ - WidthOf(0, ColumnCount() - 1), 0));
    gridWidth_ = preferredWidth_;
}

}  // namespace kvdocx
