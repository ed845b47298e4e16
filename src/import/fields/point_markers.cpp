/*
 * Places markers that stand at a point in the text and cover none of it: bookmarks and page
 * numbers. Each hangs on an empty run, so pending text is flushed first and the last run is then
 * checked, because two empty runs in a row would not both stay. Bookmarks are also remembered by
 * name, so that a form field can take its own away again.
 */
#include "import/fields/point_markers.h"

#include "foundation/narrow.h"
#include "hostdata/field_names.h"
#include "import/properties/host_paragraph_format.h"

namespace kvdocx {
namespace {

std::optional<HostListKind> ParsePageFieldFormat(std::u16string_view instruction)
{
    constexpr std::u16string_view Switch = u"\\* ";
    const size_t start = instruction.find(Switch);
    if (start == std::u16string_view::npos)
        return std::nullopt;
    // The format ends at the next space, so "\* roman \* MERGEFORMAT" gives "roman".
    std::u16string_view argument = TrimSpaces(instruction.substr(start + Switch.size()));
    return FindNumberFormat(TakeUntil(argument, u' '));
}

}  // namespace

void PointMarkers::OnBookmarkStart()
{
    const auto id = sax_.ReadInt(AttributeToken::id);
    const std::u16string name(sax_.ReadText(AttributeToken::name));
    // The check for a first bookmark runs first because it records the id and name. They count as
    // used even if the bookmark is then not placed.
    if (id && IsFirstBookmark(*id, name) && story_.currentMarker == 0 && !IsHiddenBookmarkName(name))
        PlaceBookmark(name);
}

// A bookmark whose id or name has come before counts only the first time.
bool PointMarkers::IsFirstBookmark(int32_t id, const std::u16string& name)
{
    // A repeated id is caught before the insertion, so the name that comes with it is not
    // recorded.
    if (name.empty() || bookmarkIds_.contains(id) || !bookmarkNames_.insert(name).second)
        return false;
    bookmarkIds_.insert(id);
    return true;
}

// Where the text ends, unless another marker stands there already.
void PointMarkers::PlaceBookmark(const std::u16string& name)
{
    TextModel& model = story_.model;
    text_.FlushRun();
    if (model.LastRunIsEmpty() && model.runs.back().attributes.marker != 0)
        return;
    const uint32_t marker = model.markerEntries.Add(HostMarkerKind::Bookmark, name);
    if (marker == 0)
        return;
    // The key is in lower case, so that removal by name ignores ASCII case.
    storyBookmarks_.emplace(ToLowerAscii(name), marker);
    if (model.LastRunIsEmpty())
        model.runs.back().attributes.marker = marker;
    else
        AddEmptyRun(marker);
}

void PointMarkers::RemoveBookmarkByName(std::u16string_view name)
{
    const auto [first, end] = storyBookmarks_.equal_range(ToLowerAscii(name));
    if (first == end)
        return;
    story_.model.RemoveMarker(first->second);
    // Forgotten at once, so that a second form field of the same name does not remove the marker
    // again.
    storyBookmarks_.erase(first);
}

bool PointMarkers::InsertPageNumber(std::u16string_view instruction)
{
    // Room for the marker is checked before anything changes; on false the caller can still keep
    // the field's result.
    if (story_.currentMarker != 0 || story_.mode != StoryMode::HeaderFooter || story_.model.markerEntries.IsFull())
        return false;
    text_.FlushRun();
    if (story_.model.LastRunIsEmpty())
        return false;

    // Applies only while the paragraph has no text of its own yet.
    if (working_.paragraph.frameAlign && story_.model.Length() == story_.model.CommittedParagraphLength())
        ApplyFrameAlignment(working_.pendingFormat.paragraph, *working_.paragraph.frameAlign);

    const HostListKind style = ParsePageFieldFormat(instruction).value_or(sections_.Current().pageNumberFormat);
    // Arabic numbers may start at 0, other styles at 1, so a start of 0 in Roman style becomes 1.
    // The upper end is capped at 65535 below.
    const int32_t lowest = style == HostListKind::Arabic ? 0 : 1;
    const int32_t start = std::max(sections_.At(0).pageNumberStart.value_or(1), lowest);
    AddEmptyRun(story_.model.markerEntries.Add(HostPageNumber{Saturate<uint16_t>(start), style}));
    return true;
}

void PointMarkers::AddEmptyRun(uint32_t marker)
{
    // The marker is set just for this flush, which puts it on a run without text. Callers must
    // have found currentMarker at 0, since it is not restored but cleared.
    story_.currentMarker = marker;
    text_.FlushRun(Flush::Forced);
    story_.currentMarker = 0;
}

}  // namespace kvdocx
