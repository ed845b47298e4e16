// The input is the preview picture of an embedded object, and is tried as each of the formats.
#include "hostdata/object_payloads.h"
#include "import/ole/png_metafile.h"
#include "platform/metafile.h"
#include "support/binary.h"

#include <zlib.h>

using namespace kvdocx;

namespace {

// A PNG chunk is a big-endian length, a type, the data, and a checksum that would stop nearly every mutation.
Bytes WithPngChecksums(ByteView file)
{
    constexpr size_t SignatureSize = 8, Word = sizeof(uint32_t);
    Bytes png(file.begin(), file.end());
    for (size_t chunk = SignatureSize; chunk + Word <= png.size();) {
        const size_t summed = Word + __builtin_bswap32(ByteReader(file.subspan(chunk)).Read<uint32_t>());
        const size_t end = chunk + Word + summed + Word;
        if (end > png.size())
            break;
        const uint32_t sum = __builtin_bswap32(static_cast<uint32_t>(crc32_z(0, &png[chunk + Word], summed)));
        std::memcpy(&png[end - Word], &sum, Word);
        chunk = end;
    }
    return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ByteView file(data, size);
    platform::IsMetafile(WithoutPlaceableHeader(file));
    for (const Bytes& drawn : {platform::RenderEmfToMetafile(file), RenderPngToMetafile(WithPngChecksums(file))})
        test::Require(drawn.empty() || platform::IsMetafile(drawn), "what was drawn is no metafile");
    return 0;
}
