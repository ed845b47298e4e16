// A text block as it is stored: what block_builder.h writes and what imported_document.h interprets.
#pragma once

#include "hostdata/object_records.h"
#include "hostdata/text_block_records.h"
#include "support/binary.h"

#include <optional>

namespace kvdocx::test {

template <typename Header>
struct WithPayload {
    Header header;  // its payloadLength is filled in when it is written
    std::string payload;
};

struct RowRecord {
    std::vector<HostTableCell> cells;
    uint16_t rows = 1;  // among which the cells are divided
};

// An optional section is absent when it is empty.
struct BlockRecords {
    std::u16string text;
    std::optional<std::string> narrowText;  // is written in place of the text
    std::vector<HostCharRun> runs;
    std::vector<HostFontEntry> fonts;
    std::vector<HostParagraph> paragraphs;
    std::vector<HostParagraphFormat> paragraphFormats;
    std::vector<WithPayload<InlineObjectHeader>> inlineObjects;
    std::vector<RowRecord> rows;
    std::vector<HostCellFormat> cellFormats;
    std::vector<WithPayload<TaggedEntryHeader>> markers;

    std::vector<HostFontFaceEntry> faces;
    std::vector<HostCodePageSection> codePage;
    std::vector<HostListFormat> listFormats;
    std::vector<HostStyleReference> runStyles;
    std::vector<HostStyleReference> paragraphStyles;
    std::vector<RowRecord> nestedRows;
    std::vector<WithPayload<PositionedObjectHeader>> positionedObjects;
    std::vector<HostSectionMark> sectionMarks;
    std::vector<std::u16string> strings;

    // Of a block that the import wrote.
    static BlockRecords Read(Cursor& cursor);
    std::string Write() const;
};

uint16_t CountOf(const auto& table)
{
    return static_cast<uint16_t>(table.size());
}

template <typename Header>
std::string PackRecords(const std::vector<WithPayload<Header>>& records)
{
    std::string bytes;
    for (auto [header, payload] : records) {
        header.payloadLength = static_cast<uint32_t>(payload.size());
        bytes += Pack(header, payload);
    }
    return bytes;
}

std::string PackStrings(const std::vector<std::u16string>& strings);
std::vector<std::u16string> ReadStrings(Cursor& cursor, size_t count);

}  // namespace kvdocx::test
