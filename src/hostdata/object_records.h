// How pictures, links to pictures, embedded objects and text frames travel in a text block. Lengths are in twips.
#pragma once

#include "foundation/shared_buffer.h"
#include "hostdata/format_records.h"

namespace kvdocx {

enum class HostObjectKind : uint16_t {
    OldPicture = 0,
    Picture = 0x8000,
    OleObject = 0x8001,
    TextFrame = 0x8007,
    PageFrame = 0x8008,
};

namespace ObjectFlag {
constexpr uint16_t AlignLeft = 0x2;
constexpr uint16_t AlignRight = 0x4;
constexpr uint16_t AlignCentre = 0x8;
constexpr uint16_t AlignmentMask = 0xE;
constexpr uint16_t BehindText = 0x20;
constexpr uint16_t NoMove = 0x100;
constexpr uint16_t NoResize = 0x200;
constexpr uint16_t ShortTop = 0x1000;  // of a page frame
constexpr uint16_t OleObject = 0x4000;
constexpr uint16_t Hidden = 0x4000;  // the same bit, on a picture
}  // namespace ObjectFlag

enum class HostWrap : uint16_t { None = 0, TopAndBottom = 2, Around = 3 };

constexpr uint16_t FullScale = 100;

// Starts the id of the shape that the export writes for a page frame.
constexpr std::u16string_view IgnoredShapeId = u"_kv_ignore";

#pragma pack(push, 1)

struct InlineObjectHeader {
    HostObjectKind kind = HostObjectKind::Picture;
    uint16_t kindHigh = 0;
    uint16_t flags = 0;
    uint16_t scaleX = FullScale;
    uint16_t scaleY = FullScale;
    int16_t width = 0;
    int16_t height = 0;
    uint16_t uniformScale = 0;  // replaces the other two unless it is 0
    uint32_t payloadLength = 0;
};
static_assert(sizeof(InlineObjectHeader) == 20);

struct PositionedObjectHeader {
    uint32_t reserved1 = 0;
    HostObjectKind kind = HostObjectKind::Picture;
    HostWrap wrap = HostWrap::None;
    uint16_t anchor = 0;
    int32_t x = 0;  // x and y are those of the wrap distances' outer corner
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t scaleX = FullScale;
    uint16_t scaleY = FullScale;
    uint16_t flags = 0;
    HostSides<uint16_t> distances;
    std::array<uint8_t, 16> reserved2{};
    uint32_t payloadLength = 0;
};
static_assert(sizeof(PositionedObjectHeader) == 60);

struct PageObjectHeader {
    uint32_t reserved1 = 0;
    HostObjectKind kind = HostObjectKind::PageFrame;
    uint16_t reserved2 = 0;
    int16_t left = 0;
    uint32_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    uint16_t reserved3 = 0;
    uint16_t flags = 0;
    uint32_t payloadLength = 0;
    std::array<uint8_t, 10> reserved4{};
};
static_assert(sizeof(PageObjectHeader) == 36);

#pragma pack(pop)

template <typename Header>
struct HostObjectRecord {
    Header header;
    ByteView payload;
    SharedBuffer owner;  // of a payload that does not lie in the host's block

    static HostObjectRecord Owning(Header header, const SharedBuffer& payload)
    {
        header.payloadLength = static_cast<uint32_t>(payload.View().size());
        return {header, payload.View(), payload};
    }
};

using InlineObjectRecord = HostObjectRecord<InlineObjectHeader>;
using PositionedObjectRecord = HostObjectRecord<PositionedObjectHeader>;
using PageObjectRecord = HostObjectRecord<PageObjectHeader>;

template <typename Header>
std::vector<HostObjectRecord<Header>> ReadObjectRecords(ByteReader& reader, uint16_t count)
{
    std::vector<HostObjectRecord<Header>> records;
    while (records.size() < count) {
        const auto header = reader.Read<Header>();
        records.push_back({header, reader.ReadBytes(header.payloadLength)});
    }
    return records;
}

}  // namespace kvdocx
