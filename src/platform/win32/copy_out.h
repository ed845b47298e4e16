// The calls of Windows that copy out data of a size that the caller cannot know: asked for no bytes, they measure.
#pragma once

#include <cstddef>

namespace kvdocx::platform {

// copy(data, room) copies at most room units to data and returns how many it copied, or, when data is null, how many
// there are.
template <typename Buffer>
Buffer CopyOut(const auto& copy)
{
    Buffer buffer;
    buffer.resize(copy(nullptr, 0));
    if (!buffer.empty())
        buffer.resize(copy(buffer.data(), buffer.size()));
    return buffer;
}

}  // namespace kvdocx::platform
