// The stored form of a compound file: a header and numbered sectors, which allocation tables link into chains.
#pragma once

#include "platform/posix/compound_file.h"

namespace kvdocx::platform {

// What an allocation table holds in place of the next sector's number.
namespace SectorMark {
constexpr uint32_t Difat = 0xFFFFFFFC;
constexpr uint32_t Fat = 0xFFFFFFFD;
constexpr uint32_t EndOfChain = 0xFFFFFFFE;
constexpr uint32_t Free = 0xFFFFFFFF;
}  // namespace SectorMark

constexpr uint32_t NoEntry = 0xFFFFFFFF;

constexpr uint16_t Version3SectorShift = 9;
constexpr uint16_t Version4SectorShift = 12;
constexpr uint16_t MiniSectorShift = 6;
// Shorter streams lie in the mini stream, which is the data of the root entry.
constexpr uint32_t MiniStreamCutoff = 4096;
constexpr size_t HeaderDifatLength = 109;

enum class EntryColour : uint8_t { Red, Black };

#pragma pack(push, 1)

struct CompoundHeader {
    uint64_t signature = 0xE11AB1A1E011CFD0;
    std::array<uint8_t, 16> classId{};
    uint16_t minorVersion = 0x3E;
    uint16_t majorVersion = 3;
    uint16_t byteOrder = 0xFFFE;
    uint16_t sectorShift = Version3SectorShift;
    uint16_t miniSectorShift = MiniSectorShift;
    std::array<uint8_t, 6> reserved{};
    uint32_t directorySectorCount = 0;  // version 4 only
    uint32_t fatSectorCount = 0;
    uint32_t firstDirectorySector = SectorMark::EndOfChain;
    uint32_t transaction = 0;
    uint32_t miniStreamCutoff = MiniStreamCutoff;
    uint32_t firstMiniFatSector = SectorMark::EndOfChain;
    uint32_t miniFatSectorCount = 0;
    uint32_t firstDifatSector = SectorMark::EndOfChain;
    uint32_t difatSectorCount = 0;
    // The start of the DIFAT, the list of the FAT's sectors, follows.
};
static_assert(sizeof(CompoundHeader) + HeaderDifatLength * sizeof(uint32_t) == 512);

// The children of a storage form a red-black tree.
struct DirectoryEntry {
    static constexpr size_t LongestName = 31;

    std::array<uint8_t, (LongestName + 1) * sizeof(char16_t)> name{};
    uint16_t nameSize = 0;  // with its NUL
    EntryType type = EntryType::Unused;
    EntryColour colour = EntryColour::Red;
    uint32_t left = NoEntry;
    uint32_t right = NoEntry;
    uint32_t child = NoEntry;
    EntryAttributes attributes;
    uint32_t firstSector = 0;
    uint32_t size = 0;
    uint32_t sizeHigh = 0;  // old writers of version 3 leave rubbish here
};
static_assert(sizeof(DirectoryEntry) == 128);

#pragma pack(pop)

}  // namespace kvdocx::platform
