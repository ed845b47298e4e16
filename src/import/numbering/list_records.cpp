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

// A level text beyond the limit keeps what lies nearest its number: the text before the number keeps its end and the
// text after it its start. Each side has half of the room, and what one side does not need goes to the other. A
// placeholder stays whole or goes, since half of one would be ordinary text.
//   300 letters, "%1."  ->  the last 252 letters, "%1."
//   300 letters, "%1", 300 letters  ->  the last 126 letters before the number, the first 127 after it
std::u16string TextAroundNumber(std::u16string_view text, size_t own)
{
    constexpr size_t Room = ParagraphListFormat::MaxTextLength - PlaceholderLength;
    const size_t afterNumber = own + PlaceholderLength;
    const size_t roomLeftByAfter = Room - std::min(text.size() - afterNumber, Room);
    std::u16string_view before = CutTextStart(text.substr(0, own), std::max(Room / 2, roomLeftByAfter));
    if (before.size() < own && PlaceholderAt(text, own - before.size() - 1))
        before.remove_prefix(1);
    std::u16string_view after = CutText(text.substr(afterNumber), Room - before.size());
    if (PlaceholderAt(text, afterNumber + after.size() - 1))
        after.remove_suffix(1);
    return std::u16string(before).append(text.substr(own, PlaceholderLength)).append(after);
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
    const auto keepStart = [&] { text.resize(CutText(text, ParagraphListFormat::MaxTextLength).size()); };
    if (format == ListNumberFormat::bullet)
        return keepStart();
    start = std::max(start, 1);
    text = WithoutDeeperLevels(text, level);
    const std::u16string ownNumber{u'%', static_cast<char16_t>(u'1' + level)};
    const size_t found = text.find(ownNumber);
    if (found == std::u16string::npos)
        return keepStart();

    text = TextAroundNumber(text, found);
    const size_t own = text.find(ownNumber);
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
