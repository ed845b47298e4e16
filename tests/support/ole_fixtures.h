// Storages of embedded objects, and the pictures that go into them.
#pragma once

#include "support/binary.h"

#include <array>

namespace kvdocx::test {

// A compound file with one stream, which is padded with zeros to 4096 bytes so that it needs no mini stream.
inline std::string StorageWith(std::u16string_view name, std::string stream)
{
    constexpr uint32_t None = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD;
    constexpr uint32_t SectorSize = 512, StreamSize = 4096;
    const auto entry = [](std::u16string_view title, uint8_t type, uint32_t child, uint32_t sector, uint32_t size) {
        const std::string stored = PackString(title);
        return Pack(stored, std::string(64 - stored.size(), '\0'), static_cast<uint16_t>(stored.size()), type,
                    uint8_t{1}, std::array{None, None, child}, std::string(36, '\0'), sector, uint64_t{size});
    };
    std::string header =
        Pack(uint64_t{0xE11AB1A1E011CFD0}, std::string(16, '\0'), std::array<uint16_t, 8>{0x3E, 3, 0xFFFE, 9, 6},
             std::array<uint32_t, 10>{0, 1, 1, 0, StreamSize, EndOfChain, 0, EndOfChain, 0, 0});
    std::string fat = Pack(std::array<uint32_t, 10>{FatSector, EndOfChain, 3, 4, 5, 6, 7, 8, 9, EndOfChain});
    std::string directory = entry(u"Root Entry", 5, 1, EndOfChain, 0) + entry(name, 2, None, 2, StreamSize);
    header.resize(SectorSize, '\xFF');
    fat.resize(SectorSize, '\xFF');
    directory.resize(SectorSize);
    stream.resize(StreamSize);
    return header + fat + directory + stream;
}

constexpr size_t MetafileHeaderSize = 18;
constexpr size_t MetafileRecordHeaderSize = 6;

// A metafile that draws one rectangle over its whole extent.
inline std::string RectangleMetafile(uint16_t width, uint16_t height)
{
    return Pack(std::array<uint16_t, 9>{1, 9, 0x300, 29, 0, 0, 7}, std::array<uint16_t, 5>{5, 0, 0x20B},
                std::array<uint16_t, 5>{5, 0, 0x20C, height, width},
                std::array<uint16_t, 7>{7, 0, 0x41B, height, width}, std::array<uint16_t, 3>{3});
}

// A metafile's records without the header and without anything behind the last one, where Wine's data cache leaves
// the rest of the presentation stream.
inline std::string RecordsOf(std::string_view metafile)
{
    Cursor cursor(metafile, MetafileHeaderSize);
    for (uint16_t function = 1; function != 0;) {
        const auto words = cursor.Read<uint32_t>();
        function = cursor.Read<uint16_t>();
        cursor.Take(words * sizeof(uint16_t) - MetafileRecordHeaderSize);
    }
    return std::string(metafile.substr(MetafileHeaderSize, metafile.size() - MetafileHeaderSize - cursor.Remaining()));
}

// What a metafile's StretchDIBits record holds: a bitmap's header, colours and pixels. Empty when it has none.
inline std::string BitmapIn(std::string_view metafile)
{
    constexpr uint16_t StretchDib = 0xF43;
    constexpr size_t ParametersSize = 22;
    for (Cursor cursor(metafile, MetafileHeaderSize); cursor.Remaining() > 0;) {
        const auto words = cursor.Read<uint32_t>();
        const auto function = cursor.Read<uint16_t>();
        const std::string_view parameters = cursor.Take(words * sizeof(uint16_t) - MetafileRecordHeaderSize);
        if (function == StretchDib)
            return std::string(parameters.substr(ParametersSize));
    }
    return {};
}

}  // namespace kvdocx::test
