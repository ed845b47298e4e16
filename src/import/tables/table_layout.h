// Gives every cell its left edge and its width, which is all that the host knows of a table's geometry.
#pragma once

#include "import/tables/table_tree.h"

namespace kvdocx {

// For an outermost table and all that is nested in it.
void LayOut(ImportTable& table, int32_t availableWidth);

}  // namespace kvdocx
