// The host's window, which measures the text of frames.
#pragma once

#include "kvdocx.h"

#include <optional>

namespace kvdocx::platform {

struct Extent {
    int64_t width = 0;
    int64_t height = 0;
};

bool IsHostWindow(KvWindow window);
// The room in twips that a frame's content block needs; nothing when the host did not measure it.
std::optional<Extent> MeasureFrame(KvWindow window, KvGlobal content);
// In pixels.
Extent MinimumTrackingSize(KvWindow window);

}  // namespace kvdocx::platform
