// One entry of a ZIP archive, stored or deflated.
#pragma once

#include "package/zip_records.h"
#include "platform/byte_reader.h"

#include <memory>
#include <optional>

struct z_stream_s;

namespace kvdocx {

enum class ZipResult { ZipOk, ZipNoMemory, ZipStreamError, ZipUnsupported, ZipCrcMismatch, ZipInitFailed };

class Part {
public:
    Part() = default;
    // An entry of an opened archive. It borrows its data, which is missing when it does not lie within the archive.
    Part(const CentralDirectoryHeader& central, const LocalFileHeader& local, std::optional<ByteView> data);

    // The bytes that extraction reads: a stored entry is copied by its uncompressed size, whatever its compressed
    // size says.
    static uint32_t StoredSize(const CentralDirectoryHeader& central);

    // Nothing is allocated for a size that the stored data cannot have.
    ZipResult GetData(Bytes& data) const;

    // A new entry is filled once, by SetData. The start of its data may be given before that, piece by piece.
    ZipResult AddData(ByteView piece);
    ZipResult SetData(ByteView data);

    const CentralDirectoryHeader& Header() const { return central_; }
    ByteView StoredData() const { return borrowed_.value_or(ByteView(owned_)); }

private:
    struct EndDeflate {
        void operator()(z_stream_s* stream) const;
    };

    ZipResult CheckHeader() const;
    ZipResult Inflate(std::span<uint8_t> output) const;
    ZipResult StartDeflate();
    ZipResult Deflate(ByteView input, int flush);
    ZipResult Compress(ByteView input, int flush);

    CentralDirectoryHeader central_;
    uint32_t crc_ = 0;
    uint32_t checkedSize_ = 0;  // the bytes that the CRC covers, from the start
    std::optional<ByteView> borrowed_;
    Bytes owned_;
    std::unique_ptr<z_stream_s, EndDeflate> deflater_;
};

}  // namespace kvdocx
