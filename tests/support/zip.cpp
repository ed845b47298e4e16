/*
 * Writes and reads ZIP archives as packed structures laid over the bytes. Zip builds the local
 * entries and the central directory side by side, then joins them and adds the end record. Unzip
 * goes the other way: the end record leads to the directory, and each directory header leads to a
 * local entry that Extract checks and unpacks. Every inconsistency these steps look for fails the
 * test through Require.
 */
#include "support/zip.h"

#include "support/binary.h"

#define ZLIB_CONST
#include <zlib.h>

namespace kvdocx::test {
namespace {

constexpr uint32_t LocalSignature = 0x04034B50;
constexpr uint32_t CentralSignature = 0x02014B50;
constexpr uint32_t EndSignature = 0x06054B50;
constexpr uint16_t Stored = 0;

#pragma pack(push, 1)

// What the local and the central header have in common.
struct EntryFacts {
    // These structures are copied to and from the archive as raw bytes, so field order, widths and
    // packing are the file format. Packed, EntryFacts takes 26 bytes, CentralHeader 46 and
    // EndRecord 22.
    uint16_t versionNeeded = 10;
    uint16_t flags = 0;
    uint16_t method = Stored;
    // Covers two 16-bit fields of the format, the time and the date.
    uint32_t time = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint16_t nameSize = 0;
    uint16_t extraSize = 0;
};

struct CentralHeader {
    uint32_t signature = CentralSignature;
    uint16_t versionMadeBy = 20;
    EntryFacts facts;
    uint16_t commentSize = 0;
    uint16_t disk = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    uint32_t offset = 0;
};

struct EndRecord {
    uint32_t signature = EndSignature;
    // Covers two 16-bit disk numbers, both 0 for an archive in one piece.
    uint32_t disks = 0;
    uint16_t countOnDisk = 0;
    uint16_t count = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
    uint16_t commentSize = 0;
};

#pragma pack(pop)

uint32_t Crc(std::string_view bytes)
{
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), SizeOf(bytes)));
}

std::string Inflate(std::string_view deflated, uint32_t size)
{
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(deflated.data());
    stream.avail_in = SizeOf(deflated);
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = size;
    // Negative window bits select raw deflate data, since ZIP entries carry no zlib header or
    // trailer.
    inflateInit2(&stream, -MAX_WBITS);
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // Data that would exceed the size never reaches Z_STREAM_END, and data that falls short leaves
    // avail_out above 0.
    Require(status == Z_STREAM_END && stream.avail_out == 0, "an entry does not inflate to its size");
    return bytes;
}

// Starts at the entry's local header. Sizes, method and checksum come from the central header; the
// local one only supplies the lengths of its own name and extra field, because the extra field may
// differ between the two.
std::string Extract(Cursor entry, const EntryFacts& facts, std::string_view name)
{
    Require(entry.Read<uint32_t>() == LocalSignature, "a local header is missing");
    const auto local = entry.Read<EntryFacts>();
    Require(entry.Take(local.nameSize) == name, "an entry's headers disagree");
    entry.Take(local.extraSize);
    const std::string_view data = entry.Take(facts.compressedSize);
    std::string bytes = facts.method == Stored ? std::string(data) : Inflate(data, facts.size);
    Require(Crc(bytes) == facts.crc, "an entry's checksum is wrong");
    return bytes;
}

}  // namespace

std::string Zip(const ZipEntries& entries)
{
    std::string data;
    std::string directory;
    for (const auto& [name, bytes] : entries) {
        const EntryFacts facts{.crc = Crc(bytes),
                               .compressedSize = SizeOf(bytes),
                               .size = SizeOf(bytes),
                               .nameSize = static_cast<uint16_t>(name.size())};
        // The offset must be taken before data grows. If the first entry is "a" with the content
        // "hi", it takes 4 + 26 + 1 + 2 = 33 bytes, so the second entry's offset is 33.
        directory += Pack(CentralHeader{.facts = facts, .offset = SizeOf(data)}, name);
        data += Pack(LocalSignature, facts, name, bytes);
    }
    const auto count = static_cast<uint16_t>(entries.size());
    const EndRecord end{
        .countOnDisk = count, .count = count, .directorySize = SizeOf(directory), .directoryOffset = SizeOf(data)};
    return Pack(data, directory, end);
}

ZipEntries Unzip(std::string_view archive)
{
    // The end record is expected in the very last bytes, so an archive with a trailing comment is
    // refused.
    const auto end = Cursor(archive, archive.size() - sizeof(EndRecord)).Read<EndRecord>();
    Require(end.signature == EndSignature, "the archive has no end record");
    // This cursor sees the directory's bytes alone, so the loop ends where the directory does.
    Cursor directory(Cursor(archive, end.directoryOffset).Take(end.directorySize));
    ZipEntries entries;
    while (directory.Remaining() != 0) {
        const auto header = directory.Read<CentralHeader>();
        Require(header.signature == CentralSignature, "a central header is missing");
        const std::string_view name = directory.Take(header.facts.nameSize);
        directory.Take(header.facts.extraSize + header.commentSize);
        // emplace reports false for a name that is already there, which would otherwise hide the
        // second entry.
        Require(entries.emplace(name, Extract(Cursor(archive, header.offset), header.facts, name)).second,
                "two entries have one name");
    }
    Require(entries.size() == end.count, "the archive miscounts its entries");
    return entries;
}

}  // namespace kvdocx::test
