/*
 * Holds the reader's single throw and its three ways of taking UTF-16 text, which differ in what
 * ends the text: a count, a NUL, or a field's size.
 */
#include "platform/byte_reader.h"

#include <stdexcept>

namespace kvdocx {

void ThrowBeyondEnd()
{
    throw std::out_of_range("beyond the end of the block");
}

std::u16string ByteReader::ReadText(uint32_t length)
{
    const ByteView stored = ReadBytes(uint64_t{length} * sizeof(char16_t));
    std::u16string text(length, u'\0');
    // An empty view may have a null pointer, which memcpy must not be given even for 0 bytes.
    if (length != 0)
        std::memcpy(text.data(), stored.data(), stored.size());
    return text;
}

std::u16string ByteReader::ReadString()
{
    std::u16string text;
    while (const auto unit = Read<char16_t>())
        text += unit;
    return text;
}

std::u16string ByteReader::ReadStringField(uint64_t size)
{
    // Takes the whole field at once, so the outer reader ends up behind it wherever the NUL
    // stands.
    ByteReader field(ReadBytes(size));
    std::u16string text;
    while (field.Has(sizeof(char16_t)) && field.Peek<char16_t>() != 0)
        text += field.Read<char16_t>();
    return text;
}

}  // namespace kvdocx
