// Writes the numbering part.
#pragma once

#include "export/content/list_registry.h"
#include "export/font_table.h"

namespace kvdocx {

// Nothing when the document has no list.
void WriteNumbering(DocumentParts& parts, const ListRegistry& lists, const FontTable& fonts);

}  // namespace kvdocx
