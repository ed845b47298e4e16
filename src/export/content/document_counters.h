// The numbers that must be unique in the whole document, whichever story takes them.
#pragma once

#include <cstdint>

namespace kvdocx {

struct DocumentCounters {
    uint32_t bookmarks = 0;
    uint32_t drawings = 0;
    uint32_t nextZOrder = 1'000'000;  // pictures and embedded objects lie above the text frames
    uint32_t nextFrameZOrder = 1;
    uint32_t nextOleShape = 1025;  // the number in an embedded object's VML shape id, _x0000_s1025 the first
    bool hasPictureShapeType = false;
};

}  // namespace kvdocx
