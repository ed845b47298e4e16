// The host has no merged cells. A horizontal merge becomes one wide cell, and a vertical merge becomes nesting:
//   | A | M |      | |A| | M |
//   | B | ^ |  ->  | |B| |   |
// The text of the cells that only continue another is dropped.
#pragma once

#include "import/tables/table_tree.h"

namespace kvdocx {

// Before the table is laid out.
void FoldHorizontalMerges(ImportTableRow& row);
// After it is laid out; for the tables nested in it too.
void ResolveVerticalMerges(ImportTable& table, size_t depth = 1);

}  // namespace kvdocx
