// A compound file ([MS-CFB]) as a tree of storages and streams in memory.
#pragma once

#include "platform/byte_reader.h"

#include <array>
#include <optional>

namespace kvdocx::platform {

enum class EntryType : uint8_t { Unused = 0, Storage = 1, Stream = 2, Root = 5 };

struct EntryAttributes {
    std::array<uint8_t, 16> classId{};
    std::array<uint8_t, 4> stateBits{};
    std::array<uint8_t, 8> created{};
    std::array<uint8_t, 8> modified{};
};
static_assert(sizeof(EntryAttributes) == 36);

struct CompoundEntry {
    std::u16string name;
    EntryType type = EntryType::Stream;
    EntryAttributes attributes;
    Bytes data;                      // of a stream
    std::vector<uint32_t> children;  // of a storage, as indexes into the file's entries
};

// The root storage comes first. The list is flat, so nothing recurses however deep the storages nest.
using CompoundFile = std::vector<CompoundEntry>;

// Nothing when the file is corrupt.
std::optional<CompoundFile> ReadCompoundFile(ByteView bytes);
Bytes WriteCompoundFile(const CompoundFile& file);

// Orders names as a storage does: by length, then without regard to case.
std::strong_ordering CompareEntryNames(std::u16string_view left, std::u16string_view right);

}  // namespace kvdocx::platform
