// The numbers that must be unique in the whole document, whichever story takes them, and what each part defines once.
#pragma once

#include <cstdint>
#include <set>

namespace kvdocx {

struct ExportPart;

struct DocumentCounters {
    uint32_t bookmarks = 0;
    uint32_t drawings = 0;
    uint32_t nextZOrder = 1'000'000;  // pictures and embedded objects lie above the text frames
    uint32_t nextFrameZOrder = 1;
    uint32_t nextOleShape = 1025;  // the number in an embedded object's VML shape id, _x0000_s1025 the first
    // A shape finds its type only in its own part: the document, a header or a footer, with their text frames.
    std::set<const ExportPart*> partsWithPictureShapeType;
};

}  // namespace kvdocx
