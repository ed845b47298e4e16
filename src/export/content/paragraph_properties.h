// Writes the host's paragraph format as the children of a w:pPr, as far as it differs from a style's.
#pragma once

#include "foundation/xml_writer.h"
#include "hostdata/document_records.h"

namespace kvdocx {

// Both are 0 for a paragraph in no list.
struct ListReference {
    uint32_t instance = 0;
    uint32_t level = 0;
};

struct ExportParagraph {
    HostParagraphFormat format;
    std::optional<ListReference> list;
    std::optional<int64_t> textWidth;  // where a tab stop at the right edge goes; a style has none
};

void WriteParagraphProperties(XmlNode properties, const ExportParagraph& paragraph, const HostStyleRecord* base);

void SetFirstLineIndent(XmlNode indents, int32_t indent);
// In eighths of a point, and no wider than a word processor draws.
int32_t BorderSizeOf(uint16_t twips);

}  // namespace kvdocx
