// Rows that hold vertically merged cells, cut into segments along the edges that all of them share:
//   | A | B | M |
//   |   C   | ^ |   gives the segments |A B| and |M|.
// Rebuilt, they are one row of two cells: a table of A, B and C, and M.
#pragma once

#include "import/tables/table_tree.h"

namespace kvdocx {

class MergedBlock {
public:
    explicit MergedBlock(ImportTableRow& firstRow);

    // Moves the row's edges onto those of the block where they nearly meet. False when the row shares no edge with it.
    bool AddRow(ImportTableRow& row);

    bool CanBeRebuilt() const;
    bool FitsOneTextBlock() const;
    // One row with a cell for each segment: a merged cell, or a table of the other cells. It takes the rows' cells.
    ImportTableRow Rebuild();

private:
    struct Segment {
        int64_t left;
        int64_t right;
        bool merged = false;
    };

    struct Row {
        ImportTableRow* row;
        std::vector<int64_t> keys;  // for each cell, the left edge of the segment that it fell into
    };

    std::optional<int64_t> EdgeNear(int64_t x) const;
    const Segment* SegmentAt(int64_t x) const;
    int64_t SnapRowStart(ImportTableRow& row) const;
    std::vector<Segment> MapRow(Row& row) const;
    bool HasMergedSegment() const { return std::ranges::any_of(segments_, &Segment::merged); }
    std::vector<Segment> FinalSegments() const;
    static void MoveCells(const Row& row, bool isFirst, std::span<const Segment> segments, ImportTableRow& rebuilt);

    std::vector<Segment> segments_;  // side by side
    std::vector<Row> rows_;
};

}  // namespace kvdocx
