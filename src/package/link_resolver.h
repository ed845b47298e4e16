// Makes the targets of hyperlinks and linked pictures into what the host can open.
#pragma once

#include "foundation/host_info.h"
#include "package/uri.h"

namespace kvdocx {

class LinkResolver {
public:
    // Returns the base of relative links; empty when there is none.
    std::u16string RecordDocumentBaseLocation(const ImportOptions& options, std::u16string_view hyperlinkBase);
    // Empty when the target is not usable. With a link directory, what names a file elsewhere names it in the
    // directory: an absolute target, and a relative one under a base that the document gave.
    std::u16string ResolveLinkTarget(std::u16string_view target, UriUse use = UriUse::Link) const;

private:
    void CountTarget(size_t length) const;

    std::optional<UriParts> linkDirectory_;
    std::optional<UriParts> base_;
    bool baseIsTheDocuments_ = false;    // rather than the host's
    mutable uint64_t excessLength_ = 0;  // of all the targets so far
};

}  // namespace kvdocx
