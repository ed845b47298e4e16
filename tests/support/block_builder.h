// Host blocks built by hand, since a round trip hides mistakes made on both sides:
//
//     BlockBuilder(u"plain ").Text(u"bold\n", {.font = {.weight = 700}}).Format({.format = {.leftIndent = 720}})
//     DocumentParts{.blocks = {BlockBuilder(u"text")}, .title = u"Title"}
#pragma once

#include "hostdata/document_records.h"
#include "hostdata/section_formats.h"
#include "support/block_records.h"

#include <functional>

namespace kvdocx::test {

struct RunLook {
    std::u16string face = u"Arial";
    FontAttributes font;
    int16_t baselineOffset = 0;
    uint32_t colour = AutomaticTextColour;
    uint32_t background = NoBackgroundColour;
    uint16_t style = 0;
};

struct ParagraphLook {
    HostParagraphFormat format;
    ParagraphListFormat list;
    uint16_t style = 0;
};

class BlockBuilder {
public:
    static constexpr int32_t DefaultCellWidth = 2000;

    BlockBuilder() = default;
    explicit BlockBuilder(std::u16string_view text) { Text(text); }

    // One run. Each "\n" ends a paragraph; the end of the block ends the last one.
    BlockBuilder& Text(std::u16string_view text, const RunLook& look = {});
    // Of the open paragraph and those after it.
    BlockBuilder& Format(const ParagraphLook& look);
    // The strings that the lists' prefixes and suffixes count from 1.
    BlockBuilder& Strings(std::vector<std::u16string> strings);
    // The section of that 1-based number starts here.
    BlockBuilder& Section(uint16_t number);

    // The runs up to EndMarker carry it. Without an id, markers are numbered 1, 2, 3 ...
    BlockBuilder& BeginMarker(TaggedEntryHeader header, std::string payload = {});
    BlockBuilder& EndMarker();
    // One run under a hyperlink, a bookmark or a stored instruction.
    BlockBuilder& Marker(HostMarkerKind kind, std::u16string_view target, std::u16string_view text);

    // A row of one-paragraph cells.
    BlockBuilder& Row(const std::vector<std::u16string>& cells, const HostCellFormat& format = {});
    // Rows nest. EndCell ends the open paragraph, unless it is empty and directly follows a nested row.
    BlockBuilder& BeginRow(int32_t left = 0);
    BlockBuilder& BeginCell(int32_t width = DefaultCellWidth, const HostCellFormat& format = {});
    BlockBuilder& EndCell();
    BlockBuilder& EndRow();

    // With its object character.
    BlockBuilder& InlineObject(const InlineObjectHeader& header, std::string payload);
    // Without an anchor, it is anchored at the start of the open paragraph.
    BlockBuilder& PositionedObject(PositionedObjectHeader header, std::string payload);

    // Changes the finished records: for damaged blocks, narrow text and whatever else has no function here.
    BlockBuilder& Edit(std::function<void(BlockRecords&)> edit);

    std::string Build() const;

private:
    struct OpenRow {
        size_t index;
        int32_t nextLeft;
    };

    uint16_t NextPosition() const { return static_cast<uint16_t>(records_.text.size() + 1); }
    uint16_t ParagraphStart() const;
    void EndParagraph(uint16_t mark);
    BlockRecords Finish();

    BlockRecords records_;
    ParagraphLook paragraphLook_;
    TaggedEntryHeader marker_;
    std::vector<OpenRow> openRows_;
    uint16_t afterLastRow_ = 0;
    std::vector<std::function<void(BlockRecords&)>> edits_;
};

struct StyleParts {
    std::u16string name;
    HostStyleKind kind = HostStyleKind::Paragraph;
    uint16_t basedOn = 0;
    uint16_t next = 0;
    std::optional<uint16_t> builtInNumber;
    uint32_t mask = 0;
    RunLook run;
    ParagraphLook paragraph;
};

struct SectionParts {
    HostSectionFixedPart fixed;  // its length and contents are filled in
    std::optional<BlockBuilder> header;
    std::optional<BlockBuilder> firstPageHeader;
    std::optional<BlockBuilder> footer;
    std::optional<BlockBuilder> firstPageFooter;
    std::optional<HostColumnTrailer> columns;
    std::vector<uint32_t> columnWidths;
    std::vector<uint32_t> columnSpacings;
};

struct DocumentParts {
    std::vector<BlockBuilder> blocks{1};
    uint16_t version = HostVersion1500;
    std::vector<WithPayload<PageObjectHeader>> pageObjects;
    HostDocumentProperties properties;  // its sizes and counts are filled in
    std::u16string title;
    std::u16string baseLocation;
    std::vector<StyleParts> styles;
    std::vector<std::u16string> strings;
    std::vector<SectionParts> sections{1};
    // Changes the header once its sizes and counts are filled in: for damaged records.
    std::function<void(HostDocumentProperties&)> editProperties;
};

std::string BuildDocument(const DocumentParts& parts);

// The payloads of objects.
std::string FrameData(const DocumentParts& parts);
std::string PictureData(std::string_view extension, std::string_view file);
std::string LinkData(std::string_view ansiName, std::u16string_view name);
std::string OleData(std::string_view storage);  // as the host stores it

}  // namespace kvdocx::test
