/*
 * Implements the test support with the Windows API. Temporary files delete themselves when their
 * handle closes, guarded memory is a reserved region whose last page is not committed, and a
 * measuring window is a real message-only window. The window procedure finds its object through
 * the window's user data, and it answers a size limit query from the last measurement.
 */
#include "support/test_system.h"

#include "support/binary.h"

#include <windows.h>

namespace kvdocx::test {
namespace {

// Protection works on whole pages, so the guard in ReadOnlyMemory relies on this being the
// system's page size.
constexpr size_t PageSize = 4096;
constexpr UINT MeasureFrameMessage = 1300;

HANDLE CreateTemporaryFile()
{
    wchar_t folder[MAX_PATH]{};
    wchar_t path[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"kv", 0, path);
    // GetTempFileNameW has already created an empty file to reserve the name, hence CREATE_ALWAYS
    // rather than CREATE_NEW.
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE,
                       nullptr);
}

}  // namespace

int LockCount(KvGlobal block)
{
    const UINT flags = GlobalFlags(reinterpret_cast<HGLOBAL>(block));
    // The flags of a valid block hold its lock count in their low byte; the mask drops the rest.
    return flags & GMEM_INVALID_HANDLE ? -1 : static_cast<int>(flags & GMEM_LOCKCOUNT);
}

TemporaryFile::TemporaryFile(std::string_view content, uint32_t position)
{
    const HANDLE file = CreateTemporaryFile();
    handle_ = reinterpret_cast<KvFile>(file);
    DWORD written = 0;
    Require(WriteFile(file, content.data(), content.size(), &written, nullptr), "cannot write a temporary file");
    SetFilePointer(file, position, nullptr, FILE_BEGIN);
}

TemporaryFile::~TemporaryFile()
{
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string TemporaryFile::Content() const
{
    const auto file = reinterpret_cast<HANDLE>(handle_);
    // ReadFile moves the file pointer that the handle shares with the code under test, so the
    // position is saved here and restored after the read.
    const DWORD position = SetFilePointer(file, 0, nullptr, FILE_CURRENT);
    std::string content(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    Require(ReadFile(file, content.data(), content.size(), &read, nullptr), "cannot read a temporary file");
    SetFilePointer(file, position, nullptr, FILE_BEGIN);
    return content;
}

// An inaccessible page follows the bytes.
ReadOnlyMemory::ReadOnlyMemory(std::string_view bytes)
    : size_((bytes.size() / PageSize + 2) * PageSize), pages_(VirtualAlloc(nullptr, size_, MEM_RESERVE, PAGE_NOACCESS))
{
    // For 4096 bytes, size_ is 12288 and readable is 8192, so data_ lies at offset 4096 and the
    // bytes fill the second page exactly. The third page stays reserved and faults on access.
    const size_t readable = size_ - PageSize;
    Require(pages_ && VirtualAlloc(pages_, readable, MEM_COMMIT, PAGE_READWRITE), "cannot map memory");
    data_ = static_cast<char*>(pages_) + readable - bytes.size();
    bytes.copy(As<char>(), bytes.size());
    DWORD former = 0;
    VirtualProtect(pages_, readable, PAGE_READONLY, &former);
}

ReadOnlyMemory::~ReadOnlyMemory()
{
    // MEM_RELEASE demands a size of 0 and frees the whole reservation.
    VirtualFree(pages_, 0, MEM_RELEASE);
}

MeasuringWindow::MeasuringWindow(Script script) : script_(std::move(script))
{
    const WNDPROC procedure = [](HWND handle, UINT message, WPARAM block, LPARAM data) CALLBACK -> LRESULT {
        auto* window = reinterpret_cast<MeasuringWindow*>(GetWindowLongA(handle, GWL_USERDATA));
        // Messages sent while CreateWindowA runs arrive before the user data is set, so window is
        // null for them and they go to DefWindowProcA.
        if (window && message == WM_GETMINMAXINFO) {
            const Measurement& last = window->last_;
            reinterpret_cast<MINMAXINFO*>(data)->ptMinTrackSize = {last.minimumWidth, last.minimumHeight};
            return 0;
        }
        if (window && message == MeasureFrameMessage) {
            window->last_ = window->script_(block);
            *reinterpret_cast<RECT*>(data) = {0, 0, window->last_.width, window->last_.height};
            return window->last_.measured;
        }
        return DefWindowProcA(handle, message, block, data);
    };
    const WNDCLASSA kind{.lpfnWndProc = procedure, .lpszClassName = "MeasuringWindow"};
    // Later objects find the class name taken and use the class registered first. That works
    // because the procedure captures nothing and looks its object up for each message.
    RegisterClassA(&kind);
    const HWND handle = CreateWindowA(kind.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    Require(handle != nullptr, "cannot create a window");
    // The object's address is stored in a LONG, which requires 32-bit pointers. The object must
    // also stay where it is, and it cannot be copied.
    SetWindowLongA(handle, GWL_USERDATA, reinterpret_cast<LONG>(this));
    handle_ = reinterpret_cast<KvWindow>(handle);
}

MeasuringWindow::~MeasuringWindow()
{
    DestroyWindow(reinterpret_cast<HWND>(handle_));
}

}  // namespace kvdocx::test
