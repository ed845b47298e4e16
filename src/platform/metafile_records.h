// The records of a Windows metafile ([MS-WMF]), and a writer that lays them out. Sizes are in 16-bit words.
#pragma once

#include "platform/byte_writer.h"

#include <algorithm>

namespace kvdocx::platform {

enum class MetafileFunction : uint16_t {
    End = 0x0000,
    RealizePalette = 0x0035,
    CreatePalette = 0x00F7,
    SetMapMode = 0x0103,
    SetStretchBltMode = 0x0107,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SelectPalette = 0x0234,
    Rectangle = 0x041B,
    Escape = 0x0626,
    StretchDib = 0x0F43,
};

enum class MetafileType : uint16_t { Memory = 1, Disk = 2 };
enum class MetafileVersion : uint16_t { WithoutDibs = 0x100, WithDibs = 0x300 };

constexpr size_t MetafileWord = sizeof(uint16_t);

#pragma pack(push, 1)

struct MetafileHeader {
    MetafileType type = MetafileType::Memory;
    uint16_t headerSize = sizeof(MetafileHeader) / MetafileWord;
    MetafileVersion version = MetafileVersion::WithDibs;
    uint32_t size = sizeof(MetafileHeader) / MetafileWord;
    uint16_t objectCount = 0;
    uint32_t largestRecord = 0;
    uint16_t reserved = 0;
};
static_assert(sizeof(MetafileHeader) == 18);

struct MetafileRecordHeader {
    uint32_t size = 0;
    MetafileFunction function = MetafileFunction::End;
};
static_assert(sizeof(MetafileRecordHeader) == 6);

struct MetafilePoint {
    int16_t y = 0;
    int16_t x = 0;
};
static_assert(sizeof(MetafilePoint) == 4);

#pragma pack(pop)

class MetafileWriter {
public:
    explicit MetafileWriter(ByteWriter& out) : out_(out) {}

    const MetafileHeader& Header() const { return header_; }

    // The parameters are stored records, or views of bytes.
    void Add(MetafileFunction function, auto... parameters)
    {
        const auto writeParameters = [&]([[maybe_unused]] ByteWriter& out) { (Put(out, parameters), ...); };
        const uint64_t bytes = sizeof(MetafileRecordHeader) + MeasureBytes(writeParameters);
        const size_t padding = bytes % MetafileWord;
        const auto size = static_cast<uint32_t>((bytes + padding) / MetafileWord);
        out_.Write(MetafileRecordHeader{size, function});
        writeParameters(out_);
        out_.WriteZeros(padding);

        header_.size += size;
        header_.largestRecord = std::max(uint32_t{header_.largestRecord}, size);
        if (function == MetafileFunction::CreatePalette)
            ++header_.objectCount;
    }

    void SetWindow(MetafilePoint extent)
    {
        Add(MetafileFunction::SetWindowOrg, MetafilePoint{});
        Add(MetafileFunction::SetWindowExt, extent);
    }

private:
    static void Put(ByteWriter& out, ByteView bytes) { out.WriteTable(bytes); }
    static void Put(ByteWriter& out, auto record) { out.Write(record); }

    ByteWriter& out_;
    MetafileHeader header_;
};

// The records that draw(MetafileWriter&) adds, between a header and an end record.
Bytes BuildMetafile(const auto& draw)
{
    // The pass that measures leaves the header for the pass that writes.
    MetafileHeader header;
    return BuildBytes([&](ByteWriter& out) {
        out.Write(header);
        MetafileWriter records(out);
        draw(records);
        records.Add(MetafileFunction::End);
        header = records.Header();
    });
}

}  // namespace kvdocx::platform
