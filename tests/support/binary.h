// Binary data in tests is a std::string. These read and write it without the filter's own code, so that a mistake
// there cannot hide itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvdocx::test {

// The exception fails the running test.
inline void Require(bool holds, std::string_view complaint)
{
    if (!holds)
        throw std::runtime_error(std::string(complaint));
}

inline uint32_t SizeOf(std::string_view bytes)
{
    return static_cast<uint32_t>(bytes.size());
}

// Numbers, records, texts and tables end to end: Pack(uint16_t{1}, header, cells).
template <typename... Values>
std::string Pack(const Values&... values)
{
    std::string bytes;
    const auto append = [&]<typename Value>(const Value& value) {
        static_assert(!std::is_array_v<Value> && !std::is_pointer_v<Value>, "wrap a literal in a string");
        if constexpr (std::ranges::contiguous_range<Value>)
            bytes.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof *value.data());
        else
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    (append(values), ...);
    return bytes;
}

// UTF-16 with its NUL.
inline std::string PackString(std::u16string_view text)
{
    return Pack(text, u'\0');
}

// The bytes with a value written over them at that offset.
std::string Patched(std::string bytes, size_t offset, const auto& value)
{
    const std::string patch = Pack(value);
    return bytes.replace(offset, patch.size(), patch);
}

class Cursor {
public:
    explicit Cursor(std::string_view bytes, size_t start = 0) : rest_(bytes) { Take(start); }

    size_t Remaining() const { return rest_.size(); }

    std::string_view Take(size_t size)
    {
        Require(size <= rest_.size(), "the data ends too early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    template <typename Record>
    Record Read()
    {
        Record record;
        std::memcpy(static_cast<void*>(&record), Take(sizeof record).data(), sizeof record);
        return record;
    }

    template <typename Record>
    std::vector<Record> ReadTable(size_t count)
    {
        std::vector<Record> table;
        while (table.size() < count)
            table.push_back(Read<Record>());
        return table;
    }

    std::u16string ReadString()
    {
        std::u16string text;
        while (const auto unit = Read<char16_t>())
            text += unit;
        return text;
    }

private:
    std::string_view rest_;
};

inline std::string Repeated(std::string_view piece, size_t count)
{
    std::string all;
    while (count-- != 0)
        all += piece;
    return all;
}

}  // namespace kvdocx::test
