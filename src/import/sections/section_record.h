// One section of the body: its page setup, and its headers and footers. Lengths are in twips.
#pragma once

#include "foundation/vocabulary/enum_values.h"
#include "hostdata/section_formats.h"
#include "import/text/text_block.h"

namespace kvdocx {

struct HeaderFooter {
    uint32_t part = 0;                 // its name in the SectionList; 0 for none
    std::unique_ptr<TextBlock> story;  // when this section read the part itself
    uint32_t link = 0;                 // otherwise the 1-based section that did
    bool sameAsPrevious = false;

    bool Exists() const { return story || link != 0; }
};

struct TextColumn {
    int32_t width = 0;
    int32_t spacing = 0;
};

struct SectionRecord {
    SectionType type = SectionType::nextPage;
    Orientation orientation = Orientation::portrait;
    // What a w:sectPr leaves out is as on a Letter page with margins of an inch.
    int32_t pageWidth = 17 * TwipsPerInch / 2;
    int32_t pageHeight = 11 * TwipsPerInch;
    int32_t leftMargin = TwipsPerInch;
    int32_t topMargin = TwipsPerInch;
    int32_t rightMargin = TwipsPerInch;
    int32_t bottomMargin = TwipsPerInch;
    int32_t headerDistance = TwipsPerInch / 2;
    int32_t footerDistance = TwipsPerInch / 2;

    bool equalColumns = true;
    bool lineBetweenColumns = false;
    int32_t columnCount = 1;
    int32_t columnSpacing = TwipsPerInch / 2;  // of equal columns
    std::vector<TextColumn> columns;           // of unequal width

    HostListKind pageNumberFormat = HostListKind::Arabic;
    std::optional<int32_t> pageNumberStart;

    bool titlePage = false;
    PerHeaderFooter<HeaderFooter> headersAndFooters;

    // Between the left and the right margin.
    int32_t TextWidth() const { return pageWidth - leftMargin - rightMargin; }
    // Of one column; 0 when the columns differ.
    int32_t ColumnWidth() const;
    PageSetup Page() const;

    // Makes the values as read into a page that can be laid out.
    void Normalize();
};

}  // namespace kvdocx
