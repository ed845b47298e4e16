#include "platform/large_buffer.h"

namespace kvdocx::platform {

// Windows keeps its large pages for privileged processes.
void PreferLargePages(void*, size_t) {}

}  // namespace kvdocx::platform
