#include "package/part.h"

#include "platform/module.h"

#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace kvdocx {
namespace {

constexpr int RawDeflateWindow = -MAX_WBITS;
constexpr int DeflateMemoryLevel = 8;

// Deflate cannot expand by more than this.
constexpr uint64_t MaxInflateRatio = 1032;
constexpr uint64_t InflateAllowance = 1024;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input)
{
    z_stream stream{};
    stream.zalloc = [](void*, uInt count, uInt size) { return platform::ModuleNew(size_t{count} * size); };
    stream.zfree = [](void*, void* memory) { platform::ModuleDelete(memory); };
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

ZipResult Failure(int status, ZipResult otherwise)
{
    return status == Z_MEM_ERROR ? ZipResult::ZipNoMemory : otherwise;
}

uint32_t Crc32(ByteView data)
{
    return static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
}

}  // namespace

Part::Part(const CentralDirectoryHeader& central, const LocalFileHeader& local, std::optional<ByteView> data)
    : central_(central),
      crc_(local.entry.flags & ZipEntryFields::HasDataDescriptor ? central.entry.crc : local.entry.crc), borrowed_(data)
{
}

ZipResult Part::CheckHeader() const
{
    const ZipEntryFields entry = central_.entry;
    const bool stored = entry.method == ZipMethod::Stored;
    const bool supported = entry.versionNeeded == ZipVersion20 ? stored || entry.method == ZipMethod::Deflated
                                                               : stored && entry.versionNeeded == ZipVersion10;
    if (!supported)
        return ZipResult::ZipUnsupported;
    const bool possible = stored ? entry.uncompressedSize == entry.compressedSize
                                 : entry.uncompressedSize <= entry.compressedSize * MaxInflateRatio + InflateAllowance;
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
        data.resize(central_.entry.uncompressedSize);
        if (const ZipResult result = Inflate(data); result != ZipResult::ZipOk)
            return result;
    }
    return Crc32(data) == crc_ ? ZipResult::ZipOk : ZipResult::ZipCrcMismatch;
} catch (const std::bad_alloc&) {
    return ZipResult::ZipNoMemory;
}

ZipResult Part::Inflate(std::span<uint8_t> output) const
{
    z_stream stream = StreamOver(StoredData());
    if (const int status = inflateInit2(&stream, RawDeflateWindow); status != Z_OK)
        return Failure(status, ZipResult::ZipInitFailed);
    const StreamEnd end(&stream, inflateEnd);

    uint8_t nowhere = 0;  // zlib refuses a null output even when it has no room
    stream.next_out = output.empty() ? &nowhere : output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    return status == Z_STREAM_END && stream.avail_out == 0 ? ZipResult::ZipOk
                                                           : Failure(status, ZipResult::ZipStreamError);
}

ZipResult Part::SetData(ByteView data)
try {
    *this = {};
    if (data.empty())
        return ZipResult::ZipOk;
    if (const ZipResult result = Deflate(data); result != ZipResult::ZipOk)
        return result;
    central_.entry.method = ZipMethod::Deflated;
    central_.entry.crc = Crc32(data);
    central_.entry.compressedSize = static_cast<uint32_t>(owned_.size());
    central_.entry.uncompressedSize = static_cast<uint32_t>(data.size());
    central_.externalAttributes = CentralDirectoryHeader::ArchiveAttribute;
    return ZipResult::ZipOk;
} catch (const std::bad_alloc&) {
    return ZipResult::ZipNoMemory;
}

ZipResult Part::Deflate(ByteView input)
{
    z_stream stream = StreamOver(input);
    int status = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawDeflateWindow, DeflateMemoryLevel,
                              Z_DEFAULT_STRATEGY);
    if (status != Z_OK)
        return Failure(status, ZipResult::ZipInitFailed);
    const StreamEnd end(&stream, deflateEnd);

    while (status == Z_OK) {
        uint8_t piece[16 * 1024];
        stream.next_out = piece;
        stream.avail_out = sizeof piece;
        status = deflate(&stream, Z_FINISH);
        owned_.insert(owned_.end(), piece, stream.next_out);
    }
    return status == Z_STREAM_END ? ZipResult::ZipOk : ZipResult::ZipStreamError;
}

}  // namespace kvdocx
