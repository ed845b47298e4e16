// The tables that a host and the filter share where the system has none.
#pragma GCC visibility push(default)
#include "kvdocx_host.h"
#pragma GCC visibility pop

#include "platform/large_buffer.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Handles count upwards, so that a stale one stays invalid for as long as possible.
template <typename Entry>
class HandleTable {
public:
    // 0 is never given out, because callers take it for failure. After 0xFFFFFFFF the counter
    // wraps to 0, moves on to 1 and then past every handle that is still in use.
    uint32_t Add(Entry entry)
    {
        const std::lock_guard lock(mutex_);
        do
            ++latest_;
        while (latest_ == 0 || entries_.contains(latest_));
        entries_.emplace(latest_, std::move(entry));
        return latest_;
    }

    void Remove(uint32_t handle)
    {
        const std::lock_guard lock(mutex_);
        entries_.erase(handle);
    }

    // The visitor runs while the mutex is held. It must not call the same table again, since the
    // mutex is not recursive, and should leave with a copy rather than a reference to the entry.
    template <typename Result>
    Result Visit(uint32_t handle, Result ifInvalid, const auto& visit)
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(handle);
        return found == entries_.end() ? ifInvalid : static_cast<Result>(visit(found->second));
    }

    uint32_t Count()
    {
        const std::lock_guard lock(mutex_);
        return static_cast<uint32_t>(entries_.size());
    }

private:
    std::mutex mutex_;
    std::unordered_map<uint32_t, Entry> entries_;
    // The handle given out last. Removing an entry does not lower it, so a freed number is not
    // reused until the counter has gone round.
    uint32_t latest_ = 0;
};

struct Block {
    std::vector<uint8_t> bytes;
    // How many calls to KvGlobalLock are still without their KvGlobalUnlock.
    int32_t locks = 0;
};

struct Window {
    KvWindowProcedure procedure = nullptr;
    void* context = nullptr;
};

HandleTable<Block> blocks;
HandleTable<Window> windows;
std::mutex signaturesMutex;
std::map<std::u16string, KvFontSignature, std::less<>> signatures;
std::atomic<int32_t> waitCursorCount;

}  // namespace

KvGlobal KvGlobalAlloc(uint32_t size)
{
    // Exceptions end here: a failed allocation becomes handle 0.
    try {
        Block block;
        kvdocx::platform::ReserveLarge(block.bytes, size);
        // The new bytes are all zero.
        block.bytes.resize(size);
        return blocks.Add(std::move(block));
    } catch (const std::exception&) {
        return 0;
    }
}

void KvGlobalFree(KvGlobal block)
{
    // The lock count is not consulted: the bytes go at once, and pointers from KvGlobalLock end
    // with them.
    blocks.Remove(block);
}

uint32_t KvGlobalSize(KvGlobal block)
{
    return blocks.Visit<uint32_t>(block, 0, [](const Block& found) { return found.bytes.size(); });
}

void* KvGlobalLock(KvGlobal block)
{
    return blocks.Visit<void*>(block, nullptr, [](Block& found) -> void* {
        // Null means an empty block as well as an unknown handle, and neither counts as a lock
        // that needs an unlock.
        if (found.bytes.empty())
            return nullptr;
        ++found.locks;
        // The pointer outlives the table's mutex: the bytes are not resized after allocation, and
        // adding other blocks does not move them.
        return found.bytes.data();
    });
}

void KvGlobalUnlock(KvGlobal block)
{
    // The count stops at 0, so a surplus unlock cannot make a valid block look like an unknown
    // handle, which reports -1.
    blocks.Visit(block, 0, [](Block& found) { return found.locks > 0 ? --found.locks : 0; });
}

int32_t KvGlobalLockCount(KvGlobal block)
{
    return blocks.Visit(block, -1, [](const Block& found) { return found.locks; });
}

uint32_t KvGlobalCount()
{
    return blocks.Count();
}

KvWindow KvRegisterWindow(KvWindowProcedure procedure, void* context)
{
    try {
        return windows.Add({procedure, context});
    } catch (const std::exception&) {
        return 0;
    }
}

void KvUnregisterWindow(KvWindow window)
{
    windows.Remove(window);
}

int KvIsWindow(KvWindow window)
{
    return windows.Visit(window, 0, [](const Window&) { return 1; });
}

uint32_t KvSendMessage(KvWindow window, uint32_t message, KvGlobal block, void* data)
{
    // The entry is copied so that the procedure runs after the mutex is released; it may then send
    // messages or register and unregister windows itself. An unknown window yields an empty entry,
    // whose null procedure gives the answer 0.
    const Window target = windows.Visit(window, Window{}, [](const Window& found) { return found; });
    return target.procedure ? target.procedure(target.context, message, block, data) : 0;
}

int KvSetFontSignature(const char16_t* face, const KvFontSignature* signature)
{
    try {
        const std::lock_guard lock(signaturesMutex);
        // A null signature removes the face, which succeeds even if the face was not there.
        if (signature)
            signatures[face] = *signature;
        else
            signatures.erase(face);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

int KvGetFontSignature(const char16_t* face, KvFontSignature* signature)
{
    const std::lock_guard lock(signaturesMutex);
    // The transparent comparison of the map takes a view, so the search builds no string and has
    // no allocation that could fail.
    const auto found = signatures.find(std::u16string_view(face));
    if (found == signatures.end())
        return 0;
    *signature = found->second;
    return 1;
}

int32_t KvAddToWaitCursor(int32_t change)
{
    // Returns the count after the change.
    return waitCursorCount += change;
}
