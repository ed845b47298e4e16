// Turns a paragraph's properties into the host's paragraph format.
#pragma once

#include "import/properties/host_tab_stops.h"

namespace kvdocx {

HostParagraphFormat BuildHostParagraphFormat(const ParagraphProperties& paragraph, const ParagraphPlace& place,
                                             const DocumentSettings& settings);

// Neighbouring paragraphs mostly have the same properties, so the format built last is kept for the next.
class LatestParagraphFormat {
public:
    explicit LatestParagraphFormat(const DocumentSettings& settings) : settings_(settings) {}

    const HostParagraphFormat& Build(const ParagraphProperties& paragraph, const ParagraphPlace& place);

private:
    const DocumentSettings& settings_;
    std::optional<ParagraphProperties> paragraph_;
    ParagraphPlace place_;
    HostParagraphFormat format_;
};

// A page number in a frame is the usual way to align it. The host has no such frames, so the paragraph is aligned.
void ApplyFrameAlignment(HostParagraphFormat& format, VmlAnchorAlign alignment);

}  // namespace kvdocx
