// Bytes that many holders share, such as a picture that a document shows a thousand times.
#pragma once

#include "platform/byte_reader.h"

#include <memory>

namespace kvdocx {

// The bytes never change, so no holder can disturb another.
class SharedBuffer {
public:
    SharedBuffer() = default;
    explicit SharedBuffer(Bytes bytes) : block_(std::make_shared<const Bytes>(std::move(bytes))) {}

    ByteView View() const { return block_ ? ByteView(*block_) : ByteView(); }

private:
    std::shared_ptr<const Bytes> block_;
};

}  // namespace kvdocx
