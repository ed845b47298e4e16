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

struct Candidate {
    uint32_t position;
    bool isRowEnd;
};

// Before each table, after each of its rows, and at the end.
std::vector<Candidate> FindCandidates(const TextModel& model)
{
    std::vector<Candidate> candidates;
    uint32_t end = 0;
    for (const TableRowRange& row : model.tableRows) {
        const TextSpan span = model.SpanOf(row);
        if (span.last <= end)
            continue;
        if (span.first > end + 1)
            candidates.push_back({span.first - 1, false});
        end = span.last;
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
            return LengthTo(end) <= LongBlock ? UpTo(end) : CutInsideParagraph();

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

    BlockSpan CutInsideParagraph() const
    {
        const std::u16string_view text = CutText(std::u16string_view(model_.text).substr(done_), LongBlock);
        const size_t lineBreak = text.rfind(ControlCode::LineBreak);
        if (lineBreak != std::u16string_view::npos && lineBreak >= LineBreakSearchEnd)
            return UpTo(done_ + static_cast<uint32_t>(lineBreak) + 1, BlockSpan::Ending::AtLineBreak);
        return UpTo(done_ + static_cast<uint32_t>(text.size()), BlockSpan::Ending::InsideText);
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
