/*
 * Emits each span that the cutter chose as a host block that stands by itself. The story is first
 * brought to its final runs and markers and then cut, and one BlockBuilder for each span copies
 * out what lies in it. Positions are recounted from the start of the block, and format indexes
 * from the formats that the block uses. The builders work on one shared model, to which they may
 * add paragraph formats.
 */
#include "import/text/block_emitter.h"

#include "foundation/narrow.h"
#include "import/text/block_cutter.h"

namespace kvdocx {
namespace {

// A story in one block keeps the order in which its formats were added.
enum class FormatOrder { AsAdded, FirstUse };

// The formats that the records use, with the records renumbered to match.
template <typename Format>
std::vector<Format> CompactFormats(const FormatList<Format>& all, auto& records, auto indexOf, FormatOrder order)
{
    // From the story's index to the block's. If the records use formats 7, 3 and 7, FirstUse keeps
    // 7, 3 and the records become 1, 2, 1; AsAdded sorts them to 3, 7 and the records become 2, 1,
    // 2.
    std::unordered_map<uint32_t, uint32_t> renumbered;
    std::vector<uint32_t> used;
    for (auto& record : records) {
        if (renumbered.try_emplace(std::invoke(indexOf, record)).second)
            used.push_back(std::invoke(indexOf, record));
    }
    if (order == FormatOrder::AsAdded)
        std::ranges::sort(used);

    std::vector<Format> formats;
    formats.reserve(used.size());
    for (const uint32_t index : used) {
        formats.push_back(all[index]);
        // Taken after the push, so the new indexes begin at 1 as they do in FormatList.
        renumbered[index] = CheckedCount<uint16_t>(formats.size());
    }
    for (auto& record : records)
        std::invoke(indexOf, record) = renumbered[std::invoke(indexOf, record)];
    return formats;
}

}  // namespace

// Serves for a single EmitBlock call, since that moves the block out.
class BlockEmitter::BlockBuilder {
public:
    BlockBuilder(const BlockEmitter& emitter, Story& story, BlockSpan span, FormatOrder order, bool last)
        : emitter_(emitter), story_(story), model_(story.model), span_(span), order_(order),
          hasTerminator_(span.last == model_.Length()), last_(last)
    {
    }

    TextBlock EmitBlock()
    {
        // The text has to come first: Terminator() is worked out from its length, and
        // WriteParagraphs depends on that.
        WriteText();
        WriteCharRuns();
        WriteParagraphs();
        WriteTables();
        for (const PictureRecord& picture : InSpan(model_.pictures, span_, &PictureRecord::position))
            block_.inlineObjects.push_back(emitter_.objects_.BuildInlineRecord(picture));
        return {std::move(block_), Anchors()};
    }

private:
    // Counts from 1: in a block that begins at 101, position 150 becomes 50.
    uint16_t InBlock(uint32_t position) const { return CheckedCount<uint16_t>(position - span_.first + 1); }
    uint16_t Terminator() const { return CheckedCount<uint16_t>(block_.text.size() + 1); }
    bool HasStyles() const { return emitter_.styles_.Count() != 0; }

    void WriteText()
    {
        // The terminator counts in the span but is not copied, so 101 to 200 gives 100 characters,
        // or 99 if 200 is the terminator. The empty span from 1 to 0 gives none.
        block_.text.assign(model_.text, span_.first - 1, span_.last + 1 - span_.first - (hasTerminator_ ? 1 : 0));
        // The break is the span's last character, so the mark takes its place and the length stays
        // the same.
        if (span_.ending == BlockSpan::Ending::AtLineBreak)
            block_.text.pop_back();
        if (span_.ending != BlockSpan::Ending::AtParagraphEnd)
            block_.text += ControlCode::ParagraphMark;
    }

    void WriteCharRuns()
    {
        std::vector<CharacterRun> runs = RunsIn(model_.runs, span_);
        // A span of nothing, or of the terminator alone, has no run to copy. It gets an empty one
        // that looks like the story's first but belongs to no marker.
        if (runs.empty()) {
            runs.push_back({span_.first, 0, model_.runs.front().attributes});
            runs.back().attributes.marker = 0;
        }
        // The added mark needs a run to cover it. A mark that replaces a line break is covered
        // already.
        if (span_.ending == BlockSpan::Ending::InsideText)
            ++runs.back().length;
        // The runs are copies, so renumbering them leaves the story's indexes as they are for the
        // blocks that follow.
        block_.fonts = CompactFormats(
            model_.characterFormats, runs, [](CharacterRun& run) -> uint32_t& { return run.attributes.formatIndex; },
            order_);
        block_.runs.reserve(runs.size());
        for (const CharacterRun& run : runs)
            WriteRun(run);
    }

    void WriteRun(const CharacterRun& run)
    {
        const RunAttributes& attributes = run.attributes;
        HostCharRun host{static_cast<uint16_t>(attributes.formatIndex), InBlock(run.first),
                         static_cast<uint16_t>(run.length), attributes.baselineOffset, attributes.colour};
        host.background = attributes.background;
        if (attributes.marker != 0) {
            host.markerId = CheckedCount<uint16_t>(attributes.marker);
            host.markerKind = model_.markerEntries[attributes.marker].header.kind;
            // Neighbouring runs of one marker share an entry. A marker that is cut between blocks
            // gets an entry in each, as every block starts with none.
            if (block_.markers.empty() || block_.markers.back().header.id != host.markerId)
                block_.markers.emplace_back(model_.markerEntries[attributes.marker]).header.id = host.markerId;
        }
        block_.runs.push_back(host);
        if (HasStyles())
            block_.runStyles.push_back({attributes.styleNumber});
    }

    // With positions in the block. Unless the block ends the story, one is added for its terminator.
    std::vector<ParagraphRange> Paragraphs()
    {
        std::vector<ParagraphRange> paragraphs;
        // The first paragraph that ends in the block or after it; it may have begun in an earlier
        // block.
        auto next = std::ranges::lower_bound(model_.paragraphs, span_.first, {}, &ParagraphRange::last);
        for (; next != model_.paragraphs.end() && next->first <= span_.last; ++next) {
            ParagraphRange& paragraph = paragraphs.emplace_back(*next);
            paragraph.first = InBlock(std::max(next->first, span_.first));
            // A paragraph that goes on in the next block ends here at the mark that WriteText put
            // last. If 1 to 70,000 is cut after 60,000 characters, this block has it as 1 to
            // 60,001 and the next as 1 to 10,000.
            paragraph.last = next->last <= span_.last ? InBlock(next->last) : Terminator() - 1;
        }
        // A header whose first paragraph alone is too long keeps that paragraph, empty.
        if (!hasTerminator_ && paragraphs.empty())
            paragraphs.push_back(FinalParagraph(*next, Borders::Kept));
        else if (!hasTerminator_)
            paragraphs.push_back(FinalParagraph(paragraphs.back(), Borders::Cleared));
        return paragraphs;
    }

    enum class Borders { Cleared, Kept };

    // Without a list number, which the terminator's paragraph never shows.
    ParagraphRange FinalParagraph(ParagraphRange paragraph, Borders borders)
    {
        ParagraphFormatRecord format = model_.paragraphFormats[paragraph.formatIndex];
        if (borders == Borders::Kept)
            format.list = {};
        else
            format.ClearListAndBorders();
        // The index must still be one of the story's here, because CompactFormats renumbers this
        // paragraph together with the others later.
        paragraph.formatIndex = model_.paragraphFormats.FindOrAdd(format);
        paragraph.first = paragraph.last = Terminator();
        // The section comes from the paragraph that holds the first position after the block,
        // which is the same paragraph when the cut lies inside one.
        paragraph.section = std::ranges::upper_bound(model_.paragraphs, span_.last, {}, &ParagraphRange::last)->section;
        return paragraph;
    }

    // The list formats take their strings into the block's own pool.
    void WriteParagraphFormats(std::vector<ParagraphRange>& paragraphs)
    {
        StringPool strings;
        for (const ParagraphFormatRecord& format :
             CompactFormats(model_.paragraphFormats, paragraphs, &ParagraphRange::formatIndex, order_)) {
            block_.paragraphFormats.push_back(format.paragraph);
            if (story_.hasListFormats)
                block_.listFormats.push_back({MoveListStrings(format.list, emitter_.listStrings_, strings)});
        }
        block_.strings = strings.Strings();
    }

    void WriteParagraphs()
    {
        std::vector<ParagraphRange> paragraphs = Paragraphs();
        // Has to precede the loop, which writes the indexes that this call renumbers.
        WriteParagraphFormats(paragraphs);
        for (const ParagraphRange& paragraph : paragraphs) {
            const HostParagraph host{static_cast<uint16_t>(paragraph.formatIndex),
                                     static_cast<uint16_t>(paragraph.first), static_cast<uint16_t>(paragraph.last)};
            block_.paragraphs.push_back(host);
            if (HasStyles())
                block_.paragraphStyles.push_back({paragraph.styleNumber});
            if (paragraph.section != 0)
                ExtendSectionMarks(CheckedCount<uint16_t>(paragraph.section), host);
        }
    }

    void ExtendSectionMarks(uint16_t section, HostParagraph paragraph)
    {
        // Paragraphs 1 to 40 and 41 to 90 of one section give a single mark from 1 to 90.
        if (block_.sectionMarks.empty() || block_.sectionMarks.back().section != section)
            block_.sectionMarks.push_back({section, paragraph.first});
        block_.sectionMarks.back().last = paragraph.last;
    }

    void WriteTables()
    {
        // Looking at where a row begins is enough, since the cutter never parts a row.
        const auto rows =
            InSpan(model_.tableRows, span_, [this](const TableRowRange& row) { return model_.SpanOf(row).first; });
        std::vector<TableCellRange> cells;
        for (const TableRowRange& row : rows)
            std::ranges::copy(std::span(model_.tableCells).subspan(row.firstCell, row.cellCount),
                              std::back_inserter(cells));
        block_.cellFormats = CompactFormats(model_.cellFormats, cells, &TableCellRange::formatIndex, order_);

        // Runs on from row to row: after a row of 3 cells, a row of 2 takes the fourth and fifth.
        auto cell = cells.begin();
        for (const TableRowRange& row : rows) {
            HostTable& table =
                block_.tables.emplace_back(HostTable{{.columns = CheckedCount<uint16_t>(row.cellCount)}});
            table.cells.reserve(row.cellCount);
            for (; table.cells.size() < row.cellCount; ++cell)
                table.cells.push_back({InBlock(cell->first), InBlock(cell->last), cell->left, cell->width,
                                       static_cast<uint16_t>(cell->formatIndex)});
        }
    }

    // A last block that has a terminator of its own takes over what is anchored in the story's.
    std::vector<AnchorRecord> Anchors() const
    {
        // In a story of 500 positions whose last block is 301 to 499, an anchor at 500 moves to
        // 200, just after the block's 199 characters.
        const bool takesRest = last_ && span_.last + 1 == model_.Length();
        const auto found =
            InSpan(model_.anchors, {span_.first, takesRest ? model_.Length() : span_.last}, &AnchorRecord::position);
        std::vector<AnchorRecord> anchors(found.begin(), found.end());
        for (AnchorRecord& anchor : anchors)
            anchor.position = InBlock(anchor.position);
        return anchors;
    }

    const BlockEmitter& emitter_;
    const Story& story_;
    // Not const, because FinalParagraph may add a format.
    TextModel& model_;
    BlockSpan span_;
    FormatOrder order_;
    bool hasTerminator_;
    bool last_;
    HostTextBlock block_;
};

std::vector<TextBlock> BlockEmitter::EmitBlocks(Story story)
{
    // Runs are merged and bookmarks dropped before the cut, because the cutter counts the runs
    // that remain.
    story.model.RemoveEmptyRuns();
    DropBookmarksToFit(story.model, story.mode);
    // Only now is it settled which markers stay, and WriteRun has to get their numbers into 16
    // bits.
    story.model.RenumberMarkers();
    const auto spans =
        story.mode == StoryMode::HeaderFooter ? std::vector{Truncate(story.model)} : CutStory(story.model);
    const FormatOrder order = spans.size() == 1 ? FormatOrder::AsAdded : FormatOrder::FirstUse;

    std::vector<TextBlock> blocks;
    blocks.reserve(spans.size());
    for (const BlockSpan& span : spans)
        blocks.push_back(BlockBuilder(*this, story, span, order, &span == &spans.back()).EmitBlock());
    return blocks;
}

}  // namespace kvdocx
