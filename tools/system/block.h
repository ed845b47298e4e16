// Global memory as a host owns it.
#pragma once

#include "system/host_system.h"

#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace kvdocx::host {

// The single owner of a global memory handle, where 0 stands for no block. It can be moved but not
// copied, so a handle is freed once.
class Block {
public:
    Block() = default;
    // Takes the handle over.
    explicit Block(KvGlobal handle) : handle_(handle) {}
    Block(Block&& other) noexcept : handle_(other.Release()) {}
    // The parameter is taken by value: it receives the new handle, the swap gives it the old one,
    // and its destructor frees that on return.
    Block& operator=(Block other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Block()
    {
        if (handle_ != 0)
            FreeBlock(handle_);
    }

    static Block Allocate(uint64_t size)
    {
        // The size is tested as 64 bits before the cast, so a huge file cannot wrap round to a
        // small block.
        const KvGlobal handle = size <= INT32_MAX ? AllocateBlock(static_cast<uint32_t>(size)) : 0;
        if (handle == 0)
            throw std::bad_alloc();
        return Block(handle);
    }

    KvGlobal Handle() const { return handle_; }
    KvGlobal Release() { return std::exchange(handle_, 0); }

private:
    KvGlobal handle_ = 0;
};

// Keeps a block locked for its own lifetime. It does not own the block, which must outlive it.
class BlockLock {
public:
    explicit BlockLock(KvGlobal block) : block_(block), bytes_(LockBlock(block)) {}
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
    ~BlockLock() { UnlockBlock(block_); }

    std::span<char> Bytes() const { return {reinterpret_cast<char*>(bytes_.data()), bytes_.size()}; }

private:
    KvGlobal block_;
    std::span<uint8_t> bytes_;
};

// A text that a HostInfoBlock can refer to for as long as this object lives.
class Text {
public:
    // The block has room for one char16_t beyond the text: "ab" takes 6 bytes, of which the copy
    // fills 4.
    explicit Text(std::u16string_view text)
        : block_(Block::Allocate((text.size() + 1) * sizeof(char16_t))), lock_(block_.Handle())
    {
        if (!text.empty())
            std::memcpy(lock_.Bytes().data(), text.data(), text.size() * sizeof(char16_t));
    }

    KvText Reference() const { return TextReference(block_.Handle(), lock_.Bytes().data()); }

private:
    // The order matters: lock_ is built from block_, and it is destroyed first, so the block is
    // unlocked before it is freed.
    Block block_;
    BlockLock lock_;
};

}  // namespace kvdocx::host
