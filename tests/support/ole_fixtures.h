// Storages of embedded objects, and the pictures that go into them.
#pragma once

#include "support/binary.h"

#include <algorithm>
#include <array>

namespace kvdocx::test {

namespace compound_file {

constexpr uint32_t Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD;
constexpr uint32_t SectorSize = 512;
// A stream of this size or more lies in sectors of its own, not in the mini stream.
constexpr uint32_t MiniStreamCutoff = 4096;

#pragma pack(push, 1)

struct Header {
    uint64_t signature = 0xE11AB1A1E011CFD0;
    std::array<uint8_t, 16> classId{};
    uint16_t minorVersion = 0x3E;
    uint16_t majorVersion = 3;
    uint16_t byteOrder = 0xFFFE;  // little-endian
    uint16_t sectorShift = 9;
    uint16_t miniSectorShift = 6;
    std::array<uint16_t, 3> reserved{};
    uint32_t directorySectors = 0;  // not counted in version 3
    uint32_t fatSectors = 1;
    uint32_t firstDirectorySector = 1;
    uint32_t transaction = 0;
    uint32_t miniStreamCutoff = MiniStreamCutoff;
    uint32_t firstMiniFatSector = EndOfChain;
    uint32_t miniFatSectors = 0;
    uint32_t firstDifatSector = EndOfChain;
    uint32_t difatSectors = 0;
    uint32_t firstFatSector = 0;  // the first of the table's sectors that the header lists itself
};
static_assert(sizeof(Header) == 80);

enum class EntryType : uint8_t { Stream = 2, Root = 5 };

struct DirectoryEntry {
    std::array<char16_t, 32> name{};
    uint16_t nameSize = 0;  // in bytes, with the NUL
    EntryType type = EntryType::Stream;
    uint8_t colour = 1;  // black, which every tree of one node may be
    uint32_t left = Free;
    uint32_t right = Free;
    uint32_t child = Free;
    std::array<uint8_t, 36> classStateAndTimes{};
    uint32_t firstSector = EndOfChain;
    uint64_t size = 0;
};
static_assert(sizeof(DirectoryEntry) == 128);

#pragma pack(pop)

}  // namespace compound_file

// A compound file with one stream, which is padded with zeros so that it needs no mini stream. Sector 0 holds the
// allocation table, sector 1 the directory, and the stream follows from sector 2.
inline std::string StorageWith(std::u16string_view name, std::string stream)
{
    using namespace compound_file;
    constexpr uint32_t StreamStart = 2, StreamSectors = MiniStreamCutoff / SectorSize;
    const auto named = [](std::u16string_view title, EntryType type) {
        DirectoryEntry entry{.nameSize = static_cast<uint16_t>((title.size() + 1) * sizeof(char16_t)), .type = type};
        title.copy(entry.name.data(), entry.name.size() - 1);
        return entry;
    };
    DirectoryEntry root = named(u"Root Entry", EntryType::Root);
    root.child = 1;
    DirectoryEntry content = named(name, EntryType::Stream);
    content.firstSector = StreamStart;
    content.size = MiniStreamCutoff;

    std::vector<uint32_t> fat = {FatSector, EndOfChain};
    for (uint32_t sector = StreamStart + 1; sector != StreamStart + StreamSectors; ++sector)
        fat.push_back(sector);
    fat.push_back(EndOfChain);

    std::string header = Pack(Header());
    std::string table = Pack(fat);
    std::string directory = Pack(root, content);
    header.resize(SectorSize, '\xFF');
    table.resize(SectorSize, '\xFF');
    directory.resize(SectorSize);
    stream.resize(MiniStreamCutoff);
    return header + table + directory + stream;
}

// The clipboard formats and the aspects of a presentation stream.
enum class PresentationFormat : uint32_t { Metafile = 3, Bitmap = 8 };
enum class Aspect : uint32_t { Content = 1, Icon = 4 };

#pragma pack(push, 1)

struct PresentationHeader {
    int32_t clipboard = -1;  // a standard clipboard format follows
    PresentationFormat format = PresentationFormat::Metafile;
    uint32_t targetDeviceSize = 4;  // no target device
    Aspect aspect = Aspect::Content;
    int32_t index = -1;
    uint32_t advise = 0;
    uint32_t reserved = 0;
    uint32_t width = 100;
    uint32_t height = 100;
    uint32_t size = 0;
};
static_assert(sizeof(PresentationHeader) == 40);

struct BitmapInfoHeader {
    uint32_t size = sizeof(BitmapInfoHeader);
    int32_t width = 0;
    int32_t height = 0;  // negative for rows from the top down
    uint16_t planes = 1;
    uint16_t bits = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    std::array<int32_t, 2> pixelsPerMetre{};
    uint32_t colours = 0;  // 0 for all that the bits can tell apart
    uint32_t importantColours = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

#pragma pack(pop)

// What a stream such as "\2OlePres000" holds.
inline std::string PresentationStream(PresentationFormat format, std::string_view data, Aspect aspect = Aspect::Content)
{
    return Pack(PresentationHeader{.format = format, .aspect = aspect, .size = SizeOf(data)}, data);
}

// An object's storage with nothing but one presentation.
inline std::string StoragePresenting(PresentationFormat format, std::string_view data)
{
    return StorageWith(u"\2OlePres000", PresentationStream(format, data));
}

inline std::string BitmapHeader(int32_t width, int32_t height, uint16_t bits, uint32_t compression = 0,
                                uint32_t colours = 0)
{
    return Pack(BitmapInfoHeader{
        .width = width, .height = height, .bits = bits, .compression = compression, .colours = colours});
}

namespace windows_metafile {

#pragma pack(push, 1)

struct Header {
    uint16_t type = 1;         // in memory
    uint16_t headerWords = 9;  // its own size
    uint16_t version = 0x300;
    uint32_t words = 0;
    uint16_t objects = 0;
    uint32_t largestRecordWords = 0;
    uint16_t members = 0;
};
static_assert(sizeof(Header) == 18);

#pragma pack(pop)

// A record is its size in words, its function and its parameters.
constexpr size_t RecordHeaderSize = sizeof(uint32_t) + sizeof(uint16_t);

enum Function : uint16_t { End = 0, SetWindowOrg = 0x20B, SetWindowExt = 0x20C, Rectangle = 0x41B, StretchDib = 0xF43 };

}  // namespace windows_metafile

// A metafile that draws one rectangle over its whole extent. Parameters come last first: y before x, and the bottom
// right corner before the top left one.
inline std::string RectangleMetafile(uint16_t width, uint16_t height)
{
    using namespace windows_metafile;
    Header header;
    std::string records;
    const auto add = [&](Function function, std::vector<uint16_t> parameters) {
        const auto words =
            static_cast<uint32_t>((RecordHeaderSize + parameters.size() * sizeof(uint16_t)) / sizeof(uint16_t));
        header.largestRecordWords = std::max(header.largestRecordWords, words);
        records += Pack(words, function, parameters);
    };
    add(SetWindowOrg, {0, 0});
    add(SetWindowExt, {height, width});
    add(Rectangle, {height, width, 0, 0});
    add(End, {});
    header.words = static_cast<uint32_t>((sizeof header + records.size()) / sizeof(uint16_t));
    return Pack(header) + records;
}

// A metafile's records without the header and without anything behind the last one, where Wine's data cache leaves
// the rest of the presentation stream.
inline std::string RecordsOf(std::string_view metafile)
{
    using namespace windows_metafile;
    Cursor cursor(metafile, sizeof(Header));
    uint16_t function = End;
    do {
        const auto words = cursor.Read<uint32_t>();
        function = cursor.Read<uint16_t>();
        cursor.Take(words * sizeof(uint16_t) - RecordHeaderSize);
    } while (function != End);
    return std::string(metafile.substr(sizeof(Header), metafile.size() - sizeof(Header) - cursor.Remaining()));
}

// What a metafile's StretchDIBits record holds: a bitmap's header, colours and pixels. Empty when it has none.
inline std::string BitmapIn(std::string_view metafile)
{
    using namespace windows_metafile;
    constexpr size_t ParametersSize = 22;  // of the operation, the rectangles and the colour use, before the bitmap
    for (Cursor cursor(metafile, sizeof(Header)); cursor.Remaining() > 0;) {
        const auto words = cursor.Read<uint32_t>();
        const auto function = cursor.Read<uint16_t>();
        const std::string_view parameters = cursor.Take(words * sizeof(uint16_t) - RecordHeaderSize);
        if (function == StretchDib)
            return std::string(parameters.substr(ParametersSize));
    }
    return {};
}

}  // namespace kvdocx::test
