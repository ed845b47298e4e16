// Text that grows by many very small pieces, which cost no more than their copying.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace kvdocx {

class Utf8Buffer {
public:
    std::string_view View() const { return {storage_.data(), size_}; }
    uint32_t Size() const { return size_; }
    // The memory is kept.
    void Clear() { size_ = 0; }

    void Append(char character) { *Extend(1) = character; }
    void Append(size_t count, char character) { std::fill_n(Extend(count), count, character); }
    void Append(std::string_view text) { std::copy(text.begin(), text.end(), Extend(text.size())); }
    // Characters below U+0080, which are their own UTF-8.
    void AppendAscii(std::u16string_view text)
    {
        std::ranges::transform(text, Extend(text.size()), [](char16_t c) { return static_cast<char>(c); });
    }
    void AppendCodePoint(char32_t character);

private:
    char* Extend(size_t count)
    {
        if (count > storage_.size() - size_)
            Grow(count);
        char* const end = storage_.data() + size_;
        size_ += static_cast<uint32_t>(count);
        return end;
    }

    void Grow(size_t count);

    std::string storage_;
    uint32_t size_ = 0;
};

}  // namespace kvdocx
