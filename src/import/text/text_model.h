// The working copy of one story before it is cut into host text blocks.
// Positions are 1-based and inclusive at both ends.
#pragma once

#include "foundation/tagged_list.h"
#include "hostdata/text_block_records.h"
#include "import/drawings/anchor_record.h"
#include "import/drawings/picture_record.h"
#include "import/text/format_list.h"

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

// The hyperlink, bookmark, field or page number that a run belongs to.
struct Marker {
    uint16_t id = 0;
    HostMarkerKind kind = HostMarkerKind::None;

    explicit operator bool() const { return id != 0; }
    bool operator==(const Marker&) const = default;
};

struct RunAttributes {
    uint32_t formatIndex = 0;
    uint32_t colour = 0;
    uint32_t background = 0;
    int16_t baselineOffset = 0;
    uint16_t styleNumber = 0;
    Marker marker;

    bool operator==(const RunAttributes&) const = default;
};

struct CharacterRun {
    uint32_t first = 0;
    uint32_t length = 0;
    RunAttributes attributes;

    uint32_t End() const { return first + length; }
    uint32_t LastPosition() const { return length == 0 ? first : End() - 1; }
    bool SameAttributes(const CharacterRun& other) const { return attributes == other.attributes; }
};

// A row's own cells are followed by the cells of the tables nested in it, and the row by their rows.
struct TableRowRange {
    uint32_t cellCount = 0;
    uint32_t firstCell = 0;
    uint32_t endCell = 0;  // after the nested cells
};

struct TableCellRange {
    uint32_t first = 0;
    uint32_t last = 0;
    int32_t left = 0;
    int32_t width = 0;
    uint32_t formatIndex = 0;
};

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

    // Close the run, or the paragraph, that ends at the end of the text.
    void AddRun(const RunAttributes& attributes);
    void AddParagraph(const ParagraphFormatRecord& format, uint16_t styleNumber, uint32_t section);

    // Of neighbouring empty runs one stays: the first that carries a marker, else the first.
    void RemoveEmptyRuns();
    // Numbers the markers 1, 2, 3 ... in text order and drops the entries that no run carries.
    void RenumberMarkers();
};

}  // namespace kvdocx
