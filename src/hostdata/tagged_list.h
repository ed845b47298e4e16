// The markers of a story by their ids: hyperlinks, bookmarks, fields and page numbers.
#pragma once

#include "foundation/narrow.h"
#include "hostdata/host_text_block.h"

namespace kvdocx {

class TaggedList {
public:
    // A block names a marker by a 16-bit id. A story with more markers loses its later ones rather than its text.
    static constexpr uint32_t MaxCount = UINT16_MAX;

    bool IsFull() const { return count_ == MaxCount; }

    // Return the new entry's id: 1, 2, 3 ..., or 0 for none when the list is full.
    uint32_t Add(HostMarkerKind kind, std::u16string_view text)
    {
        if (IsFull())
            return 0;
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
        if (IsFull())
            return 0;
        ++count_;
        entries_.push_back(std::move(entry));
        return static_cast<uint32_t>(entries_.size());
    }

    // Its id is not handed out again, but its place in the count is.
    void Remove(uint32_t id)
    {
        if (Contains(id))
            --count_;
        entries_.at(id - 1) = {};
    }
    bool Contains(uint32_t id) const { return (*this)[id].header.kind != HostMarkerKind::None; }
    const HostMarkerRecord& operator[](uint32_t id) const { return entries_.at(id - 1); }

private:
    std::vector<HostMarkerRecord> entries_;
    uint32_t count_ = 0;  // of the entries not removed
    uint32_t textSize_ = 0;
};

}  // namespace kvdocx
