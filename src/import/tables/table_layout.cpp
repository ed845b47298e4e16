#include "import/tables/table_layout.h"

#include "foundation/narrow.h"

#include <numeric>
#include <queue>

namespace kvdocx {
namespace {

// The left edge of each column, and then the right edge of the last.
std::vector<int64_t> EdgesOf(const std::vector<int32_t>& widths)
{
    std::vector<int64_t> edges(widths.size() + 1);
    std::inclusive_scan(widths.begin(), widths.end(), edges.begin() + 1, std::plus<>(), int64_t{0});
    return edges;
}

// Returns where the row ends on the grid.
int64_t PlaceOnGrid(ImportTableRow& row, const std::vector<int64_t>& edges)
{
    for (ImportTableCell& cell : row.cells) {
        cell.left = edges[cell.firstColumn];
        cell.width = edges[cell.endColumn] - cell.left;
    }
    return row.cells.back().Right();
}

void SetSideBySide(ImportTableRow& row, int64_t left)
{
    for (ImportTableCell& cell : row.cells) {
        cell.left = left;
        left += cell.width;
    }
}

void Shift(ImportTableRow& row, int64_t distance)
{
    for (ImportTableCell& cell : row.cells)
        cell.left += distance;
}

// For a row that has so much room to spare.
int64_t AlignedIndent(const ImportTableRow& row, int64_t spare)
{
    if (row.alignment == Justification::center)
        return std::max<int64_t>(spare, 0) / 2;
    return row.alignment == Justification::right ? std::max<int64_t>(spare, 0) : row.indent;
}

int32_t BordersOf(const ImportTableCell& cell)
{
    return cell.format.borders.left + cell.format.borders.right;
}

int64_t ContentWidth(const ImportTableCell& cell)
{
    return cell.width - BordersOf(cell) - cell.format.margins.left - cell.format.margins.right;
}

void DropSideMargins(ImportTableCell& cell)
{
    cell.format.margins.left = cell.format.margins.right = 0;
}

void DropSideBorders(ImportTableCell& cell)
{
    cell.format.borders.left = cell.format.borders.right = 0;
}

// Scales the grid of a nested table down to the room in its cell. False when it stays as it is.
bool FitGrid(ImportTable& table, int64_t room)
{
    const std::vector<int64_t> edges = EdgesOf(table.columnWidths);
    int64_t widest = 0;
    int64_t target = room;
    for (const ImportTableRow& row : table.rows) {
        const int64_t indent = std::max<int64_t>(row.indent, 0);
        if (const int64_t end = indent + edges[row.cells.back().endColumn]; end > room) {
            widest = std::max(widest, end);
            target = std::min(target, room - indent);
        }
        if (target <= 1 && widest != 0)
            break;
    }
    if (widest == 0 || target < 1)
        return false;
    for (int32_t& width : table.columnWidths)
        width = static_cast<int32_t>(width * int64_t{Saturate<int32_t>(target)} / widest);
    return true;
}

// Takes equal shares of the excess, pass by pass, from the cells that are wide enough. Returns what is left of it.
int64_t TakeExcess(std::vector<ImportTableCell>& cells, int64_t excess)
{
    std::priority_queue<std::pair<int64_t, size_t>> widest;
    const auto offer = [&](size_t index) { widest.emplace(cells[index].width - BordersOf(cells[index]), index); };
    for (size_t index = 0; index < cells.size(); ++index)
        offer(index);

    while (excess > 0) {
        const int64_t share = excess / std::ssize(cells) + 1;
        std::vector<size_t> giving;
        for (; !widest.empty() && widest.top().first > share; widest.pop())
            giving.push_back(widest.top().second);
        if (giving.empty())
            break;
        std::ranges::sort(giving);
        for (size_t turn = 0; turn < giving.size() && excess > 0; ++turn) {
            cells[giving[turn]].width -= share;
            excess -= share;
            offer(giving[turn]);
        }
    }
    return excess;
}

// A row that cannot give up all of the excess keeps the widths that it has reached.
void Narrow(ImportTableRow& row, int64_t excess)
{
    std::ranges::for_each(row.cells, DropSideMargins);
    excess = TakeExcess(row.cells, excess);
    if (ImportTableCell& only = row.cells.front(); excess > 0 && row.cells.size() == 1 && only.width > excess) {
        only.width -= excess;
        DropSideBorders(only);
    }
    SetSideBySide(row, 0);
}

void LayOutNestedRow(ImportTableRow& row, const std::vector<int64_t>& edges, int64_t room, bool scaled)
{
    const int64_t spare = room - PlaceOnGrid(row, edges);
    for (ImportTableCell& cell : row.cells) {
        if (!scaled || ContentWidth(cell) >= 0)
            continue;
        DropSideMargins(cell);
        if (ContentWidth(cell) < 0)
            DropSideBorders(cell);
    }
    if (spare < 0)
        Narrow(row, -spare);
    else
        Shift(row, std::min(AlignedIndent(row, spare), spare));
}

void LayOutChildren(ImportTable& table);

void LayOutNested(ImportTable& table, int64_t room)
{
    const bool scaled = FitGrid(table, room);
    const std::vector<int64_t> edges = EdgesOf(table.columnWidths);
    for (ImportTableRow& row : table.rows)
        LayOutNestedRow(row, edges, room, scaled);
    LayOutChildren(table);
}

void LayOutChildren(ImportTable& table)
{
    for (ImportTableRow& row : table.rows) {
        for (ImportTableCell& cell : row.cells) {
            for (ImportTable& nested : cell.nested)
                LayOutNested(nested, ContentWidth(cell));
        }
    }
}

}  // namespace

void LayOut(ImportTable& table, int32_t availableWidth)
{
    const std::vector<int64_t> edges = EdgesOf(table.columnWidths);
    int64_t smallestIndent = 0;
    for (ImportTableRow& row : table.rows) {
        const int64_t indent = AlignedIndent(row, availableWidth - PlaceOnGrid(row, edges));
        Shift(row, indent);
        smallestIndent = std::min(smallestIndent, indent);
    }
    // The host cannot draw left of the text.
    for (ImportTableRow& row : table.rows)
        Shift(row, -smallestIndent);
    LayOutChildren(table);
}

}  // namespace kvdocx
