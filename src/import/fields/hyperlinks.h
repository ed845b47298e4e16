// Where a w:hyperlink or a HYPERLINK field leads.
#pragma once

#include "hostdata/text_block_records.h"
#include "package/link_resolver.h"
#include "package/opc_reader.h"

namespace kvdocx {

// The payload of a hyperlink's marker; without text there is no link.
struct LinkMarker {
    HostMarkerKind kind = HostMarkerKind::None;
    std::u16string text;
};

struct HyperlinkElement {
    std::u16string target;  // outside the document
    std::u16string_view anchor;
    std::u16string_view location;
    std::u16string_view tooltip;
    std::u16string_view frame;

    // Nothing when the current element leads nowhere.
    static std::optional<HyperlinkElement> Read(const SaxDispatcher& sax, const OpcReader& opc);

    // Of the field that does the same, without its keyword.
    std::u16string Instruction() const;
    LinkMarker Marker(const LinkResolver& links) const;
};

// The instruction is what follows the keyword.
LinkMarker MakeHyperlinkFromField(std::u16string_view instruction, const LinkResolver& links);

}  // namespace kvdocx
