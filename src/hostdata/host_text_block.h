// One piece of a story in the host's format: up to 65,534 characters and the tables that format them.
#pragma once

#include "hostdata/object_records.h"
#include "hostdata/text_block_records.h"
#include "platform/byte_writer.h"

namespace kvdocx {

// Tables are walked recursively, on the host's stack.
constexpr size_t MaxTableDepth = 256;

struct HostTable {
    HostTableHeader header;
    std::vector<HostTableCell> cells;  // row by row
};

using HostMarkerRecord = HostObjectRecord<TaggedEntryHeader>;

// An optional section is absent when its vector is empty.
struct HostTextBlock {
    // The last paragraph ends at the terminator, whose position must fit in 16 bits.
    static constexpr uint32_t MaxLength = UINT16_MAX - 1;

    std::u16string text;  // without the terminator
    std::vector<HostCharRun> runs;
    std::vector<FontRecord> fonts;
    std::vector<HostParagraph> paragraphs;
    std::vector<HostParagraphFormat> paragraphFormats;
    std::vector<InlineObjectRecord> inlineObjects;  // one for each object character
    std::vector<HostTable> tables;
    std::vector<HostCellFormat> cellFormats;
    std::vector<HostMarkerRecord> markers;

    std::vector<HostListFormat> listFormats;  // one for each paragraph format
    std::vector<HostStyleReference> runStyles;
    std::vector<HostStyleReference> paragraphStyles;
    std::vector<HostTable> nestedTables;  // only the host writes these
    std::vector<PositionedObjectRecord> positionedObjects;
    std::vector<HostSectionMark> sectionMarks;
    std::vector<std::u16string> strings;

    bool hasAnsiFaces = false;  // the faces are also written into the font entries

    void Write(ByteWriter& out) const;
};

// The block that stands for an empty story.
HostTextBlock DefaultTextBlock();

}  // namespace kvdocx
