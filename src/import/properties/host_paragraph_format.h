// Turns a paragraph's properties into the host's paragraph format.
#pragma once

#include "hostdata/format_records.h"
#include "import/properties/paragraph_properties.h"
#include "import/settings/document_settings.h"

namespace kvdocx {

// Where a paragraph stands; its tab stops depend on that.
struct ParagraphPlace {
    bool inStyle = false;
    bool inTable = false;
    bool inHeaderOrFooter = false;
    bool numbered = false;
    int32_t availableWidth = 0;
};

HostParagraphFormat BuildHostParagraphFormat(const ParagraphProperties& paragraph, const ParagraphPlace& place,
                                             const DocumentSettings& settings);

// A page number in a frame is the usual way to align it. The host has no such frames, so the paragraph is aligned.
void ApplyFrameAlignment(HostParagraphFormat& format, VmlAnchorAlign alignment);

}  // namespace kvdocx
