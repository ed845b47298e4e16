// The sections of a document's body, and the headers and footers that each must refer to.
// In WordprocessingML a section keeps those of the one before unless it names its own.
#pragma once

#include "hostdata/host_document.h"

namespace kvdocx {

struct ExportSection {
    const HostSectionFormat* format = nullptr;
    // Where it starts: a block of the body, and a position in it.
    size_t block = 0;
    uint32_t first = 1;
    bool titlePage = false;
    PerHeaderFooter<const HostTextBlock*> stories{};        // null where it has no part of its own
    PerHeaderFooter<std::optional<size_t>> sharesPartOf{};  // the earlier section whose part it refers to instead
};

// The empty story is given to a section that must not keep the one before.
std::vector<ExportSection> BuildSectionList(const HostDocument& document, const HostTextBlock& emptyStory);

}  // namespace kvdocx
