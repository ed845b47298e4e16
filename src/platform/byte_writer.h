// Lays records, tables and text end to end.
#pragma once

#include "platform/byte_reader.h"

#include <ranges>

namespace kvdocx {

// A function that takes a ByteWriter serves both to measure and to write, so the two cannot disagree.
class ByteWriter {
public:
    // Only counts.
    ByteWriter() = default;
    // Fills the block; writing beyond its end throws.
    explicit ByteWriter(std::span<uint8_t> block) : block_(block), counting_(false) {}

    uint64_t Position() const { return position_; }

    template <StoredRecord Record>
    void Write(Record record)
    {
        Put(&record, sizeof record);
    }

    // Bytes, text without a terminator, or records back to back.
    template <std::ranges::contiguous_range Table>
    void WriteTable(const Table& table)
    {
        Put(std::data(table), std::size(table) * sizeof(*std::data(table)));
    }

    // UTF-16 with its NUL.
    void WriteString(std::u16string_view text)
    {
        WriteTable(text);
        Write(u'\0');
    }

    void WriteZeros(size_t size)
    {
        if (uint8_t* place = Take(size))
            std::memset(place, 0, size);
    }

private:
    void Put(const void* data, size_t size)
    {
        if (uint8_t* place = Take(size))
            std::memcpy(place, data, size);
    }

    uint8_t* Take(size_t size)
    {
        const uint64_t start = position_;
        position_ += size;
        if (counting_ || size == 0)
            return nullptr;
        if (position_ > block_.size())
            ThrowBeyondEnd();
        return &block_[static_cast<size_t>(start)];
    }

    std::span<uint8_t> block_;
    uint64_t position_ = 0;
    bool counting_ = true;
};

uint64_t MeasureBytes(const auto& write)
{
    ByteWriter counter;
    write(counter);
    return counter.Position();
}

// What write(ByteWriter&) writes, in a vector of exactly that size.
Bytes BuildBytes(const auto& write)
{
    const uint64_t size = MeasureBytes(write);
    if (size > INT32_MAX)
        throw std::bad_alloc();
    Bytes bytes(static_cast<size_t>(size));
    ByteWriter writer(bytes);
    write(writer);
    return bytes;
}

}  // namespace kvdocx
