// GoogleTest starts a thread only to clean up after the main one, and under qemu-user a second thread brings Wine
// down. So this program's import of CreateThread gives a handle with no thread behind it. The DLL has its own imports.
#include <windows.h>

namespace {

HANDLE WINAPI CreateNoThread(SECURITY_ATTRIBUTES*, SIZE_T, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*)
{
    return CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

}  // namespace

decltype(&CreateThread) importedCreateThread asm("__imp__CreateThread@24") = CreateNoThread;
