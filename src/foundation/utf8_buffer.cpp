#include "foundation/utf8_buffer.h"

#include "foundation/encodings.h"
#include "foundation/narrow.h"

namespace kvdocx {

void Utf8Buffer::AppendCodePoint(char32_t character)
{
    std::string encoded;
    AppendUtf8(encoded, character);
    Append(encoded);
}

// A step at a time, so that no memory is touched long before it is used; the string's capacity doubles by itself.
void Utf8Buffer::Grow(size_t count)
{
    constexpr uint32_t MaxStep = 64 * 1024;
    const uint64_t size = CheckedSize(uint64_t{size_} + count) + uint64_t{std::min(size_, MaxStep)};
    if (size > storage_.max_size())
        RaiseError(ResultCode::OutOfMemory);
    storage_.resize(CheckedSize(size));
}

}  // namespace kvdocx
