// Writes one table record as a w:tbl: the host has only the edges of cells, from which a grid is made.
#pragma once

#include "foundation/xml_writer.h"
#include "hostdata/host_text_block.h"

namespace kvdocx {

class ExportTable {
public:
    // Writes the table's start, with its properties and its grid.
    ExportTable(XmlNode container, const HostTable& record, const HostTextBlock& block, bool nested);

    // Adds the next cell, and its row when it is the first there.
    XmlNode AddCell(size_t index);
    // Between the margins of the cell.
    int64_t TextWidthOf(size_t index) const;

private:
    struct Cell {
        int64_t left;
        int64_t width;
        HostCellFormat format;
        size_t gridSpan = 1;
        size_t gridBefore = 0;  // of the first cell of a row
        size_t gridAfter = 0;   // of the last

        int64_t Right() const { return left + width; }
    };

    using Sides = HostSides<int32_t>;

    void PlaceCells(const HostTable& record, const HostTextBlock& block);
    void ComputeGrid();
    void PlaceRowOnGrid(std::span<Cell> cells) const;
    void ComputeMetrics();
    std::optional<size_t> GridIndexOf(int64_t edge) const;
    void WriteTableProperties(bool nested) const;
    void WriteTableBorders(XmlNode borders) const;
    void WriteTableGrid() const;
    void WriteRowProperties(XmlNode properties, std::span<const Cell> cells) const;
    void WriteCellProperties(XmlNode properties, size_t index) const;
    Sides TableBordersAt(size_t index) const;

    XmlNode table_;
    XmlNode row_;
    size_t columns_;
    std::vector<Cell> cells_;
    std::vector<int64_t> grid_;
    Sides borders_;
    int32_t insideH_ = 0;
    int32_t insideV_ = 0;
    Sides margins_;
};

}  // namespace kvdocx
