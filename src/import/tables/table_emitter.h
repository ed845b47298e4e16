// Puts a finished table into the text model.
#pragma once

#include "import/tables/table_tree.h"

namespace kvdocx {

// The table's text, which ends the story so far, is brought into the order of its cells; what no cell holds is deleted.
// All positions are worked out first, so the text is moved only once however many cells were merged.
void EmitTable(const ImportTable& table, TextModel& model);

}  // namespace kvdocx
