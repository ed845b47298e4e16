// The movable global memory in which documents pass between the host and the filter.
#pragma once

#include "kvdocx.h"

#include <cstdint>
#include <span>
#include <utility>

namespace kvdocx::platform {

// A zero-filled block, or 0.
KvGlobal AllocateGlobal(uint32_t size);
void FreeGlobal(KvGlobal block);
bool IsValidGlobal(KvGlobal block);
// Empty, and not locked, when the block is invalid or has no bytes.
std::span<uint8_t> LockGlobal(KvGlobal block);
void UnlockGlobal(KvGlobal block);

// A block that is freed unless it is handed over. Handle() is 0 when there was no memory.
class GlobalBlock {
public:
    GlobalBlock() = default;
    explicit GlobalBlock(uint32_t size) : handle_(AllocateGlobal(size)) {}
    GlobalBlock(GlobalBlock&& other) noexcept : handle_(other.Release()) {}
    GlobalBlock& operator=(GlobalBlock other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~GlobalBlock()
    {
        if (handle_ != 0)
            FreeGlobal(handle_);
    }

    KvGlobal Handle() const { return handle_; }
    KvGlobal Release() { return std::exchange(handle_, 0); }

private:
    KvGlobal handle_ = 0;
};

// Keeps a block locked for as long as it lives.
class LockedGlobal {
public:
    explicit LockedGlobal(KvGlobal block) : block_(block)
    {
        if (block != 0)
            bytes_ = LockGlobal(block);
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;
    ~LockedGlobal()
    {
        if (!bytes_.empty())
            UnlockGlobal(block_);
    }

    // Empty when the block could not be locked.
    std::span<uint8_t> Bytes() const { return bytes_; }

private:
    KvGlobal block_;
    std::span<uint8_t> bytes_;
};

}  // namespace kvdocx::platform
