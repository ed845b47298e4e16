// The host's 32-bit handles as the types of Windows.
#pragma once

#include <cstdint>
#include <windows.h>

namespace kvdocx::platform {

static_assert(sizeof(HANDLE) == sizeof(uint32_t), "the host's interface is that of 32-bit Windows");

template <typename Handle = HANDLE>
Handle ToHandle(auto value)
{
    return reinterpret_cast<Handle>(value);
}

}  // namespace kvdocx::platform
