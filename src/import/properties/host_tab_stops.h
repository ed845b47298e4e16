// The host's tab stops for a paragraph: the ones that it states, and default ones after them.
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

    bool operator==(const ParagraphPlace&) const = default;
};

// The indents of the format must be set already.
void BuildHostTabStops(HostParagraphFormat& format, const TabStops& stated, const ParagraphPlace& place,
                       const DocumentSettings& settings);

}  // namespace kvdocx
