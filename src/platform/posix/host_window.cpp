/*
 * Puts questions to a window of the host by sending it a message with a structure to fill in,
 * which is read as soon as the call returns.
 */
#include "platform/host_window.h"

#include "kvdocx_host.h"

namespace kvdocx::platform {

bool IsHostWindow(KvWindow window)
{
    return KvIsWindow(window) != 0;
}

std::optional<Extent> MeasureFrame(KvWindow window, KvGlobal content)
{
    KvRect needed{};
    // Just the low 16 bits of the reply count: 0x10000 is a refusal.
    if (static_cast<uint16_t>(KvSendMessage(window, KV_MESSAGE_MEASURE_FRAME, content, &needed)) == 0)
        return std::nullopt;
    // Widened before the subtraction, so that extreme coordinates cannot overflow.
    return Extent{int64_t{needed.right} - needed.left, int64_t{needed.bottom} - needed.top};
}

Extent MinimumTrackingSize(KvWindow window)
{
    KvMinMaxInfo limits{};
    // The reply is ignored: a window that does not answer leaves the zeros in place.
    KvSendMessage(window, KV_MESSAGE_GET_MIN_MAX_INFO, 0, &limits);
    return {limits.minTrackSize.x, limits.minTrackSize.y};
}

}  // namespace kvdocx::platform
