#include "import/tables/table_grid.h"

#include "foundation/narrow.h"

#include <numeric>

namespace kvdocx {

void TableGrid::AddColumn(int32_t width)
{
    gridWidth_ += widths_.emplace_back(std::max(width, 0));
}

uint32_t TableGrid::PlaceCell(uint32_t firstColumn, int32_t span, int32_t preferredWidth)
{
    constexpr int32_t DefaultColumnWidth = 283;
    const int64_t wantedEnd = int64_t{firstColumn} + std::max(span, 1);
    const int64_t ownColumn = firstColumn == ColumnCount() ? 1 : 0;
    const int64_t missing = std::clamp<int64_t>(wantedEnd - ColumnCount(), 0, spanBudget_ + ownColumn);
    spanBudget_ -= missing - ownColumn;

    const bool sharesWidth = preferredWidth != 0 && ownColumn != 0;
    for (int64_t added = 0; added < missing; ++added)
        AddColumn(sharesWidth ? static_cast<int32_t>(preferredWidth / missing) : DefaultColumnWidth);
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
    AddGridWidth(lacking);
}

void TableGrid::AddGridWidth(int64_t delta)
{
    gridWidth_ += delta;
    if (preferredWidth_ == 0 || preferredWidth_ >= gridWidth_)
        return;
    for (int32_t& width : widths_)
        width = static_cast<int32_t>((int64_t{width} * preferredWidth_ + gridWidth_ / 2) / gridWidth_);
    widths_.back() = Saturate<int32_t>(std::max<int64_t>(preferredWidth_ - WidthOf(0, ColumnCount() - 1), 0));
    gridWidth_ = preferredWidth_;
}

}  // namespace kvdocx
