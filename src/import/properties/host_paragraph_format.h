// Turns a paragraph's properties into the host's paragraph format.
#pragma once

#include "import/properties/host_tab_stops.h"

namespace kvdocx {

HostParagraphFormat BuildHostParagraphFormat(const ParagraphProperties& paragraph, const ParagraphPlace& place,
                                             const DocumentSettings& settings);

// A page number in a frame is the usual way to align it. The host has no such frames, so the paragraph is aligned.
void ApplyFrameAlignment(HostParagraphFormat& format, VmlAnchorAlign alignment);

}  // namespace kvdocx
