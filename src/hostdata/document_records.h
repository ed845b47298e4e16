// The records that start a document, or the content of a text frame, and that follow its text blocks.
#pragma once

#include "foundation/host_info.h"
#include "hostdata/format_records.h"

namespace kvdocx {

// Section marks, columns, column breaks and the strings of lists count from this version on.
constexpr uint16_t HostVersion1500 = 1500;

enum class HostStyleKind : uint16_t { Other, Paragraph, Character };

// What a character style sets.
namespace StyleMask {
constexpr uint32_t Face = 0x1;
constexpr uint32_t Size = 0x2;
constexpr uint32_t Bold = 0x4;
constexpr uint32_t Italic = 0x8;
constexpr uint32_t Underline = 0x10;
constexpr uint32_t StrikeOut = 0x20;
constexpr uint32_t BaselineOffset = 0x40;
constexpr uint32_t Colour = 0x80;
constexpr uint32_t Background = 0x100;
constexpr uint32_t All = 0x1FF;
}  // namespace StyleMask

// How characters look, whether a run or a style says so.
struct HostCharacterFormat {
    FontRecord font;
    int16_t baselineOffset = 0;
    uint32_t colour = AutomaticTextColour;
    uint32_t background = NoBackgroundColour;
};

#pragma pack(push, 1)

struct HostDocumentHeader {
    uint16_t version = 0;
    uint16_t blockCount = 0;
    uint32_t firstBlockOffset = sizeof(HostDocumentHeader);
    uint16_t pageObjectCount = 0;
    uint32_t pageObjectOffset = 0;
};
static_assert(sizeof(HostDocumentHeader) == 14);

// Starts the properties record; the size counts what follows it.
struct HostPropertiesPrefix {
    uint32_t reserved = 0;
    uint32_t size = 0;
};
static_assert(sizeof(HostPropertiesPrefix) == 8);

struct HostDocumentProperties {
    uint16_t headerLength = sizeof(HostDocumentProperties);
    uint16_t reserved1 = 0;
    PageSetup page;  // a frame has its insets in the margins
    uint32_t background = NoPageColour;
    uint32_t reserved2 = 0;
    uint16_t titleSize = 0;
    uint16_t baseLocationSize = 0;
    uint16_t styleCount = 0;
    uint16_t frameBorderWidth = 0;
    int16_t stringCount = 0;  // none when negative
    uint32_t stringTableSize = 0;
    std::array<uint8_t, 6> reserved3{};
};
static_assert(sizeof(HostDocumentProperties) == 48);

// The name follows.
struct HostStyleRecord {
    uint32_t size = 0;
    HostStyleKind kind = HostStyleKind::Other;
    uint16_t isBuiltIn = 0;
    uint16_t basedOn = 0;
    HostFontEntry font;
    HostFontFaceEntry face;
    int16_t baselineOffset = 0;
    uint32_t colour = 0;
    uint32_t background = 0;
    HostParagraphFormat paragraph;
    HostListFormat list;
    uint16_t next = 0;  // 0 for the style itself
    uint16_t nameSize = 0;
    uint32_t mask = 0;
    uint32_t reserved1 = 0;
    uint16_t builtInNumber = 0;
    std::array<uint8_t, 16> reserved2{};
};
static_assert(sizeof(HostStyleRecord) == 274);

#pragma pack(pop)

}  // namespace kvdocx
