// The library as a loaded module: its heap, its version and what a call needs around it.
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

// Runs work(context), which must not throw, and returns false when a hardware fault cut it short.
// The frames in between are abandoned: this keeps the host alive and is no way to handle bad input.
bool RunGuarded(void (*work)(void*), void* context);

template <typename Work>
bool RunGuarded(Work work)
{
    return RunGuarded([](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

}  // namespace kvdocx::platform
