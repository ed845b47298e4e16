/*
 * Reads and writes the data of one zip entry with zlib. To read, GetData has CheckHeader judge the
 * header before it takes memory, then copies or inflates the data and compares the CRC. To write,
 * AddData takes piece after piece and SetData the last one; both go through Deflate, which starts
 * the deflater when first needed and keeps the CRC and sizes in central_ up to date. A lack of
 * memory comes back as ZipNoMemory.
 */
#include "package/part.h"

#include "platform/large_buffer.h"
#include "platform/module.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace kvdocx {
namespace {

// A negative window tells zlib that the data is raw deflate without a zlib header, which is what a
// zip entry holds.
constexpr int RawDeflateWindow = -MAX_WBITS;
constexpr int DeflateMemoryLevel = 8;
constexpr size_t DeflatePieceSize = 16 * 1024;

// Deflate cannot expand by more than this.
constexpr uint64_t MaxInflateRatio = 1032;
constexpr uint64_t InflateAllowance = 1024;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream NewStream()
{
    z_stream stream{};
    stream.zalloc = [](void*, uInt count, uInt size) { return platform::ModuleNew(size_t{count} * size); };
    stream.zfree = [](void*, void* memory) { platform::ModuleDelete(memory); };
    return stream;
}

void SetInput(z_stream& stream, ByteView input)
{
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
}

ZipResult Failure(int status, ZipResult otherwise)
{
    return status == Z_MEM_ERROR ? ZipResult::ZipNoMemory : otherwise;
}

uint32_t Crc32(ByteView data, uint32_t before = 0)
{
    // For a null buffer crc32 returns its start value 0, which would lose the CRC so far.
    return data.empty() ? before : static_cast<uint32_t>(crc32(before, data.data(), static_cast<uInt>(data.size())));
}

}  // namespace

// Without a data descriptor the local header's CRC counts, and its uncompressed size says how much of the data the
// CRC covers. Producers that leave both 0 thereby ask for no check.
Part::Part(const CentralDirectoryHeader& central, const LocalFileHeader& local, std::optional<ByteView> data)
    : central_(central), borrowed_(data)
{
    const ZipEntryFields& checked = local.entry.flags & ZipEntryFields::HasDataDescriptor ? central.entry : local.entry;
    crc_ = checked.crc;
    checkedSize_ = checked.uncompressedSize;
}

uint32_t Part::StoredSize(const CentralDirectoryHeader& central)
{
    return central.entry.method == ZipMethod::Stored ? central.entry.uncompressedSize : central.entry.compressedSize;
}

ZipResult Part::CheckHeader() const
{
    const ZipEntryFields entry = central_.entry;
    const bool stored = entry.method == ZipMethod::Stored;
    // The upper byte names a file system, not a version (APPNOTE 4.4.3).
    const auto version = static_cast<uint8_t>(entry.versionNeeded);
    const bool supported =
        version == ZipVersion20 ? stored || entry.method == ZipMethod::Deflated : stored && version == ZipVersion10;
    if (!supported)
        return ZipResult::ZipUnsupported;
    // An entry of 100 compressed bytes may claim at most 100 * 1032 + 1024 = 104224 bytes. So
    // GetData does not reserve far more than the data could ever fill.
    const bool possible = stored || entry.uncompressedSize <= entry.compressedSize * MaxInflateRatio + InflateAllowance;
    if (!borrowed_ || !possible)
        return ZipResult::ZipStreamError;
    return entry.uncompressedSize > INT32_MAX ? ZipResult::ZipNoMemory : ZipResult::ZipOk;
}

ZipResult Part::GetData(Bytes& data) const
try {
    if (const ZipResult result = CheckHeader(); result != ZipResult::ZipOk)
        return result;
    if (central_.entry.method == ZipMethod::Stored) {
        data.assign(StoredData().begin(), StoredData().end());
    } else {
        platform::ReserveLarge(data, central_.entry.uncompressedSize);
        data.resize(central_.entry.uncompressedSize);
        if (const ZipResult result = Inflate(data); result != ZipResult::ZipOk)
            return result;
    }
    if (checkedSize_ > data.size())
        return ZipResult::ZipCrcMismatch;
    // The CRC covers the first checkedSize_ bytes. When both fields are 0, that is an empty range,
    // whose CRC is 0, so the check passes.
    return Crc32(ByteView(data).first(checkedSize_)) == crc_ ? ZipResult::ZipOk : ZipResult::ZipCrcMismatch;
} catch (const std::bad_alloc&) {
    return ZipResult::ZipNoMemory;
}

// Needs an output of the size that the header claims. One call gets all the input and output, so a
// stream with more data than fits does not reach its end and is a ZipStreamError.
ZipResult Part::Inflate(std::span<uint8_t> output) const
{
    z_stream stream = NewStream();
    SetInput(stream, StoredData());
    if (const int status = inflateInit2(&stream, RawDeflateWindow); status != Z_OK)
        return Failure(status, ZipResult::ZipInitFailed);
    const StreamEnd end(&stream, inflateEnd);

    uint8_t nowhere = 0;  // zlib refuses a null output even when it has no room
    stream.next_out = output.empty() ? &nowhere : output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    // A stream that ends before the output is full leaves the rest of it zero.
    const int status = inflate(&stream, Z_NO_FLUSH);
    return status == Z_STREAM_END ? ZipResult::ZipOk : Failure(status, ZipResult::ZipStreamError);
}

void Part::EndDeflate::operator()(z_stream* stream) const
{
    // This frees what zlib allocated through the stream, so it must come before the delete.
    deflateEnd(stream);
    delete stream;
}

ZipResult Part::AddData(ByteView piece)
{
    return Deflate(piece, Z_NO_FLUSH);
}

// Adds the data after any earlier pieces and does not replace them. Z_FINISH brings out what zlib
// still holds; until then compressedSize may lag behind the input.
ZipResult Part::SetData(ByteView data)
{
    const ZipResult result = Deflate(data, Z_FINISH);
    deflater_.reset();
    return result;
}

ZipResult Part::StartDeflate()
{
    // On the heap, since zlib's state points back to its z_stream, which must keep its address
    // when the Part is moved.
    deflater_.reset(new z_stream(NewStream()));
    central_.entry.method = ZipMethod::Deflated;
    central_.externalAttributes = CentralDirectoryHeader::ArchiveAttribute;
    const int status = deflateInit2(deflater_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateWindow,
                                    DeflateMemoryLevel, Z_DEFAULT_STRATEGY);
    return status == Z_OK ? ZipResult::ZipOk : Failure(status, ZipResult::ZipInitFailed);
}

ZipResult Part::Deflate(ByteView input, int flush)
try {
    // Empty input is skipped only before the first piece. Later it must go on, so that SetData
    // without data can still end the stream.
    if (input.empty() && !deflater_)
        return ZipResult::ZipOk;
    if (uint64_t{central_.entry.uncompressedSize} + input.size() > INT32_MAX)
        return ZipResult::ZipNoMemory;
    if (const ZipResult result = deflater_ ? ZipResult::ZipOk : StartDeflate(); result != ZipResult::ZipOk)
        return result;
    if (const ZipResult result = Compress(input, flush); result != ZipResult::ZipOk)
        return result;
    central_.entry.crc = Crc32(input, central_.entry.crc);
    central_.entry.compressedSize = static_cast<uint32_t>(owned_.size());
    central_.entry.uncompressedSize += static_cast<uint32_t>(input.size());
    return ZipResult::ZipOk;
} catch (const std::bad_alloc&) {
    return ZipResult::ZipNoMemory;
}

// Appends all that the deflater gives for the input to the stored data.
ZipResult Part::Compress(ByteView input, int flush)
{
    SetInput(*deflater_, input);
    // Room left in the piece means that zlib has no more to give for now. When the output ends at
    // exactly 16384 bytes, one more round adds nothing and may return Z_BUF_ERROR, which is no
    // failure here.
    do {
        uint8_t piece[DeflatePieceSize];
        deflater_->next_out = piece;
        deflater_->avail_out = sizeof piece;
        if (deflate(deflater_.get(), flush) == Z_STREAM_ERROR)
            return ZipResult::ZipStreamError;
        owned_.insert(owned_.end(), piece, deflater_->next_out);
    } while (deflater_->avail_out == 0);
    return ZipResult::ZipOk;
}

}  // namespace kvdocx
