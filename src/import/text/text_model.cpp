/*
 * Keeps a story's runs and paragraphs in step with its text while it is built, rearranged and
 * tidied. Text is appended first; AddRun and AddParagraph then close what has come since the last
 * committed run or paragraph. MoveParagraphs cuts the tail off the text and its lists and appends
 * the wanted pieces again at their new positions. RemoveEmptyRuns also drops runs whose marker
 * entry is gone, and RenumberMarkers rebuilds the entries from the runs that are left.
 */
#include "import/text/text_model.h"

#include <optional>
#include <utility>

namespace kvdocx {
namespace {

// Takes the records from the given position on out of a list that is in text order.
template <typename Record>
std::vector<Record> CutTail(std::vector<Record>& records, uint32_t start, auto position)
{
    const auto first = std::ranges::lower_bound(records, start, {}, position);
    std::vector<Record> tail(std::make_move_iterator(first), std::make_move_iterator(records.end()));
    records.erase(first, records.end());
    return tail;
}

template <typename Record>
void AppendMoved(std::vector<Record>& records, const std::vector<Record>& tail, TextSpan piece, uint32_t target)
{
    for (const Record& record : InSpan(tail, piece, &Record::position))
        records.emplace_back(record).position += target - piece.first;
}

void AppendMovedParagraphs(std::vector<ParagraphRange>& paragraphs, std::span<const ParagraphRange> tail,
                           TextSpan piece, uint32_t target)
{
    for (ParagraphRange paragraph : InSpan(tail, piece, &ParagraphRange::first)) {
        // The difference wraps round when a piece moves towards the start, and the unsigned
        // addition brings it back: for a piece moved from 20 to 15, a first of 22 becomes 17.
        paragraph.first += target - piece.first;
        paragraph.last += target - piece.first;
        paragraphs.push_back(paragraph);
    }
}

// The position of its last character, or where it stands when it has none.
uint32_t LastPosition(const CharacterRun& run)
{
    return run.length == 0 ? run.first : run.End() - 1;
}

// The runs of no characters that stand at the position, such as those of bookmarks.
std::span<const CharacterRun> EmptyRunsAt(std::span<const CharacterRun> runs, uint32_t position)
{
    const auto first = std::ranges::lower_bound(runs, position, {}, LastPosition);
    const auto end = std::find_if(
        first, runs.end(), [position](const CharacterRun& run) { return run.length != 0 || run.first != position; });
    return {first, end};
}

// Where the text that the pieces leave out begins. Deleting text keeps the points at its start: only what lies
// after them goes.
class LeftOutText {
public:
    LeftOutText(uint32_t start, std::span<const TextSpan> pieces) : start_(start), pieces_(pieces.begin(), pieces.end())
    {
        std::ranges::sort(pieces_, {}, &TextSpan::first);
    }

    // Of the text left out right before the position.
    std::optional<uint32_t> StartBefore(uint32_t position) const
    {
        // With start 10 and pieces 10 to 14 and 20 to 24, position 20 gives 15, where the gap
        // begins; position 10 gives nothing, as no text is left out before it.
        const auto after = std::ranges::lower_bound(pieces_, position, {}, &TextSpan::first);
        const uint32_t first = after == pieces_.begin() ? start_ : std::prev(after)->last + 1;
        return first < position ? std::optional(first) : std::nullopt;
    }

private:
    uint32_t start_;
    std::vector<TextSpan> pieces_;  // in text order
};

}  // namespace

void ParagraphFormatRecord::ClearListAndBorders()
{
    list = {};
    paragraph.borders = {};
}

std::span<const CharacterRun> RunsOver(std::span<const CharacterRun> runs, TextSpan span)
{
    // Searching by last position keeps a run that begins before the span but reaches into it. With
    // runs 1 to 4, an empty one at 5, and 5 to 9, the span 3 to 4 yields the first run only, and
    // the span 5 to 6 the other two.
    return {std::ranges::lower_bound(runs, span.first, {}, LastPosition),
            std::ranges::upper_bound(runs, span.last, {}, &CharacterRun::first)};
}

std::vector<CharacterRun> RunsIn(std::span<const CharacterRun> runs, TextSpan span)
{
    std::vector<CharacterRun> result;
    for (const CharacterRun& run : RunsOver(runs, span)) {
        const uint32_t first = std::max(run.first, span.first);
        result.push_back({first, std::min(run.End(), span.last + 1) - first, run.attributes});
    }
    return result;
}

void TextModel::AddRun(const RunAttributes& attributes)
{
    AppendRun(attributes, Length() - CommittedRunLength());
}

void TextModel::AppendRun(const RunAttributes& attributes, uint32_t length)
{
    // Equal neighbours become one run, and the marker is part of the comparison. A run of length 0
    // vanishes into a predecessor with the same attributes.
    if (!runs.empty() && runs.back().attributes == attributes)
        runs.back().length += length;
    else
        runs.push_back({CommittedRunLength() + 1, length, attributes});
}

void TextModel::AddParagraph(const ParagraphFormatRecord& format, uint16_t styleNumber, uint32_t section)
{
    // The paragraph ends at the current length, so its mark must already be in the text.
    paragraphs.push_back(
        {CommittedParagraphLength() + 1, Length(), paragraphFormats.FindOrAdd(format), styleNumber, section});
}

void TextModel::RemoveMarker(uint32_t id)
{
    markerEntries.Remove(id);
    if (!runs.empty() && runs.back().attributes.marker == id)
        runs.pop_back();
}

void TextModel::MoveParagraphs(uint32_t start, std::span<const TextSpan> pieces)
{
    const std::u16string oldText = text.substr(start - 1);
    const TextSpan end{Length() + 1, Length() + 1};  // bookmarks and anchors may stand after the text
    const auto oldParagraphs = CutTail(paragraphs, start, &ParagraphRange::first);
    // Found by its last position, a run that crosses the start goes into the tail whole; the part
    // before the start is put back below, ahead of the pieces.
    const auto oldRuns = CutTail(runs, start, LastPosition);
    const auto oldPictures = CutTail(pictures, start, &PictureRecord::position);
    const auto oldAnchors = CutTail(anchors, start, &AnchorRecord::position);
    text.resize(start - 1);

    const auto appendRuns = [&](TextSpan piece) {
        for (const CharacterRun& run : RunsIn(oldRuns, piece))
            AppendRun(run.attributes, run.length);
    };
    const LeftOutText leftOut(start, pieces);
    const auto appendPointsBefore = [&](uint32_t position) {
        if (const auto first = leftOut.StartBefore(position))
            for (const CharacterRun& run : EmptyRunsAt(oldRuns, *first))
                AppendRun(run.attributes, 0);
    };
    appendRuns({1, start - 1});
    for (const TextSpan piece : pieces) {
        appendPointsBefore(piece.first);
        // Read before the text grows, so that the records of the piece count from its first new
        // character.
        const uint32_t target = Length() + 1;
        text.append(oldText, piece.first - start, piece.last - piece.first + 1);
        AppendMovedParagraphs(paragraphs, oldParagraphs, piece, target);
        appendRuns(piece);
        AppendMoved(pictures, oldPictures, piece, target);
        AppendMoved(anchors, oldAnchors, piece, target);
    }
    appendPointsBefore(end.first);
    appendRuns(end);
    AppendMoved(anchors, oldAnchors, end, Length() + 1);
}

void TextModel::RemoveEmptyRuns()
{
    // The runs are appended afresh, so that equal text runs can merge once an empty run between
    // them is dropped. Neighbouring empty runs with markers 0, 3 and 4 leave 3: it replaces the
    // unmarked one, and 4 then finds a marked one in place.
    for (const CharacterRun& run : std::exchange(runs, {})) {
        const uint32_t marker = run.attributes.marker;
        if (marker != 0 && !markerEntries.Contains(marker))
            continue;
        if (run.length != 0 || !LastRunIsEmpty())
            AppendRun(run.attributes, run.length);
        else if (marker != 0 && runs.back().attributes.marker == 0)
            runs.back() = run;
    }
}

void TextModel::RenumberMarkers()
{
    const TaggedList entries = std::exchange(markerEntries, {});
    uint32_t previous = 0;
    uint32_t renumbered = 0;
    for (CharacterRun& run : runs) {
        uint32_t& marker = run.attributes.marker;
        if (marker == 0)
            continue;
        // The old number is remembered, and runs without a marker do not reset it. Old markers 5,
        // 0, 5, 2, 5 become 1, 0, 1, 2, 3, the entry of 5 being added twice.
        if (marker != std::exchange(previous, marker))
            renumbered = markerEntries.Add(entries[marker]);
        marker = renumbered;
    }
}

}  // namespace kvdocx
