#include "import/numbering/list_records.h"

#include "foundation/narrow.h"

namespace kvdocx {
namespace {

constexpr size_t PlaceholderLength = 2;

// The 0-based level of the placeholder at this index.
std::optional<int32_t> PlaceholderAt(std::u16string_view text, size_t index)
{
    if (index + 1 >= text.size() || text[index] != u'%' || text[index + 1] < u'1' || text[index + 1] > u'9')
        return std::nullopt;
    return text[index + 1] - u'1';
}

size_t FindPlaceholder(std::u16string_view text)
{
    size_t index = 0;
    while (index < text.size() && !PlaceholderAt(text, index))
        ++index;
    return index;
}

std::u16string_view AfterLastPlaceholder(std::u16string_view text)
{
    for (size_t index = FindPlaceholder(text); index < text.size(); index = FindPlaceholder(text))
        text.remove_prefix(index + PlaceholderLength);
    return text;
}

std::u16string WithoutDeeperLevels(std::u16string_view text, int32_t level)
{
    std::u16string result;
    for (size_t index = 0; index < text.size(); ++index) {
        if (PlaceholderAt(text, index) > level)
            ++index;
        else
            result += text[index];
    }
    return result;
}

// Of text that holds further numbers the host can show one character at most.
std::u16string_view SuffixOf(std::u16string_view after)
{
    const size_t next = FindPlaceholder(after);
    return next == after.size() ? after : after.substr(0, std::min<size_t>(next, 1));
}

uint16_t StringOf(std::u16string_view text, StringPool& strings)
{
    return text.size() > 1 ? CheckedCount<uint16_t>(strings.Add(text)) : 0;
}

}  // namespace

NumberAffix NumberAffix::Before(std::u16string_view text, StringPool& strings)
{
    return {text.empty() ? u'\0' : text.back(), StringOf(text, strings)};
}

NumberAffix NumberAffix::After(std::u16string_view text, StringPool& strings)
{
    return {text.empty() ? u'\0' : text.front(), StringOf(text, strings)};
}

void ListLevelRecord::EndLevel(int32_t level, StringPool& strings)
{
    text.resize(CutText(text, ParagraphListFormat::MaxTextLength).size());
    if (format == ListNumberFormat::bullet)
        return;
    start = std::max(start, 1);
    text = WithoutDeeperLevels(text, level);
    const size_t own = text.find({u'%', static_cast<char16_t>(u'1' + level)});
    if (own == std::u16string::npos)
        return;

    ownPlaceholder = own;
    showsHigherLevels = FindPlaceholder(text) < own;
    if (!showsHigherLevels)
        prefix = NumberAffix::Before(LeadingText(), strings);
    suffix = NumberAffix::After(SuffixOf(std::u16string_view(text).substr(own + PlaceholderLength)), strings);
}

std::u16string_view ListLevelRecord::TextBeforeOwnNumber() const
{
    return AfterLastPlaceholder(std::u16string_view(text).substr(0, ownPlaceholder.value_or(0)));
}

std::u16string_view ListLevelRecord::LeadingText() const
{
    return std::u16string_view(text).substr(0, FindPlaceholder(text));
}

std::optional<char16_t> ListLevelRecord::BulletCharacter() const
{
    size_t index = 0;
    while (PlaceholderAt(text, index))
        index += PlaceholderLength;
    return index < text.size() ? std::optional(text[index]) : std::nullopt;
}

const ListLevelRecord& AbstractNumRecord::Level(int32_t level) const
{
    static const auto undefined = [] {
        std::array<ListLevelRecord, ListLevelCount> records;
        for (int32_t index = 0; index < ListLevelCount; ++index)
            records[index].restartLevel = index;
        return records;
    }();
    const ListLevelRecord* defined = FindIn(levels, level);
    return defined ? *defined : undefined[level];
}

// The host shows a higher level's number with that level's suffix, so a prefix must not repeat it.
void AbstractNumRecord::EndAbstractNum(StringPool& strings)
{
    for (auto& [index, level] : levels) {
        if (!level.showsHigherLevels || !Level(index - 1).ownPlaceholder)
            continue;
        showsHigherLevels = true;
        const ListLevelRecord& previous = Level(index - 1);
        const std::u16string_view shown = std::u16string_view(previous.text).substr(*previous.ownPlaceholder);
        const std::u16string_view before = std::u16string_view(level.text).substr(0, *level.ownPlaceholder);
        level.prefix =
            NumberAffix::Before(AfterLastPlaceholder(before.substr(before.find_last_of(shown) + 1)), strings);
    }
}

}  // namespace kvdocx
