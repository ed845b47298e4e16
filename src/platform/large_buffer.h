// Memory for a whole part or document, where taking the pages one by one can cost more than converting what they hold.
#pragma once

#include <cstddef>

namespace kvdocx::platform {

// Only a hint.
void PreferLargePages(void* memory, size_t size);

void ReserveLarge(auto& buffer, size_t count)
{
    buffer.reserve(count);
    PreferLargePages(buffer.data(), count * sizeof *buffer.data());
}

}  // namespace kvdocx::platform
