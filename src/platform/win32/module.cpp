// The library's entry routine, its heap, and the allocation operators that put every object there.
#include "platform/module.h"

#include "platform/fault_guard.h"
#include "platform/win32/module_state.h"
#include "platform/win32/resource_ids.h"

#include <new>
#include <objbase.h>
#include <utility>
#include <windows.h>

namespace kvdocx::platform {
namespace {

HINSTANCE moduleInstance = nullptr;
HANDLE moduleHeap = nullptr;
bool ntPlatform = false;

// The C runtime is the system's, and its heap may be the host's, so the module always makes its own. Static
// initialisers allocate before DllMain runs.
bool EnsureModuleHeap()
{
    constexpr size_t InitialSize = 1;
    if (!moduleHeap)
        moduleHeap = HeapCreate(0, InitialSize, 0);
    return moduleHeap != nullptr;
}

void DestroyModuleHeap()
{
    if (moduleHeap)
        HeapDestroy(std::exchange(moduleHeap, nullptr));
}

bool AttachModule(HINSTANCE instance)
{
    moduleInstance = instance;
    if (!EnsureModuleHeap())
        return false;
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
    ntPlatform = GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    return true;
}

}  // namespace

bool IsNtPlatform()
{
    return ntPlatform;
}

bool HasModuleHeap()
{
    return moduleHeap != nullptr;
}

// A fault inside the heap counts as a lack of memory.
void* ModuleNew(size_t size) noexcept
{
    void* memory = nullptr;
    RunGuarded([&] {
        if (EnsureModuleHeap())
            memory = HeapAlloc(moduleHeap, HEAP_ZERO_MEMORY, size);
    });
    return memory;
}

// Static destructors run after the heap has gone.
void ModuleDelete(void* memory) noexcept
{
    if (memory && moduleHeap)
        HeapFree(moduleHeap, 0, memory);
}

std::string VersionText()
{
    constexpr int Capacity = 32;
    char text[Capacity]{};
    return {text, static_cast<size_t>(LoadStringA(moduleInstance, KVDOCX_VERSION_STRING_ID, text, Capacity))};
}

bool ComScope::InitializeCom()
{
    return SUCCEEDED(CoInitialize(nullptr));
}

void ComScope::UninitializeCom()
{
    CoUninitialize();
}

}  // namespace kvdocx::platform

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
        return kvdocx::platform::AttachModule(instance);
    if (reason == DLL_PROCESS_DETACH)
        kvdocx::platform::DestroyModuleHeap();
    return TRUE;
}

// The C++ runtime is linked in, so these serve this module alone. Its array and nothrow forms call them.
void* operator new(size_t size)
{
    if (void* memory = kvdocx::platform::ModuleNew(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    kvdocx::platform::ModuleDelete(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    kvdocx::platform::ModuleDelete(memory);
}
