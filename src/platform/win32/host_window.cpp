#include "platform/host_window.h"

#include "platform/fault_guard.h"
#include "platform/win32/handles.h"

namespace kvdocx::platform {
namespace {

constexpr UINT MeasureFrameMessage = WM_USER + 276;

// A window procedure that raises an exception has not answered, and the import goes on without its answer.
LRESULT Ask(KvWindow window, UINT message, KvGlobal block, void* data)
{
    LRESULT answer = 0;
    RunGuarded([&] { answer = SendMessageA(ToHandle<HWND>(window), message, block, reinterpret_cast<LPARAM>(data)); });
    return answer;
}

}  // namespace

bool IsHostWindow(KvWindow window)
{
    return IsWindow(ToHandle<HWND>(window));
}

std::optional<Extent> MeasureFrame(KvWindow window, KvGlobal content)
{
    RECT needed{};
    if (LOWORD(Ask(window, MeasureFrameMessage, content, &needed)) == 0)
        return std::nullopt;
    return Extent{int64_t{needed.right} - needed.left, int64_t{needed.bottom} - needed.top};
}

Extent MinimumTrackingSize(KvWindow window)
{
    MINMAXINFO limits{};
    Ask(window, WM_GETMINMAXINFO, 0, &limits);
    return {limits.ptMinTrackSize.x, limits.ptMinTrackSize.y};
}

}  // namespace kvdocx::platform
