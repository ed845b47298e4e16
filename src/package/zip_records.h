// The records of a ZIP archive (PKWARE's APPNOTE), with the values that a new archive has.
#pragma once

#include <cstdint>

namespace kvdocx {

constexpr uint32_t DigitalSignatureRecord = 0x05054B50;

constexpr uint16_t ZipVersion10 = 10;
constexpr uint16_t ZipVersion20 = 20;

// The 16-bit base type gives the field its stored width. A value read from an archive may be
// neither of these.
enum class ZipMethod : uint16_t { Stored = 0, Deflated = 8 };

#pragma pack(push, 1)

// What both headers say about an entry.
struct ZipEntryFields {
    // With this bit set, the sizes and CRC may follow the data instead of standing in the local
    // header.
    static constexpr uint16_t HasDataDescriptor = 0x8;

    uint16_t versionNeeded = ZipVersion20;
    uint16_t flags = 0;
    ZipMethod method = ZipMethod::Stored;
    uint16_t time = 0;
    uint16_t date = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    // Counts bytes of the stored name, not characters: "é" in UTF-8 counts as 2.
    uint16_t nameLength = 0;
    uint16_t extraLength = 0;
};

struct LocalFileHeader {
    static constexpr uint32_t Signature = 0x04034B50;

    uint32_t signature = Signature;
    ZipEntryFields entry;
};
// 4 bytes of signature and 26 of shared fields. Without packing, crc would move from offset 10 to
// 12 within those fields, and records copied straight from the archive would be misread.
static_assert(sizeof(LocalFileHeader) == 30);

struct CentralDirectoryHeader {
    static constexpr uint32_t Signature = 0x02014B50;
    static constexpr uint32_t ArchiveAttribute = 0x20;

    uint32_t signature = Signature;
    uint16_t versionMadeBy = ZipVersion20;
    ZipEntryFields entry;
    uint16_t commentLength = 0;
    uint16_t startDisk = 0;
    uint16_t internalAttributes = 0;
    uint32_t externalAttributes = 0;
    // Counted from the start of the archive, where the entry's local header stands.
    uint32_t localHeaderOffset = 0;
};
static_assert(sizeof(CentralDirectoryHeader) == 46);

struct EndOfCentralDirectoryRecord {
    static constexpr uint32_t Signature = 0x06054B50;

    uint32_t signature = Signature;
    uint16_t disk = 0;
    uint16_t directoryDisk = 0;
    uint16_t entriesOnDisk = 0;
    // The finder refuses a record that gives 0 here, so an archive without entries does not open.
    uint16_t totalEntries = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
    uint16_t commentLength = 0;
};
static_assert(sizeof(EndOfCentralDirectoryRecord) == 22);

#pragma pack(pop)

}  // namespace kvdocx
