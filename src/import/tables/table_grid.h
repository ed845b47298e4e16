// The columns of a table, which grow and shrink as its cells ask for width.
#pragma once

#include "import/properties/table_properties.h"

namespace kvdocx {

// The columns that spans may still add to grids. One attribute could ask for billions, and do so again in every table,
// so all tables share the budget, and each brings only as much as a real one needs.
class SpanBudget {
public:
    static constexpr int32_t Limit = INT16_MAX;

    void StartTable() { columns_ = std::min(columns_ + ColumnsPerTable, Limit); }
    // Returns how many of them are granted.
    int32_t Take(int32_t columns);

private:
    static constexpr int32_t ColumnsPerTable = 256;

    int32_t columns_ = Limit;
};

class TableGrid {
public:
    explicit TableGrid(SpanBudget& budget) : budget_(budget) {}

    void AddColumn(int32_t width);
    uint32_t ColumnCount() const { return static_cast<uint32_t>(widths_.size()); }
    // 0 for none. The grid is scaled down whenever it grows beyond this.
    void SetPreferredWidth(int32_t width) { preferredWidth_ = width; }

    // Makes room for a cell and returns the column after it.
    uint32_t PlaceCell(uint32_t firstColumn, int32_t span, int32_t preferredWidth);
    // Widens the last of the columns until they have this width together.
    void Widen(uint32_t firstColumn, uint32_t endColumn, int32_t width);
    int64_t WidthOf(uint32_t firstColumn, uint32_t endColumn) const;

    std::vector<int32_t> TakeWidths();

private:
    void AddGridWidth(int64_t delta);
    void ScaleToPreferredWidth();

    SpanBudget& budget_;
    std::vector<int32_t> widths_;
    int64_t gridWidth_ = 0;
    int32_t preferredWidth_ = 0;
};

}  // namespace kvdocx
