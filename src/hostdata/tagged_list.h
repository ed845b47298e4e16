// The markers of a story by their ids: hyperlinks, bookmarks, fields and page numbers.
#pragma once

#include "foundation/narrow.h"
#include "hostdata/host_text_block.h"

namespace kvdocx {

class TaggedList {
public:
    // Return the new entry's id: 1, 2, 3 ...
    uint32_t Add(HostMarkerKind kind, std::u16string_view text)
    {
        // Any number of hyperlinks can name one long target.
        textSize_ = CheckedSize(textSize_ + uint64_t{text.size()} * sizeof(char16_t));
        const SharedBuffer payload(BuildBytes([&](ByteWriter& out) { out.WriteString(text); }));
        return Add(HostMarkerRecord::Owning({.kind = kind}, payload));
    }
    uint32_t Add(HostPageNumber value)
    {
        return Add(HostMarkerRecord{{.kind = HostMarkerKind::PageNumber, .value = value}});
    }
    uint32_t Add(HostMarkerRecord entry)
    {
        entries_.push_back(std::move(entry));
        return static_cast<uint32_t>(entries_.size());
    }

    void Remove(uint32_t id) { entries_.at(id - 1) = {}; }
    bool Contains(uint32_t id) const { return (*this)[id].header.kind != HostMarkerKind::None; }
    const HostMarkerRecord& operator[](uint32_t id) const { return entries_.at(id - 1); }

private:
    std::vector<HostMarkerRecord> entries_;
    uint32_t textSize_ = 0;
};

}  // namespace kvdocx
