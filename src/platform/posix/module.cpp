#include "platform/module.h"

#include <cstring>
#include <new>

namespace kvdocx::platform {

// The heap is the host's: this library does not replace operator new.
bool HasModuleHeap()
{
    return true;
}

void* ModuleNew(size_t size) noexcept
{
    void* memory = ::operator new(size, std::nothrow);
    return memory ? std::memset(memory, 0, size) : nullptr;
}

void ModuleDelete(void* memory) noexcept
{
    ::operator delete(memory);
}

std::string VersionText()
{
    return KVDOCX_VERSION_TEXT;
}

bool ComScope::InitializeCom()
{
    return false;
}

void ComScope::UninitializeCom() {}

}  // namespace kvdocx::platform
