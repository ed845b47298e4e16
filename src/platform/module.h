// The library as a loaded module: its heap, its version and the COM that a call may need.
#pragma once

#include <cstddef>
#include <string>

namespace kvdocx::platform {

bool HasModuleHeap();
// For the C libraries that the filter calls: zero-filled memory, or null.
void* ModuleNew(size_t size) noexcept;
void ModuleDelete(void* memory) noexcept;

// Empty when the module has none.
std::string VersionText();

// Keeps COM initialised on this thread, where there is one.
class ComScope {
public:
    ComScope() : initialised_(InitializeCom()) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope()
    {
        if (initialised_)
            UninitializeCom();
    }

private:
    static bool InitializeCom();
    static void UninitializeCom();

    bool initialised_;
};

}  // namespace kvdocx::platform
