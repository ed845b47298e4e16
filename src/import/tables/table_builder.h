// Builds one table, row by row: its cells' formats and their places on the grid.
#pragma once

#include "import/tables/table_formatter.h"
#include "import/tables/table_grid.h"
#include "import/tables/table_tree.h"

namespace kvdocx {

class TableBuilder {
public:
    struct Surroundings {
        int32_t availableWidth = 0;
        bool isOutermost = false;
        bool firstCellMarginCoversBorder = false;
    };

    // The lengths are those of the story's text at that moment.
    TableBuilder(uint32_t length, const Surroundings& surroundings, SpanBudget& budget);

    TableFormatter& Formatter() { return formatter_; }
    void AddGridColumn(int32_t width) { grid_.AddColumn(width); }

    void StartRow(bool last);
    void StartCell(uint32_t length, bool last);
    ImportTableCell& CurrentCell() { return table_.rows.back().cells.back(); }
    void EndCell(uint32_t length);
    ImportTable Finish(uint32_t length);

private:
    int32_t PlaceRowStart(const CellPropertySet& cell, const HostCellFormat& format);

    Surroundings surroundings_;
    TableFormatter formatter_;
    TableGrid grid_;
    ImportTable table_;
    uint32_t column_ = 0;
    int32_t firstCellMargin_ = 0;
};

}  // namespace kvdocx
