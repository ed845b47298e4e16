// Puts the host document block together.
#pragma once

#include "foundation/global_output.h"
#include "hostdata/document_properties_record.h"
#include "import/sections/section_record.h"

namespace kvdocx {

// Takes the sections' headers and footers out of them.
GlobalOutput BuildHostDocumentBlock(uint16_t hostVersion, std::span<const TextBlock> body,
                                    const DocumentPropertiesRecord& properties, std::span<SectionRecord> sections);

// The start of a document, and of a text frame's content.
void WriteHeaderAndBlocks(ByteWriter& out, uint16_t hostVersion, std::span<const TextBlock> blocks);

}  // namespace kvdocx
