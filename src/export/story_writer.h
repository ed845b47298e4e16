// Writes a story, block by block: the body, a header or footer, or the content of a text frame.
#pragma once

#include "export/content/document_counters.h"
#include "export/content/export_object.h"
#include "export/content/style_table.h"
#include "export/section_writer.h"

namespace kvdocx {

// What all stories of a document share.
struct DocumentTables {
    const StyleTable& styles;
    FontTable& fonts;
    ListRegistry& lists;
    DocumentCounters& counters;
};

struct StoryTarget {
    XmlNode node;
    ExportPart& owner;
    int64_t textWidth = 0;
    // Only the body has these.
    SectionWriter* sections = nullptr;
    const ExportObject* pageFrame = nullptr;
};

void WriteStory(const ExportStory& story, StoryTarget target, const DocumentTables& tables);

}  // namespace kvdocx
