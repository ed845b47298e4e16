// One entry of a ZIP archive, stored or deflated.
#pragma once

#include "package/zip_records.h"
#include "platform/byte_reader.h"

#include <optional>

namespace kvdocx {

enum class ZipResult { ZipOk, ZipNoMemory, ZipStreamError, ZipUnsupported, ZipCrcMismatch, ZipInitFailed };

class Part {
public:
    Part() = default;
    // An entry of an opened archive. It borrows its data, which is missing when it does not lie within the archive.
    Part(const CentralDirectoryHeader& central, const LocalFileHeader& local, std::optional<ByteView> data);

    // Nothing is allocated for a size that the stored data cannot have.
    ZipResult GetData(Bytes& data) const;
    ZipResult SetData(ByteView data);

    const CentralDirectoryHeader& Header() const { return central_; }
    ByteView StoredData() const { return borrowed_.value_or(ByteView(owned_)); }

private:
    ZipResult CheckHeader() const;
    ZipResult Inflate(std::span<uint8_t> output) const;
    ZipResult Deflate(ByteView input);

    CentralDirectoryHeader central_;
    uint32_t crc_ = 0;
    std::optional<ByteView> borrowed_;
    Bytes owned_;
};

}  // namespace kvdocx
