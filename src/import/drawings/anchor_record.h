// What ties a floating shape to a place in the text.
#pragma once

#include <cstdint>

namespace kvdocx {

struct AnchorRecord {
    uint32_t section = 0;   // 0-based
    uint32_t position = 0;  // of the character that follows the drawing
    uint32_t shape = 0;     // in the ShapeList
};

}  // namespace kvdocx
