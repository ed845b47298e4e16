#include "import/numbering/list_records.h"

#include "foundation/narrow.h"
#include "foundation/text.h"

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

// A level's text as one scan reads it: "%" and a digit 1-9 are the number of that level, any other "%" is text. The
// numbers of deeper levels are left out, which may bring a "%" and a digit together that are no number:
//   the first level, "%%22%1"  ->  "%2%1": its own number at 2, and no higher level's before it
struct LevelText {
    std::u16string text;
    std::optional<size_t> own;     // where the level's own number begins
    std::optional<size_t> higher;  // where the last number of a higher level before it begins
    std::optional<size_t> next;    // where the first number after it begins

    LevelText(std::u16string_view source, int32_t level)
    {
        for (size_t index = 0; index < source.size(); ++index) {
            const std::optional<int32_t> number = PlaceholderAt(source, index);
            if (!number) {
                text += source[index];
                continue;
            }
            if (*number > level) {
                ++index;
                continue;
            }
            if (own)
                next = next.value_or(text.size());
            else
                (*number == level ? own : higher) = text.size();
            text.append(source.substr(index++, PlaceholderLength));
        }
    }

    // Numbers cut off are forgotten; without its own number a level shows no other.
    void Keep(size_t first, size_t last)
    {
        const auto kept = [&](std::optional<size_t> at) {
            return at && *at >= first && *at + PlaceholderLength <= last ? std::optional(*at - first) : std::nullopt;
        };
        text = text.substr(first, last - first);
        own = kept(own);
        higher = own ? kept(higher) : std::nullopt;
        next = own ? kept(next) : std::nullopt;
    }
};

// A character outside the basic plane takes two units.
size_t FirstCharacterLength(std::u16string_view text)
{
    return text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2
                                                                                  : std::min<size_t>(text.size(), 1);
}

// Of text that holds further numbers the host can show one character at most.
std::u16string_view SuffixOf(const LevelText& level)
{
    const size_t afterNumber = *level.own + PlaceholderLength;
    const std::u16string_view after = std::u16string_view(level.text).substr(afterNumber);
    return level.next ? after.substr(0, std::min(*level.next - afterNumber, FirstCharacterLength(after))) : after;
}

// Where no number is shown the text keeps its start, without half of a placeholder at its end.
void KeepStart(LevelText& level)
{
    size_t last = CutText(level.text, ParagraphListFormat::MaxTextLength).size();
    if (last < level.text.size() && PlaceholderAt(level.text, last - 1))
        --last;
    level.Keep(0, last);
}

// A level text beyond the limit keeps what lies nearest its number: the text before the number keeps its end and the
// text after it its start. Each side has half of the room, and what one side does not need goes to the other. A
// placeholder stays whole or goes, since half of one would be ordinary text.
//   300 letters, "%1."  ->  the last 252 letters, "%1."
//   300 letters, "%1", 300 letters  ->  the last 126 letters before the number, the first 127 after it
void KeepAroundNumber(LevelText& level)
{
    constexpr size_t Room = ParagraphListFormat::MaxTextLength - PlaceholderLength;
    const std::u16string_view text = level.text;
    const size_t own = *level.own;
    const size_t afterNumber = own + PlaceholderLength;
    const size_t roomLeftByAfter = Room - std::min(text.size() - afterNumber, Room);
    std::u16string_view before = CutTextStart(text.substr(0, own), std::max(Room / 2, roomLeftByAfter));
    if (before.size() < own && PlaceholderAt(text, own - before.size() - 1))
        before.remove_prefix(1);
    std::u16string_view after = CutText(text.substr(afterNumber), Room - before.size());
    if (PlaceholderAt(text, afterNumber + after.size() - 1))
        after.remove_suffix(1);
    level.Keep(own - before.size(), afterNumber + after.size());
}

// The host's one character is one unit, which half of a surrogate pair is not.
char16_t SingleCharacter(char16_t character)
{
    return IsHighSurrogate(character) || IsLowSurrogate(character) ? u'\0' : character;
}

uint16_t StringOf(std::u16string_view text, StringPool& strings)
{
    return text.size() > 1 ? CheckedCount<uint16_t>(strings.Add(text)) : 0;
}

}  // namespace

NumberAffix NumberAffix::Before(std::u16string_view text, StringPool& strings)
{
    return {text.empty() ? u'\0' : SingleCharacter(text.back()), StringOf(text, strings)};
}

NumberAffix NumberAffix::After(std::u16string_view text, StringPool& strings)
{
    return {text.empty() ? u'\0' : SingleCharacter(text.front()), StringOf(text, strings)};
}

void ListLevelRecord::EndLevel(int32_t level, StringPool& strings)
{
    if (format == ListNumberFormat::bullet) {
        text.resize(CutText(text, ParagraphListFormat::MaxTextLength).size());
        return;
    }
    start = std::max(start, 1);
    LevelText scanned(text, level);
    // A level of format none puts its text into the story, from its start.
    if (scanned.own && ShownFormat() != ListNumberFormat::none)
        KeepAroundNumber(scanned);
    else
        KeepStart(scanned);

    ownPlaceholder = scanned.own;
    showsHigherLevels = scanned.higher.has_value();
    if (ownPlaceholder) {
        if (!showsHigherLevels)
            prefix = NumberAffix::Before(std::u16string_view(scanned.text).substr(0, *ownPlaceholder), strings);
        suffix = NumberAffix::After(SuffixOf(scanned), strings);
    }
    text = std::move(scanned.text);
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
