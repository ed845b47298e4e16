#include "import/text/block_cutter.h"

#include "foundation/error.h"
#include "foundation/text.h"

namespace kvdocx {
namespace {

constexpr uint32_t UncutLength = 30'000;
constexpr uint32_t ShortBlock = 10'000;
constexpr uint32_t UsualBlock = 20'000;
constexpr uint32_t LongBlock = 60'000;
constexpr uint32_t LineBreakSearchEnd = 40'000;

// A block counts its runs in 16 bits, and an object put after its last run may need one more. With a bookmark at every
// character a block has two runs for each, so a long one can hold too many.
constexpr size_t MaxRuns = UINT16_MAX - 1;

// The last position that a block beginning after done can reach without holding more runs, or none when the rest of
// the story has no more. Runs begin at a position at most twice, a point marker's and then the text's, so it lies
// far beyond done.
std::optional<uint32_t> RunLimit(const TextModel& model, uint32_t done)
{
    // The first may begin before the block and reach into it.
    const std::span<const CharacterRun> runs = RunsOver(model.runs, {done + 1, UINT32_MAX});
    if (runs.size() <= MaxRuns)
        return std::nullopt;
    return runs[MaxRuns].first - 1;
}

// Each with the rows of the tables nested in it.
std::vector<TextSpan> OutermostRows(const TextModel& model)
{
    std::vector<TextSpan> rows;
    for (const TableRowRange& row : model.tableRows) {
        if (const TextSpan span = model.SpanOf(row); rows.empty() || span.last > rows.back().last)
            rows.push_back(span);
    }
    return rows;
}

// What no block may part: the table rows, and in a story that is never cut, such as a header, the paragraphs outside
// them too.
std::vector<TextSpan> WholePieces(const TextModel& model, StoryMode mode)
{
    std::vector<TextSpan> pieces = OutermostRows(model);
    if (mode != StoryMode::HeaderFooter)
        return pieces;
    const size_t rows = pieces.size();
    size_t row = 0;
    for (const ParagraphRange& paragraph : model.paragraphs) {
        while (row < rows && pieces[row].last < paragraph.first)
            ++row;
        if (row == rows || paragraph.last < pieces[row].first)
            pieces.push_back({paragraph.first, paragraph.last});
    }
    return pieces;
}

struct Dropping {
    std::vector<uint32_t> bookmarks;
    bool fits = true;  // once they are gone
};

// As few as it takes for the runs over the span to fit a block, the last first, or all there are when that is not
// enough. Dropping a bookmark between two runs alike saves two runs, since they merge, and any other saves one. Empty
// runs never stand side by side, so a bookmark's neighbours carry text and stay what they are when other bookmarks go.
Dropping BookmarksToDrop(const TextModel& model, TextSpan span)
{
    const std::span<const CharacterRun> runs = RunsOver(model.runs, span);
    if (runs.size() <= MaxRuns)
        return {};
    const auto isBookmark = [&](const CharacterRun& run) {
        return run.length == 0 && run.attributes.marker != 0 &&
               model.markerEntries[run.attributes.marker].header.kind == HostMarkerKind::Bookmark;
    };
    // Merging with a neighbour outside the span saves the span nothing more.
    const auto merges = [&](size_t i) {
        return i > 0 && i + 1 < runs.size() && runs[i - 1].attributes == runs[i + 1].attributes;
    };
    Dropping dropping;
    size_t excess = runs.size() - MaxRuns;
    for (const bool merging : {true, false}) {
        for (size_t i = runs.size(); i-- > 0 && excess > 0;) {
            if (isBookmark(runs[i]) && merges(i) == merging) {
                dropping.bookmarks.push_back(runs[i].attributes.marker);
                excess -= std::min(excess, merging ? size_t{2} : size_t{1});
            }
        }
    }
    dropping.fits = excess == 0;
    return dropping;
}

// Each row, and each paragraph of a header or footer, that alone has too many runs makes room for itself. A header or
// footer is one block, so where one of its own does, its bookmarks make room for all of it if they can, and what
// follows that paragraph or row stays too.
std::vector<uint32_t> FindBookmarksToDrop(const TextModel& model, StoryMode mode)
{
    std::vector<uint32_t> bookmarks;
    for (const TextSpan piece : WholePieces(model, mode))
        std::ranges::copy(BookmarksToDrop(model, piece).bookmarks, std::back_inserter(bookmarks));
    if (mode == StoryMode::HeaderFooter && !bookmarks.empty() && model.Length() <= HostTextBlock::MaxLength + 1) {
        if (Dropping whole = BookmarksToDrop(model, {1, UINT32_MAX}); whole.fits)
            return std::move(whole.bookmarks);
    }
    return bookmarks;
}

struct Candidate {
    uint32_t position;
    bool isRowEnd;
};

// Before each table, after each of its rows, and at the end.
std::vector<Candidate> FindCandidates(const TextModel& model)
{
    std::vector<Candidate> candidates;
    uint32_t end = 0;
    for (const TextSpan& row : OutermostRows(model)) {
        if (row.first > end + 1)
            candidates.push_back({row.first - 1, false});
        end = row.last;
        candidates.push_back({end, true});
    }
    if (!candidates.empty() && end + 1 == model.Length())
        candidates.back().position = model.Length();
    else
        candidates.push_back({model.Length(), false});
    return candidates;
}

class BlockCutter {
public:
    explicit BlockCutter(const TextModel& model) : model_(model), candidates_(FindCandidates(model)) {}

    std::vector<BlockSpan> Cut()
    {
        std::vector<BlockSpan> blocks;
        // A terminator that is left alone needs no block, unless a bookmark stands before it.
        while (done_ == 0 || model_.runs.back().End() > done_ + 1 || model_.runs.back().first == done_ + 1) {
            blocks.push_back(FitRuns(model_.Length() - done_ <= UncutLength ? UpTo(model_.Length()) : NextBlock()));
            done_ = blocks.back().last;
            while (next_ < candidates_.size() && candidates_[next_].position <= done_)
                ++next_;
        }
        return blocks;
    }

private:
    BlockSpan UpTo(uint32_t last, BlockSpan::Ending ending = {}) const { return {{done_ + 1, last}, ending}; }
    uint32_t LengthTo(uint32_t position) const { return position - done_; }
    bool Fits(uint32_t position) const
    {
        return LengthTo(std::min(position, model_.Length() - 1)) <= HostTextBlock::MaxLength;
    }

    // A cut for the runs' sake may lie inside a paragraph, but not inside a table row.
    BlockSpan FitRuns(BlockSpan span) const
    {
        const std::optional<uint32_t> limit = RunLimit(model_, done_);
        if (!limit || span.last <= *limit)
            return span;
        if (*limit <= done_ + 1 || IsInsideRow(*limit))
            RaiseError(ResultCode::InternalFailure);
        const std::u16string_view text = CutText(std::u16string_view(model_.text).substr(done_), LengthTo(*limit));
        const uint32_t last = done_ + static_cast<uint32_t>(text.size());
        return UpTo(last, text.back() == ControlCode::ParagraphMark ? BlockSpan::Ending::AtParagraphEnd
                                                                    : BlockSpan::Ending::InsideText);
    }

    bool IsInsideRow(uint32_t position) const
    {
        return std::ranges::any_of(model_.tableRows, [&](const TableRowRange& row) {
            const TextSpan span = model_.SpanOf(row);
            return span.first <= position && position < span.last;
        });
    }

    BlockSpan NextBlock() const
    {
        size_t index = next_;
        while (LengthTo(candidates_[index].position) < ShortBlock)
            ++index;
        const Candidate candidate = candidates_[index];
        if (LengthTo(candidate.position) <= UsualBlock)
            return UpTo(candidate.position);
        if (index != next_)
            return UpTo(candidates_[index - 1].position);
        if (!candidate.isRowEnd)
            return CutAtParagraph(candidate.position);
        if (!Fits(candidate.position))
            RaiseError(ResultCode::InternalFailure);
        return UpTo(candidate.position);
    }

    BlockSpan CutAtParagraph(uint32_t candidate) const
    {
        const auto paragraphs = InSpan(model_.paragraphs, {done_ + 1, candidate}, &ParagraphRange::last);
        if (const uint32_t end = paragraphs.front().last; LengthTo(end) > UsualBlock)
            return LengthTo(end) <= LongBlock ? UpTo(end) : CutInsideParagraph(end);

        uint32_t previous = 0;
        std::optional<uint32_t> best;
        for (const ParagraphRange& paragraph : paragraphs) {
            if (paragraph.last == candidate && Fits(candidate))
                return UpTo(candidate);
            if (LengthTo(paragraph.last) >= LongBlock)
                break;
            previous = paragraph.last;
            if (!IsInsideMarker(paragraph.last))
                best = paragraph.last;
            if (best && LengthTo(*best) >= UsualBlock)
                break;
        }
        return UpTo(best.value_or(previous));
    }

    // A cut inside the text keeps LongBlock characters and adds a mark after them. Where only the paragraph's own mark
    // would be left, the paragraph keeps it instead: that mark alone would begin the next block as an empty paragraph,
    // and the first block, read back, would be cut the same way again on every round trip.
    BlockSpan CutInsideParagraph(uint32_t paragraphEnd) const
    {
        const std::u16string_view text = CutText(std::u16string_view(model_.text).substr(done_), LongBlock);
        const size_t lineBreak = text.rfind(ControlCode::LineBreak);
        if (lineBreak != std::u16string_view::npos && lineBreak >= LineBreakSearchEnd)
            return UpTo(done_ + static_cast<uint32_t>(lineBreak) + 1, BlockSpan::Ending::AtLineBreak);
        const uint32_t last = done_ + static_cast<uint32_t>(text.size());
        return last + 1 == paragraphEnd ? UpTo(paragraphEnd) : UpTo(last, BlockSpan::Ending::InsideText);
    }

    // No run covers the terminator, so a position there lies in no marker.
    bool IsInsideMarker(uint32_t position) const
    {
        const auto run = std::ranges::upper_bound(model_.runs, position, {}, &CharacterRun::End);
        return run != model_.runs.end() && run->attributes.marker != 0;
    }

    const TextModel& model_;
    std::vector<Candidate> candidates_;
    size_t next_ = 0;    // the first candidate after what is done
    uint32_t done_ = 0;  // characters
};

}  // namespace

std::vector<BlockSpan> CutStory(const TextModel& model)
{
    return BlockCutter(model).Cut();
}

void DropBookmarksToFit(TextModel& model, StoryMode mode)
{
    const std::vector<uint32_t> bookmarks = FindBookmarksToDrop(model, mode);
    for (const uint32_t marker : bookmarks)
        model.markerEntries.Remove(marker);
    // Their runs go, and the runs on each side of them merge.
    if (!bookmarks.empty())
        model.RemoveEmptyRuns();
}

BlockSpan Truncate(const TextModel& model)
{
    const std::optional<uint32_t> runLimit = RunLimit(model, 0);
    uint32_t cut = std::min(HostTextBlock::MaxLength, runLimit.value_or(UINT32_MAX));
    if (!runLimit && model.Length() <= cut + 1)
        return {{1, model.Length()}};
    const auto row =
        std::ranges::find_if(model.tableRows, [&](const TableRowRange& r) { return model.SpanOf(r).last > cut; });
    if (row != model.tableRows.end())
        cut = std::min(cut, model.SpanOf(*row).first - 1);
    const auto paragraphs = InSpan(model.paragraphs, {1, cut}, &ParagraphRange::last);
    return {{1, paragraphs.empty() ? 0 : paragraphs.back().last}};
}

}  // namespace kvdocx
