/*
 * Folds horizontal merges into wide cells, and replaces runs of rows tied by vertical merges with
 * single rows that hold nested tables. ResolveRows looks for such runs and moves on by as many
 * rows as ResolveBlock reports. Nested tables are resolved after the rows around them, so merges
 * that Rebuild has moved into a nested table are dealt with there.
 */
#include "import/tables/merged_cells.h"

#include "foundation/error.h"
#include "import/tables/merged_block.h"

namespace kvdocx {
namespace {

bool AnyCell(const ImportTableRow& row, bool MergeFlags::*flag)
{
    return std::ranges::any_of(row.cells, [flag](const ImportTableCell& cell) { return cell.verticalMerge.*flag; });
}

// Returns how many rows it has dealt with.
size_t ResolveBlock(std::span<ImportTableRow> rows, std::vector<ImportTableRow>& result)
{
    MergedBlock block(rows.front());
    size_t count = 1;
    while (count < rows.size() && AnyCell(rows[count], &MergeFlags::continues) && block.AddRow(rows[count]))
        ++count;

    // Just the first row is then passed on, and ResolveRows looks at the others afresh.
    if (!block.CanBeRebuilt())
        count = 1;
    if (count > 1 && block.FitsOneTextBlock())
        result.push_back(block.Rebuild());
    else
        std::ranges::move(rows.first(count), std::back_inserter(result));
    return count;
}

void ResolveRows(std::vector<ImportTableRow>& rows)
{
    std::vector<ImportTableRow> result;
    bool foundBlock = false;
    for (std::span<ImportTableRow> rest = rows; !rest.empty();) {
        // Once a block was found, a row that merely continues a merge may start the next block, as
        // the block before it may have ended in the middle of that merge.
        const bool starts =
            AnyCell(rest[0], &MergeFlags::starts) || (foundBlock && AnyCell(rest[0], &MergeFlags::continues));
        if (starts && rest.size() > 1 && AnyCell(rest[1], &MergeFlags::continues)) {
            foundBlock = true;
            rest = rest.subspan(ResolveBlock(rest, result));
        } else {
            result.push_back(std::move(rest[0]));
            rest = rest.subspan(1);
        }
    }
    rows = std::move(result);
}

}  // namespace

void FoldHorizontalMerges(ImportTableRow& row)
{
    size_t kept = 0;
    for (size_t index = 1; index < row.cells.size(); ++index) {
        ImportTableCell& cell = row.cells[index];
        ImportTableCell& previous = row.cells[kept];
        // For a starting cell, two continuing ones and a plain one, kept stays 0 until the plain
        // cell moves to index 1, and two cells remain. A cell that also starts a merge is not
        // folded.
        if (previous.horizontalMerge.starts && cell.horizontalMerge.continues && !cell.horizontalMerge.starts) {
            previous.endColumn = cell.endColumn;
            previous.format.borders.right = cell.format.borders.right;
        } else if (++kept != index) {
            row.cells[kept] = std::move(cell);
        }
    }
    // A row without cells comes out with one empty cell.
    row.cells.resize(kept + 1);
}

void ResolveVerticalMerges(ImportTable& table, size_t depth)
{
    // The tables that Rebuild nests count towards the depth as well.
    if (depth > MaxTableDepth)
        RaiseError(ResultCode::InternalFailure);
    ResolveRows(table.rows);
    for (ImportTableRow& row : table.rows) {
        for (ImportTableCell& cell : row.cells) {
            for (ImportTable& nested : cell.nested)
                ResolveVerticalMerges(nested, depth + 1);
        }
    }
}

}  // namespace kvdocx
