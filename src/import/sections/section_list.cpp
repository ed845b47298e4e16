/*
 * Adds a section record to the list and hands it out to be filled in.
 */
#include "import/sections/section_list.h"

#include "foundation/narrow.h"

namespace kvdocx {

SectionRecord& SectionList::NewSection()
{
    current_ = CheckedCount<uint16_t>(sections_.size() + 1) - 1;
    SectionRecord& section = sections_.emplace_back();
    if (current_ != 0) {
        // Copies the part numbers alone, so the new section's stories and links start empty.
        for (const HeaderFooterKind kind : HeaderFooterKinds)
            section.headersAndFooters[kind].part = sections_[current_ - 1].headersAndFooters[kind].part;
    }
    // Adding another section may reallocate the vector and invalidate this reference.
    return section;
}

}  // namespace kvdocx
