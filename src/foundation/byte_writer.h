// The cursor that fills a block whose size was computed beforehand.
#pragma once

#include "foundation/byte_reader.h"

#include <ranges>
#include <string_view>

namespace kvdocx {

// Writing beyond the end raises ResultCode::InternalFailure.
class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> block) : block_(block) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return block_.size() - position_; }

    template <StoredRecord Record>
    void Write(Record record)
    {
        std::memcpy(Take(sizeof record).data(), &record, sizeof record);
    }

    // Bytes, text without a terminator, or records back to back.
    template <std::ranges::contiguous_range Table>
    void WriteTable(const Table& table)
    {
        const auto bytes = std::as_bytes(std::span(table));
        if (!bytes.empty())
            std::memcpy(Take(bytes.size()).data(), bytes.data(), bytes.size());
    }

    // UTF-16 with its NUL.
    void WriteString(std::u16string_view text)
    {
        WriteTable(text);
        Write(u'\0');
    }

    void WriteZeros(size_t size)
    {
        if (size != 0)
            std::memset(Take(size).data(), 0, size);
    }

private:
    std::span<uint8_t> Take(size_t size)
    {
        if (size > Remaining())
            RaiseError(ResultCode::InternalFailure);
        position_ += size;
        return block_.subspan(position_ - size, size);
    }

    std::span<uint8_t> block_;
    size_t position_ = 0;
};

}  // namespace kvdocx
