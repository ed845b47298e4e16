// The checked cursor through which all untrusted bytes are read.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kvdocx {

static_assert(std::endian::native == std::endian::little, "records are copied as they are stored");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// Throws std::out_of_range, which the exports report as an internal failure.
[[noreturn]] void ThrowBeyondEnd();

template <typename T>
concept StoredRecord = std::is_trivially_copyable_v<T>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsChars(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Reading beyond the end throws; code that must not throw asks Has() first.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteView bytes, uint64_t position = 0) : bytes_(bytes) { Seek(position); }

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool Has(uint64_t size) const { return size <= Remaining(); }
    ByteView Rest() const { return bytes_.subspan(position_); }

    void Seek(uint64_t position)
    {
        if (position > bytes_.size())
            ThrowBeyondEnd();
        position_ = static_cast<size_t>(position);
    }

    ByteView ReadBytes(uint64_t size)
    {
        if (!Has(size))
            ThrowBeyondEnd();
        const ByteView taken = bytes_.subspan(position_, static_cast<size_t>(size));
        position_ += taken.size();
        return taken;
    }

    void Skip(uint64_t size) { ReadBytes(size); }

    template <StoredRecord Record>
    Record Read()
    {
        Record record;
        std::memcpy(static_cast<void*>(&record), ReadBytes(sizeof record).data(), sizeof record);
        return record;
    }

    template <StoredRecord Record>
    Record Peek() const
    {
        return ByteReader(*this).Read<Record>();
    }

    template <StoredRecord Record>
    std::vector<Record> ReadTable(uint32_t count)
    {
        const ByteView stored = ReadBytes(uint64_t{count} * sizeof(Record));
        std::vector<Record> table(count);
        if (count != 0)
            std::memcpy(static_cast<void*>(table.data()), stored.data(), stored.size());
        return table;
    }

    // Exactly so many UTF-16 code units.
    std::u16string ReadText(uint32_t length);
    // UTF-16 up to a NUL, which must be there and is consumed.
    std::u16string ReadString();
    // UTF-16 in a field of so many bytes, up to its NUL or the field's end.
    std::u16string ReadStringField(uint64_t size);

private:
    ByteView bytes_;
    size_t position_ = 0;
};

}  // namespace kvdocx
