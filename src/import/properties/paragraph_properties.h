// The formatting of a paragraph, and what a w:pPr does to it. Lengths are in twips.
#pragma once

#include "hostdata/format_records.h"
#include "import/properties/border_set.h"
#include "import/properties/shading.h"

namespace kvdocx {

struct TabStop {
    TabStopKind kind;
    uint16_t position;

    bool operator==(const TabStop&) const = default;
};

// Sorted by position, with one stop at each.
using TabStops = std::vector<TabStop>;

// The net effect of a stream of paragraph properties.
struct ParagraphTokenStream {
    std::optional<int32_t> leftIndent;
    std::optional<int32_t> firstLineIndent;
    std::optional<int32_t> rightIndent;
    std::optional<int32_t> spaceBefore;
    std::optional<int32_t> spaceAfter;
    std::optional<int32_t> line;
    std::optional<LineRule> lineRule;
    std::optional<Justification> justification;
    std::optional<int32_t> numId;
    std::optional<int32_t> level;
    std::optional<bool> keepLines;
    std::optional<bool> keepNext;
    std::optional<bool> pageBreakBefore;
    std::optional<bool> widowControl;
    BorderTokens borders;
    ShadingTokens shading;
    TabStops tabStops;  // the clearing ones too

    // Ignores a bar, and a position that the host cannot hold.
    void AddTabStop(TabStopKind kind, int32_t position);
    void Append(const ParagraphTokenStream& later);
};

struct ParagraphProperties {
    uint32_t style = 0;
    int32_t leftIndent = 0;
    int32_t firstLineIndent = 0;
    int32_t rightIndent = 0;
    int32_t spaceBefore = 0;
    int32_t spaceAfter = 0;
    int32_t line = UnitsPerLine;
    LineRule lineRule = LineRule::auto_;
    Justification justification = Justification::left;
    int32_t numId = 0;
    int32_t level = 0;
    bool keepLines = false;
    bool keepNext = false;
    bool pageBreakBefore = false;
    bool widowControl = true;
    BorderSet borders;
    Shading shading;
    TabStops tabStops;
    std::optional<VmlAnchorAlign> frameAlign;

    bool operator==(const ParagraphProperties&) const = default;
    void ApplyTokens(const ParagraphTokenStream& tokens);
};

}  // namespace kvdocx
