// The columns of a table, which grow and shrink as its cells ask for width.
#pragma once

#include "import/properties/table_properties.h"

namespace kvdocx {

class TableGrid {
public:
    void AddColumn(int32_t width);
    uint32_t ColumnCount() const { return static_cast<uint32_t>(widths_.size()); }
    // 0 for none. The grid is scaled down whenever it grows beyond this.
    void SetPreferredWidth(int32_t width) { preferredWidth_ = width; }

    // Makes room for a cell and returns the column after it.
    uint32_t PlaceCell(uint32_t firstColumn, int32_t span, int32_t preferredWidth);
    // Widens the last of the columns until they have this width together.
    void Widen(uint32_t firstColumn, uint32_t endColumn, int32_t width);
    int64_t WidthOf(uint32_t firstColumn, uint32_t endColumn) const;

    std::vector<int32_t> TakeWidths() { return std::move(widths_); }

private:
    void AddGridWidth(int64_t delta);

    std::vector<int32_t> widths_;
    int64_t gridWidth_ = 0;
    int32_t preferredWidth_ = 0;
    int64_t spanBudget_ = INT16_MAX;  // the columns that spans may still add: one attribute could ask for billions
};

}  // namespace kvdocx
