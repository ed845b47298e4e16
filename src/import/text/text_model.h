// The working copy of one story before it is cut into host text blocks.
// Positions are 1-based and inclusive at both ends.
#pragma once

#include "hostdata/tagged_list.h"
#include "import/drawings/anchor_record.h"
#include "import/drawings/picture_record.h"
#include "import/text/format_list.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kvdocx {

struct ParagraphFormatRecord {
    HostParagraphFormat paragraph;
    ParagraphListFormat list;

    // What remains for a paragraph that only carries a block's terminator.
    void ClearListAndBorders();
};

struct ParagraphRange {
    uint32_t first = 0;
    uint32_t last = 0;  // the paragraph mark
    uint32_t formatIndex = 0;
    uint16_t styleNumber = 0;
    uint32_t section = 0;  // 1-based; 0 outside the body
};

struct RunAttributes {
    uint32_t formatIndex = 0;
    uint32_t colour = 0;
    uint32_t background = 0;
    int16_t baselineOffset = 0;
    uint16_t styleNumber = 0;
    uint32_t marker = 0;  // the hyperlink, bookmark, field or page number that the run belongs to

    bool operator==(const RunAttributes&) const = default;
};

struct CharacterRun {
    uint32_t first = 0;
    uint32_t length = 0;
    RunAttributes attributes;

    uint32_t End() const { return first + length; }
};

// A row is followed by the rows of the tables nested in it.
struct TableRowRange {
    uint32_t cellCount = 0;
    uint32_t firstCell = 0;
};

struct TableCellRange {
    uint32_t first = 0;
    uint32_t last = 0;
    int32_t left = 0;
    int32_t width = 0;
    uint32_t formatIndex = 0;
};

struct TextSpan {
    uint32_t first = 0;
    uint32_t last = 0;
};

// Of records in text order, those whose position lies in the span.
auto InSpan(auto& records, TextSpan span, auto position)
{
    return std::span(std::ranges::lower_bound(records, span.first, {}, position),
                     std::ranges::upper_bound(records, span.last, {}, position));
}

// The runs that a block of the span holds: those with a character in it, and the empty runs of point markers that
// stand in it.
std::span<const CharacterRun> RunsOver(std::span<const CharacterRun> runs, TextSpan span);
// Those runs, cut at its ends.
std::vector<CharacterRun> RunsIn(std::span<const CharacterRun> runs, TextSpan span);

// Runs and paragraphs cover the text without gaps. Formats and marker entries that edits leave unused stay here;
// a block takes only those that it refers to.
struct TextModel {
    std::u16string text;
    std::vector<ParagraphRange> paragraphs;
    std::vector<CharacterRun> runs;
    FormatList<ParagraphFormatRecord> paragraphFormats;
    FormatList<FontRecord> characterFormats;
    TaggedList markerEntries;
    std::vector<PictureRecord> pictures;  // in text order
    std::vector<AnchorRecord> anchors;    // in text order
    std::vector<TableRowRange> tableRows;
    std::vector<TableCellRange> tableCells;
    FormatList<HostCellFormat> cellFormats;

    uint32_t Length() const { return static_cast<uint32_t>(text.size()); }
    // The text up to the end of the last closed paragraph, and of the last closed run.
    uint32_t CommittedParagraphLength() const { return paragraphs.empty() ? 0 : paragraphs.back().last; }
    uint32_t CommittedRunLength() const { return runs.empty() ? 0 : runs.back().End() - 1; }
    // An empty run carries a marker that stands at one point, such as a bookmark.
    bool LastRunIsEmpty() const { return !runs.empty() && runs.back().length == 0; }
    TextSpan SpanOf(const TableRowRange& row) const
    {
        return {tableCells[row.firstCell].first, tableCells[row.firstCell + row.cellCount - 1].last};
    }

    // Close the run, or the paragraph, that ends at the end of the text.
    void AddRun(const RunAttributes& attributes);
    void AppendRun(const RunAttributes& attributes, uint32_t length);
    void AddParagraph(const ParagraphFormatRecord& format, uint16_t styleNumber, uint32_t section);

    // Of a bookmark. Its run goes at once when it is the last one, and otherwise with the other empty runs.
    void RemoveMarker(uint32_t id);

    // Replaces the text from the given position on with these pieces of it, each of whole paragraphs. What belongs
    // to the text moves with it, or goes with it; but a point where left-out text begins, such as a bookmark, stays
    // and moves with the text that followed it.
    void MoveParagraphs(uint32_t start, std::span<const TextSpan> pieces);

    // Of neighbouring empty runs one stays: the first that carries a marker, else the first.
    void RemoveEmptyRuns();
    // Numbers the markers 1, 2, 3 ... in text order and drops the entries that no run carries. Text without a marker
    // may part the runs of one, as when a link runs into a merged cell whose neighbours' text comes between: it stays
    // one marker. Runs parted by another marker get a number for each part; a part numbered beyond what a block
    // can hold keeps its text without the marker.
    void RenumberMarkers();
};

}  // namespace kvdocx
