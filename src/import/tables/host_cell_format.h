// Turns the formatting in force for a cell, and its place in the table, into the host's cell format.
#pragma once

#include "hostdata/format_records.h"
#include "import/tables/table_formats.h"

namespace kvdocx {

// By side: whether the cell touches that edge of its table, and of its band.
struct CellPlace {
    std::array<bool, OuterSideCount> atTableEdge{};
    std::array<bool, OuterSideCount> atBandEdge{};
};

HostCellFormat BuildHostCellFormat(const CellPropertySet& cell, const RowFormat& row, const CellPlace& place,
                                   const StyleRecord* style);

}  // namespace kvdocx
