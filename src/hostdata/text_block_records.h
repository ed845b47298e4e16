// The records that say what lies where in a text block. Positions and indexes are 1-based.
#pragma once

#include "hostdata/format_records.h"

namespace kvdocx {

namespace ControlCode {
constexpr char16_t Terminator = 0;
constexpr char16_t Object = 1;
constexpr char16_t Tab = 9;
constexpr char16_t ParagraphMark = 10;
constexpr char16_t LineBreak = 11;
constexpr char16_t PageBreak = 12;
constexpr char16_t ColumnBreak = 14;
constexpr char16_t OtherSoftHyphen = 30;
constexpr char16_t SoftHyphen = 31;
}  // namespace ControlCode

enum class HostMarkerKind : uint8_t {
    None = 0,
    ExternalLink = 1,
    InternalLink = 2,
    PageNumber = 3,
    Bookmark = 4,
    Field = 7,
    StoredInstruction = 8,
};

// The optional sections of a block, in the order in which they follow its tables.
namespace HostTextFlags {
constexpr uint16_t FontFaces = 0x1;
constexpr uint16_t CodePage = 0x2;
constexpr uint16_t ListFormats = 0x4;
constexpr uint16_t RunStyles = 0x8;
constexpr uint16_t ParagraphStyles = 0x10;
constexpr uint16_t NestedTables = 0x20;
constexpr uint16_t PositionedObjects = 0x40;
constexpr uint16_t SectionMarks = 0x80;
constexpr uint16_t Strings = 0x100;
}  // namespace HostTextFlags

#pragma pack(push, 1)

struct HostTextHeader {
    uint16_t length = 0;                        // without the terminator
    uint16_t characterSize = sizeof(char16_t);  // any other value means text in a code page
};
static_assert(sizeof(HostTextHeader) == 4);

struct HostTableCounts {
    uint16_t runs = 0;
    uint16_t fonts = 0;
    uint16_t paragraphs = 0;
    uint16_t paragraphFormats = 0;
    uint16_t inlineObjects = 0;
    uint16_t tables = 0;
    uint16_t cellFormats = 0;
    uint16_t markers = 0;
    uint16_t flags = 0;
};
static_assert(sizeof(HostTableCounts) == 18);

struct HostCharRun {
    uint16_t formatIndex = 1;
    uint16_t first = 1;
    uint16_t length = 0;
    int16_t baselineOffset = 0;
    uint32_t colour = AutomaticTextColour;
    uint16_t markerId = 0;
    uint8_t reserved = 0;
    HostMarkerKind markerKind = HostMarkerKind::None;
    uint32_t background = NoBackgroundColour;
};
static_assert(sizeof(HostCharRun) == 20);

struct HostParagraph {
    uint16_t formatIndex = 1;
    uint16_t first = 1;
    uint16_t last = 1;  // the paragraph mark
};
static_assert(sizeof(HostParagraph) == 6);

struct HostTableHeader {
    uint16_t rows = 1;
    uint16_t columns = 0;
    std::array<uint8_t, 8> reserved{};
};
static_assert(sizeof(HostTableHeader) == 12);

struct HostTableCell {
    uint16_t first = 0;
    uint16_t last = 0;  // the mark of its last paragraph
    int32_t left = 0;
    int32_t width = 0;
    uint16_t formatIndex = 0;
    uint32_t reserved = 0;
};
static_assert(sizeof(HostTableCell) == 18);

// The value of a page-number marker.
struct HostPageNumber {
    uint16_t start = 0;
    HostListKind style = HostListKind::Unset;
};
static_assert(sizeof(HostPageNumber) == 4);

struct TaggedEntryHeader {
    uint16_t id = 0;
    HostMarkerKind kind = HostMarkerKind::None;
    std::array<uint8_t, 3> reserved{};
    HostPageNumber value;
    uint32_t payloadLength = 0;
};
static_assert(sizeof(TaggedEntryHeader) == 14);

struct HostCodePageSection {
    std::array<uint8_t, 16> reserved{};
    uint32_t codePage = 0;
};
static_assert(sizeof(HostCodePageSection) == 20);

struct HostStyleReference {
    uint16_t styleNumber = 0;  // 0 for none
    std::array<uint8_t, 16> reserved{};
};
static_assert(sizeof(HostStyleReference) == 18);

struct HostSectionMark {
    uint16_t section = 0;
    uint16_t first = 0;
    uint16_t last = 0;
    std::array<uint8_t, 16> reserved{};
};
static_assert(sizeof(HostSectionMark) == 22);

#pragma pack(pop)

}  // namespace kvdocx
