// The export's intake: a host document block, read and checked as a whole. Payloads stay in the host's block.
#pragma once

#include "hostdata/document_properties_record.h"
#include "hostdata/section_formats.h"

namespace kvdocx {

// What a document and a text frame have in common.
struct HostContent {
    std::vector<HostTextBlock> blocks;
    std::vector<PageObjectRecord> pageObjects;
    ByteView rest;  // from the properties on
};

// Refuses a block that is too small, or of a version that the filter does not know.
HostDocumentHeader ReadDocumentHeader(ByteView block);
HostContent ReadHostContent(ByteView block);

struct HostDocument {
    // The options hold over the document's own values, and those over the defaults.
    HostDocument(ByteView block, const ExportOptions& options);

    uint16_t version;
    HostContent content;
    DocumentPropertiesRecord properties;
    std::vector<HostSectionFormat> sectionFormats;  // at least one, with nothing left unset
};

}  // namespace kvdocx
