// Tells the container of embedded objects, and of the older document format, from anything else.
#pragma once

#include "platform/byte_reader.h"

namespace kvdocx {

inline bool IsOleCompoundFile(ByteView bytes)
{
    constexpr size_t HeaderSize = 512;
    constexpr std::string_view Signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return bytes.size() > HeaderSize && AsChars(bytes).starts_with(Signature);
}

}  // namespace kvdocx
