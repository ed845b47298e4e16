#include "hostdata/string_pool.h"

#include "foundation/narrow.h"

namespace kvdocx {

uint32_t StringPool::Add(std::u16string_view text)
{
    if (text.empty())
        return 0;
    if (const uint32_t* index = FindIn(indexes_, text))
        return *index;
    strings_.emplace_back(text);
    return indexes_[strings_.back()] = static_cast<uint32_t>(strings_.size());
}

std::u16string_view StringPool::operator[](uint32_t index) const
{
    return index == 0 ? std::u16string_view() : strings_.at(index - 1);
}

ParagraphListFormat MoveListStrings(ParagraphListFormat list, const StringPool& from, StringPool& to)
{
    list.prefix = CheckedCount<uint16_t>(to.Add(from[list.prefix]));
    list.suffix = CheckedCount<uint16_t>(to.Add(from[list.suffix]));
    return list;
}

void WriteStringList(ByteWriter& out, const std::vector<std::u16string>& strings)
{
    for (const std::u16string& text : strings)
        out.WriteString(text);
}

}  // namespace kvdocx
