#include "platform/host_window.h"

#include "platform/win32/handles.h"

namespace kvdocx::platform {
namespace {

constexpr UINT MeasureFrameMessage = WM_USER + 276;

}  // namespace

bool IsHostWindow(KvWindow window)
{
    return IsWindow(ToHandle<HWND>(window));
}

std::optional<Extent> MeasureFrame(KvWindow window, KvGlobal content)
{
    RECT needed{};
    const LRESULT answer =
        SendMessageA(ToHandle<HWND>(window), MeasureFrameMessage, content, reinterpret_cast<LPARAM>(&needed));
    if (LOWORD(answer) == 0)
        return std::nullopt;
    return Extent{int64_t{needed.right} - needed.left, int64_t{needed.bottom} - needed.top};
}

Extent MinimumTrackingSize(KvWindow window)
{
    MINMAXINFO limits{};
    SendMessageA(ToHandle<HWND>(window), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    return {limits.ptMinTrackSize.x, limits.ptMinTrackSize.y};
}

}  // namespace kvdocx::platform
