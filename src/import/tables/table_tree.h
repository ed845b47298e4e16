// A table with the tables nested in it, from its start until its rows go into the text model.
#pragma once

#include "import/properties/table_properties.h"
#include "import/text/text_model.h"

namespace kvdocx {

struct ImportTable;

struct ImportTableCell {
    TextSpan text;  // as the story was written; nothing for a cell that was made only to hold a table
    std::vector<ImportTable> nested;
    HostCellFormat format;
    MergeFlags horizontalMerge;
    MergeFlags verticalMerge;

    uint32_t firstColumn = 0;
    uint32_t endColumn = 0;
    int64_t left = 0;  // these two once the table is laid out
    int64_t width = 0;

    int64_t Right() const { return left + width; }
};

struct ImportTableRow {
    std::vector<ImportTableCell> cells;
    Justification alignment = Justification::left;
    int64_t indent = 0;
};

struct ImportTable {
    TextSpan text;  // as the story was written; nothing for a table that was made of merged rows
    std::vector<int32_t> columnWidths;
    std::vector<ImportTableRow> rows;
};

}  // namespace kvdocx
