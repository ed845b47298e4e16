/*
 * Gathers rows that are tied by vertical merges and turns them into one row. The first row is cut
 * into segments, and each row added replaces them with the segments whose edges it shares. Every
 * cell remembers where its segment started at that time, and this key later finds its place among
 * the final segments. Rebuild moves the cells out of the rows, so CanBeRebuilt and
 * FitsOneTextBlock must be asked before it.
 */
#include "import/tables/merged_block.h"

#include <utility>

namespace kvdocx {
namespace {

// Edges that lie closer than this count as one.
constexpr int64_t Tolerance = 6;

// The right edge stays where it is. The width is set first, because Right() still needs the old
// left edge: a cell at 100 with width 200, moved to 104, gets width 196.
void MoveLeftEdge(ImportTableCell& cell, int64_t x)
{
    cell.width = cell.Right() - x;
    cell.left = x;
}

void MoveRightEdge(ImportTableRow& row, size_t index, int64_t x)
{
    row.cells[index].width = x - row.cells[index].left;
    // The next cell moves along, so that no gap or overlap arises between the two.
    if (index + 1 < row.cells.size())
        MoveLeftEdge(row.cells[index + 1], x);
}

void AddToNestedTable(ImportTableCell& holder, ImportTableCell cell, bool startsRow)
{
    if (holder.nested.empty())
        holder.nested.emplace_back();
    auto& rows = holder.nested.front().rows;
    if (startsRow)
        rows.emplace_back();
    // The first cell's position becomes relative to the holder, and the others follow without
    // gaps. The first cell that a row puts into a holder must therefore start a nested row.
    cell.left = startsRow ? cell.left - holder.left : rows.back().cells.back().Right();
    rows.back().cells.push_back(std::move(cell));
}

}  // namespace

// A cell without width shares the segment of the one before it, so that no two segments start at one place.
MergedBlock::MergedBlock(ImportTableRow& firstRow) : rows_{{&firstRow}}
{
    for (const ImportTableCell& cell : firstRow.cells) {
        // The second test covers a segment that has no width yet, which takes in the cell after
        // it. A cell from 0 to 100 and one without width at 100 give the segment 0 to 100, and
        // both get the key 0. A joined segment counts as not merged.
        if (!segments_.empty() && (cell.width <= 0 || segments_.back().right <= segments_.back().left))
            segments_.back() = {segments_.back().left, std::max(segments_.back().right, cell.Right())};
        else
            segments_.push_back({segments_.empty() ? cell.left : segments_.back().right, cell.Right(),
                                 cell.verticalMerge.starts || cell.verticalMerge.continues});
        segments_.back().right = std::max(segments_.back().right, segments_.back().left);
        rows_.front().keys.push_back(segments_.back().left);
    }
}

// With edges at 100 and 104, 103 gives 104, and 102 gives 100, as the left one wins a tie. An edge
// exactly 6 away does not count.
std::optional<int64_t> MergedBlock::EdgeNear(int64_t x) const
{
    std::optional<int64_t> nearest;
    const auto consider = [&](int64_t edge) {
        if (std::abs(edge - x) < (nearest ? std::abs(*nearest - x) : Tolerance))
            nearest = edge;
    };
    // The block's left edge is not the right edge of any segment, so the search below would miss
    // it.
    consider(segments_.front().left);
    auto segment = std::ranges::upper_bound(segments_, x - Tolerance, {}, &Segment::right);
    for (; segment != segments_.end() && segment->right < x + Tolerance; ++segment)
        consider(segment->right);
    return nearest;
}

// A segment includes its left edge but not its right one. The pointer leads into segments_ and
// does not survive a successful AddRow.
const MergedBlock::Segment* MergedBlock::SegmentAt(int64_t x) const
{
    const auto found = std::ranges::upper_bound(segments_, x, {}, &Segment::right);
    return found == segments_.end() || found->left > x ? nullptr : &*found;
}

// Returns where the row's first segment starts.
int64_t MergedBlock::SnapRowStart(ImportTableRow& row) const
{
    // The row must have a cell.
    ImportTableCell& first = row.cells.front();
    MoveLeftEdge(first, EdgeNear(first.left).value_or(first.left));
    const Segment* segment = SegmentAt(first.left);
    // A row that starts left of the block keeps its start. One that starts at or beyond the
    // block's end is taken to start at that end, so that the segments stay side by side.
    return segment ? segment->left : std::min(first.left, segments_.back().right);
}

// Cells are taken together until they end at an edge. Where the row has no cells, it gets a plain segment.
std::vector<MergedBlock::Segment> MergedBlock::MapRow(Row& row) const
{
    auto& cells = row.row->cells;
    int64_t left = SnapRowStart(*row.row);
    std::vector<Segment> mapped;
    if (left > segments_.front().left)
        mapped.push_back({segments_.front().left, left});

    for (size_t index = 0, first = 0; index < cells.size(); ++index) {
        row.keys.push_back(left);
        auto right = EdgeNear(cells[index].Right());
        // An empty optional compares as less than any value, so this also fails when no edge is
        // near.
        if (right > left) {
            MoveRightEdge(*row.row, index, *right);
        } else if (index + 1 == cells.size()) {
            // The last cell has to end somewhere, so it takes all of the segment that holds its
            // last point. With segments 0 to 100 and 100 to 200, a cell that ends at 150 gives
            // 200. Beyond the block its own end counts.
            const int64_t last = std::max(cells[index].Right() - 1, left);
            right = SegmentAt(last) ? SegmentAt(last)->right : std::max(last + 1, segments_.front().left);
        } else {
            // Neither left nor first moves on, so the next cell joins this one. Over edges at 0,
            // 100 and 200, cells from 0 to 50 and from 50 to 200 share the segment 0 to 200 and
            // the key 0.
            continue;
        }
        const Segment* above = SegmentAt(left);
        const bool coversMerged =
            above && above->merged && above->left == cells[first].left && above->right == cells[first].Right();
        // A segment stays merged only if a single cell continues it and has exactly its edges.
        mapped.push_back({left, *right, coversMerged && index == first && cells[index].verticalMerge.continues});
        left = *right;
        first = index + 1;
    }
    if (left < segments_.back().right)
        mapped.push_back({left, segments_.back().right});
    return mapped;
}

bool MergedBlock::AddRow(ImportTableRow& row)
{
    Row added{&row};
    std::vector<Segment> mapped = MapRow(added);
    // One plain segment means that there is no edge left to cut along. The block stays as it was,
    // though the row's cells may have been moved onto its edges. A single merged segment is
    // accepted.
    if (mapped.size() == 1 && !mapped.front().merged)
        return false;
    segments_ = std::move(mapped);
    rows_.push_back(std::move(added));
    return true;
}

// Where merges are staggered, none runs through all rows. Then each half is a table that deals with its own.
bool MergedBlock::CanBeRebuilt() const
{
    return rows_.size() > (HasMergedSegment() ? 1 : 2);
}

bool MergedBlock::FitsOneTextBlock() const
{
    uint64_t length = 0;
    for (const Row& row : rows_) {
        for (size_t index = 0; index < row.keys.size(); ++index) {
            const Segment* segment = SegmentAt(row.keys[index]);
            // Both ends of the span are included: a text from 11 to 14 has 14 - 11 + 1 = 4
            // characters. Later rows do not count within merged segments, where their text is
            // dropped.
            const TextSpan text = row.row->cells[index].text;
            if (&row == &rows_.front() || !segment || !segment->merged)
                length += text.last - text.first + 1;
        }
    }
    return length <= HostTextBlock::MaxLength;
}

std::vector<MergedBlock::Segment> MergedBlock::FinalSegments() const
{
    if (!HasMergedSegment()) {
        // AddRow refuses a single plain segment, so there are at least two here and the index is
        // in range. Three segments are split before the third, five before the fourth.
        const int64_t middle = segments_[segments_.size() - segments_.size() / 2].left;
        return {{segments_.front().left, middle}, {middle, segments_.back().right}};
    }
    std::vector<Segment> combined;
    for (const Segment& segment : segments_) {
        // Plain neighbours become one segment and so share one nested table.
        if (!segment.merged && !combined.empty() && !combined.back().merged)
            combined.back().right = segment.right;
        else
            combined.push_back(segment);
    }
    return combined;
}

// A merged cell is the first row's, with the bottom border of the last row's. The other cells go into tables.
void MergedBlock::MoveCells(const Row& row, bool isFirst, std::span<const Segment> segments, ImportTableRow& rebuilt)
{
    std::optional<size_t> previous;
    for (size_t index = 0; index < row.keys.size(); ++index) {
        // Finds the last segment that starts at or before the key. MapRow does not let the block's
        // left edge move to the right, so no key lies before the first segment.
        const auto after = std::ranges::upper_bound(segments, row.keys[index], {}, &Segment::left);
        const auto segment = static_cast<size_t>(after - segments.begin() - 1);
        ImportTableCell& holder = rebuilt.cells.at(segment);
        ImportTableCell& cell = row.row->cells[index];
        if (!segments[segment].merged) {
            // A new nested row starts whenever the segment changes. For the row's first cell,
            // previous is still empty, which differs from any segment.
            AddToNestedTable(holder, std::move(cell), std::exchange(previous, segment) != segment);
        } else if (isFirst) {
            // The holder keeps its own place and gets no merge flags, so the cell is not taken for
            // a merged one again.
            holder = {.text = cell.text,
                      .nested = std::move(cell.nested),
                      .format = cell.format,
                      .left = holder.left,
                      .width = holder.width};
        } else {
            holder.format.borders.bottom = cell.format.borders.bottom;
        }
    }
}

ImportTableRow MergedBlock::Rebuild()
{
    const std::vector<Segment> segments = FinalSegments();
    ImportTableRow rebuilt;
    for (const Segment& segment : segments)
        rebuilt.cells.push_back({.left = segment.left, .width = segment.right - segment.left});
    for (const Row& row : rows_)
        MoveCells(row, &row == &rows_.front(), segments, rebuilt);
    // Text positions in cells start at 1, so 0 marks a segment that received no cell.
    std::erase_if(rebuilt.cells,
                  [](const ImportTableCell& cell) { return cell.text.first == 0 && cell.nested.empty(); });
    return rebuilt;
}

}  // namespace kvdocx
