// A host document block with every index resolved, for tests to look at:
//
//     EXPECT_EQ(document.text, u"one\ntwo\n");  // a body ends with an empty paragraph
//     EXPECT_EQ(document.paragraphs.at(1).format.leftIndent, 720);
//     EXPECT_TRUE(document.RunWith(u"two").font.IsBold());
//
// Reading an unsound block, or asking for what is not there, fails the test.
#pragma once

#include "hostdata/document_records.h"
#include "hostdata/section_formats.h"
#include "support/block_records.h"

namespace kvdocx::test {

// Positions are 1-based and count within the block, as they are stored. A style is a 1-based number, 0 for none.

struct ImportedRun : HostCharRun {
    std::u16string text;  // may hold paragraph marks
    std::u16string face;
    FontAttributes font;
    uint16_t style = 0;
};

struct ImportedParagraph : HostParagraph {
    std::u16string text;  // without its mark
    HostParagraphFormat format;
    ParagraphListFormat list;
    std::u16string listPrefix;  // the string, or else the character
    std::u16string listSuffix;
    uint16_t style = 0;
    uint16_t section = 0;  // 0 in a block without section marks
};

struct ImportedMarker : TaggedEntryHeader {
    std::string payload;
    std::u16string text;  // of the runs that carry it

    // The payload of a hyperlink or a bookmark.
    std::u16string Target() const { return Cursor(payload).ReadString(); }
};

struct ImportedCell : HostTableCell {
    std::u16string text;  // without its last mark
    HostCellFormat format;
};

using ImportedRow = std::vector<ImportedCell>;

struct ImportedDocument;

// Each function is for one kind of object.
struct ObjectPayload {
    std::string payload;

    std::string PictureExtension() const;
    std::string PictureFile() const;
    std::u16string LinkName() const;
    std::string OleStorage() const;
    ImportedDocument Frame() const;  // without sections
};

struct ImportedInlineObject : InlineObjectHeader, ObjectPayload {};
struct ImportedPositionedObject : PositionedObjectHeader, ObjectPayload {};

// The blocks of a story, one after the other.
struct ImportedStory {
    std::u16string text;  // "\n" between the blocks, and no mark at the end
    std::vector<ImportedRun> runs;
    std::vector<ImportedParagraph> paragraphs;
    std::vector<ImportedMarker> markers;
    std::vector<ImportedRow> rows;  // nested rows follow their outer row
    std::vector<ImportedInlineObject> inlineObjects;
    std::vector<ImportedPositionedObject> positionedObjects;
    std::vector<BlockRecords> blocks;

    // The first whose text holds that piece.
    ImportedRun RunWith(std::u16string_view piece) const;
    ImportedParagraph ParagraphWith(std::u16string_view piece) const;
    ImportedCell CellWith(std::u16string_view piece) const;

    void ReadBlock(Cursor& cursor);
};

struct ImportedStyle : HostStyleRecord {
    std::u16string name;
    std::u16string faceName;
};

struct ImportedSection : HostSectionFixedPart {
    PerHeaderFooter<std::optional<ImportedStory>> stories;
    std::optional<HostColumnTrailer> columns;
    std::vector<uint32_t> columnWidths;
    std::vector<uint32_t> columnSpacings;
};

struct ImportedDocument : ImportedStory {
    static ImportedDocument Read(std::string_view block);

    uint16_t version = 0;
    HostDocumentProperties properties;
    std::u16string title;
    std::u16string baseLocation;
    std::vector<ImportedStyle> styles;
    std::vector<std::u16string> strings;
    std::vector<ImportedSection> sections;

    ImportedStyle Style(std::u16string_view name) const;
    // Empty for 0.
    std::u16string StyleName(uint16_t number) const;
    ImportedStory Story(HeaderFooterKind kind, size_t sectionIndex = 0) const;
};

}  // namespace kvdocx::test
