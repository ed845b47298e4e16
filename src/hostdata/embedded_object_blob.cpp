/*
 * Wraps the compound file of an embedded object in a fixed header and trailer, and finds it again
 * in a payload. The reader accepts two ways of counting the length, and BuildEmbeddedObjectBlob
 * writes the one called the import form. An EmbeddedObjectReader keeps the result of its first
 * class comparison, so one instance should serve one document.
 */
#include "hostdata/embedded_object_blob.h"

#include "foundation/narrow.h"
#include "hostdata/format_records.h"
#include "platform/byte_writer.h"

namespace kvdocx {
namespace {

#pragma pack(push, 1)

// Written to the file as it stands, so order and widths of the fields are the format. The default
// values are also what the reader compares the class tag with.
struct EmbeddedObjectBlobHeader {
    uint32_t length = 0;
    uint16_t marker = 0xFFFF;
    uint16_t reserved1 = 0;
    uint16_t classTagLength = 10;
    std::array<char, 10> classTag{'C', 'K', 'v', 'o', 'b', 'j', 'I', 't', 'e', 'm'};
    uint32_t constant1 = 0x100;
    uint32_t objectNumber = 0;
    uint32_t constant2 = 1;
    uint32_t constant3 = 0x10000;
    uint16_t reserved2 = 0;
    uint32_t nativeLength = 0;
};
static_assert(sizeof(EmbeddedObjectBlobHeader) == 42);

struct EmbeddedObjectBlobTrailer {
    HostSides<int32_t> pixels;
};
static_assert(sizeof(EmbeddedObjectBlobTrailer) == 16);

#pragma pack(pop)

}  // namespace

Bytes BuildEmbeddedObjectBlob(ByteView storage, uint32_t objectNumber, platform::Extent pixels)
{
    return BuildBytes([&](ByteWriter& out) {
        // For a storage of 1000 bytes the length is 1042 and the native length 1000; with the
        // trailer the payload has 1058 bytes.
        out.Write(EmbeddedObjectBlobHeader{.length = CheckedSize(sizeof(EmbeddedObjectBlobHeader) + storage.size()),
                                           .objectNumber = objectNumber,
                                           .nativeLength = CheckedSize(storage.size())});
        out.WriteTable(storage);
        out.Write(EmbeddedObjectBlobTrailer{{0, 0, Saturate<int32_t>(pixels.width), Saturate<int32_t>(pixels.height)}});
    });
}

int32_t TwipsToHimetric(int32_t twips)
{
    // An inch has 2540 hundredths of a millimetre, so 1440 twips become 2540 and 720 become 1270.
    constexpr int32_t HimetricPerInch = 2540;
    return MultiplyDivide(twips, HimetricPerInch, TwipsPerInch);
}

ByteView EmbeddedObjectReader::CheckEmbeddedObjectBlob(ByteView payload)
{
    ByteReader reader(payload);
    if (payload.size() <= sizeof(EmbeddedObjectBlobHeader))
        return {};
    const auto header = reader.Read<EmbeddedObjectBlobHeader>();
    // The host counts all that follows the length; the import counts all but the trailer.
    const bool hostForm = payload.size() == uint64_t{header.length} + sizeof header.length;
    // Sums are made in 64 bits, so that a large length cannot wrap round to the payload's size.
    const bool importForm = header.length == uint64_t{header.nativeLength} + sizeof header &&
                            payload.size() == uint64_t{header.length} + sizeof(EmbeddedObjectBlobTrailer);
    // The host form does not tie the native length to the payload, so it is checked against the
    // bytes that remain.
    if (!(hostForm || importForm) || !reader.Has(header.nativeLength))
        return {};

    // Only a payload that passed the size checks gets here and settles the answer. Once it is
    // false, later payloads are turned down too.
    if (const EmbeddedObjectBlobHeader expected; !classMatches_)
        classMatches_ = header.classTagLength == expected.classTagLength && header.classTag == expected.classTag;
    return *classMatches_ ? reader.ReadBytes(header.nativeLength) : ByteView();
}

}  // namespace kvdocx
