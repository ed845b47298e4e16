// Distinct strings in the order in which they were added, referred to by 1-based index; 0 is the empty string.
#pragma once

#include "foundation/text.h"
#include "hostdata/format_records.h"
#include "platform/byte_writer.h"

namespace kvdocx {

class StringPool {
public:
    uint32_t Add(std::u16string_view text);
    std::u16string_view operator[](uint32_t index) const;
    const std::vector<std::u16string>& Strings() const { return strings_; }

private:
    std::vector<std::u16string> strings_;
    TextMap<uint32_t> indexes_;
};

// The list format with its prefix and suffix referring to the other pool.
ParagraphListFormat MoveListStrings(ParagraphListFormat list, const StringPool& from, StringPool& to);

void WriteStringList(ByteWriter& out, const std::vector<std::u16string>& strings);

}  // namespace kvdocx
