/*
 * Checks the table records of a text block, sorts them by position and hands them out through a
 * cursor that only moves forward.
 */
#include "export/content/table_index.h"

#include "foundation/error.h"

#include <algorithm>
#include <tuple>

namespace kvdocx {
namespace {

bool IsSound(const HostTable& table, const HostTextBlock& block)
{
    if (table.cells.empty())
        return false;
    // Positions count from 1, so a first cell at 0 fails the comparison below.
    uint32_t position = std::max<uint32_t>(table.cells.front().first, 1);
    for (const HostTableCell cell : table.cells) {
        if (cell.first != position || cell.last < cell.first || cell.formatIndex == 0 ||
            cell.formatIndex > block.cellFormats.size())
            return false;
        position = cell.last + 1;
    }
    return position - 1 <= block.text.size() + 1;
}

}  // namespace

TableIndex::TableIndex(const std::vector<HostTable>& records, const HostTextBlock& block)
{
    for (const HostTable& table : records) {
        if (!IsSound(table, block))
            RaiseError(ResultCode::InternalFailure);
        tables_.push_back(&table);
    }
    // For equal ranges the address decides, which keeps the order of the records.
    std::ranges::sort(tables_, {}, [](const HostTable* table) {
        return std::tuple(+table->cells.front().first, -table->cells.back().last, table);
    });
}

const HostTable* TableIndex::Next(uint32_t first, uint32_t last)
{
    for (; next_ < tables_.size() && tables_[next_]->cells.front().first <= last; ++next_) {
        // A table that starts too early or ends too late is passed for good. One that fits is
        // returned again until Take is called.
        if (tables_[next_]->cells.front().first >= first && tables_[next_]->cells.back().last <= last)
            return tables_[next_];
    }
    return nullptr;
}

}  // namespace kvdocx
