// The sections of the body, collected in its first pass, and the one that the import is in.
#pragma once

#include "hostdata/string_pool.h"
#include "import/sections/section_record.h"

#include <span>
#include <vector>

namespace kvdocx {

class SectionList {
public:
    // The new section becomes the current one; it starts with the header and footer parts of the one before.
    SectionRecord& NewSection();

    std::span<SectionRecord> All() { return sections_; }
    const SectionRecord& At(uint32_t index) const { return sections_.at(index); }
    SectionRecord& Current() { return sections_.at(current_); }
    const SectionRecord& Current() const { return At(current_); }
    uint32_t CurrentIndex() const { return current_; }
    bool HasNext() const { return current_ + 1 < sections_.size(); }
    void MoveTo(uint32_t index) { current_ = index; }

    // Thousands of sections may name one part, so its name is kept once.
    uint32_t AddPartName(std::u16string_view name) { return partNames_.Add(name); }
    std::u16string_view PartName(uint32_t part) const { return partNames_[part]; }

private:
    std::vector<SectionRecord> sections_;
    uint32_t current_ = 0;
    StringPool partNames_;
};

}  // namespace kvdocx
